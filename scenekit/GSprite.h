// A game entity placed in a scene. It plays named actions whose length and collision windows come from
// the scene's GDataBase; inside a window it switches that collision's child trigger collider on and
// reports a hit on another sprite once per cool-down. It offers simple moves and rigid-body forces.
// Subclasses add behaviour through the protected hooks; an action player (the animation back-end) and
// a sprite operator (a per-frame controller) plug in from outside.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "scenekit/GDataBase.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GCollider;
namespace eng {
class Collider;
class RigidBody;
class Transform;
} // namespace eng

class GSprite : public eng::Component {
    ENG_COMPONENT(GSprite, eng::Component)
public:
    struct CoolDown {
        eng::Ref<GSprite> target;
        std::string collideTypeA, collideTypeB; // cleared, not freed: a recycled record allocates nothing
        float cooldownTime = 0;
        void clear();
    };
    class ActionPlayer {
    public:
        virtual ~ActionPlayer() = default;
        virtual void playActionOnce(const std::string& actionName, float playSpeed) = 0;
        virtual void playActionLoop(const std::string& actionName, float playSpeed) = 0;
        virtual float getActionAnimationTime(const std::string& actionName) = 0;
    };
    class SpriteOperator {
    public:
        virtual ~SpriteOperator() = default;
        virtual void operate(GSprite& sprite) = 0;
    };

    static constexpr std::string_view DASH = "-";

    // ---- set in the scene ----
    std::string spriteName;
    std::string detectTag;

    int classType = 0;
    std::optional<std::string> currentAction;
    int playTimes = 0;
    int playTimesCount = 0;
    float actionTimeCount = 0;
    float playSpeedAccel = 1;
    std::vector<std::unique_ptr<CoolDown>> cooldownList;
    GDataBase::Table<eng::Ref<GCollider>> colliderTable; // actionName-collisionName
    bool isMovingTo = false;
    eng::Vec3 moveDistance{0, 0, 0};
    float moveSpeed = 0;
    eng::Vec3 forceStamp{0, 0, 0};
    eng::Vec3 forceRelativeStamp{0, 0, 0};

    static bool isSpritePause;
    static std::vector<std::unique_ptr<CoolDown>> cooldownPool;

    static void PauseSprite() { isSpritePause = true; }
    static void ResumeSprite() { isSpritePause = false; }

    eng::Transform& trans();
    void setActionPlayer(ActionPlayer* player) { actionPlayer_.set(player); }
    ActionPlayer* getActionPlayer() const { return actionPlayer_.get(); }
    void setOperator(SpriteOperator* op) { spriteOperator_.set(op); }
    SpriteOperator* getOperator() const { return spriteOperator_.get(); }
    void setClassType(int type) { classType = type; }
    int getClassType() const { return classType; }
    const std::optional<std::string>& getCurrentAction() const { return currentAction; }
    float getCurrentActionTime() const { return actionTimeCount; }
    float getActionAccel() const { return playSpeedAccel; }
    void setActionAccel(float accel) { playSpeedAccel = accel < 0 ? 0 : accel; }
    float getActionContinuedTime(const std::string& actionName);

    void changeAction(const std::string& actionName, int times);
    void clearCoolDown();

    void setForce(float fx, float fy, float fz);
    eng::Vec3 getForce() const;
    void addForce(float fx, float fy, float fz) { addForce(eng::Vec3(fx, fy, fz)); }
    void addForce(eng::Vec3 force) { forceStamp += force; }
    void addRelativeForce(float fx, float fy, float fz) { addRelativeForce(eng::Vec3(fx, fy, fz)); }
    void addRelativeForce(eng::Vec3 force) { forceRelativeStamp += force; }
    void move(float sx, float sy, float sz) { move(eng::Vec3(sx, sy, sz)); }
    void move(eng::Vec3 speed);
    void moveTo(float px, float py, float pz, float speed) { moveTo(eng::Vec3(px, py, pz), speed); }
    void moveTo(eng::Vec3 destination, float speed);
    void stopMoveTo() { isMovingTo = false; }

    void notifyCollision(GCollider& self, GCollider& other);
    void notifyCollisionNative(eng::Collider& self, eng::Collider& other) { onCollideNative(self, other); }

    void visitFields(eng::FieldVisitor& v) override;

protected:
    virtual void onSpriteAwake() {}
    virtual void onSpriteStart() {}
    virtual void onSpriteUpdate() {}
    virtual void onMoveArrived() {}
    virtual void actionEnd(const std::string& /*actionName*/) {}
    virtual void onCollide(GSprite& /*target*/, const std::string& /*collideTypeA*/,
                           const std::string& /*collideTypeB*/) {}
    virtual void onCollideNative(eng::Collider& /*self*/, eng::Collider& /*other*/) {}

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

private:
    // A plug-in that is a component is held weakly, so a destroyed one reads as none.
    template <class T>
    class PlugIn {
    public:
        void set(T* p) {
            component_ = dynamic_cast<eng::Component*>(p);
            plain_ = component_ ? nullptr : p;
        }
        T* get() const { return plain_ ? plain_ : dynamic_cast<T*>(component_.get()); }

    private:
        eng::Ref<eng::Component> component_;
        T* plain_ = nullptr;
    };

    float continuedTime(const GDataBase::Action* action, const std::string& actionName);
    void runAction(const GDataBase& db);
    void countPasses(float continued);
    void updateWindows(const GDataBase::Action& action);
    void stepMove();
    // The collider of one of this sprite's collisions, or null; `action` and `collision` are names.
    GCollider* colliderOf(std::string_view action, std::string_view collision);
    void switchOn(GCollider& collider, const std::string& collisionName);
    std::unique_ptr<CoolDown> takeRecord();

    PlugIn<ActionPlayer> actionPlayer_;
    PlugIn<SpriteOperator> spriteOperator_;
    eng::Transform* transformCache = nullptr;
    eng::Ref<eng::RigidBody> body_;
    std::string currentKey_;  // spriteName-currentAction, kept from changeAction
    std::string keyScratch_;  // action-collision of a window lookup
    std::string endedAction_; // the name handed to actionEnd, safe from a changeAction inside it
};
