// A simple kinematic mover without the physics engine's bodies: a velocity that decays per axis, an
// accumulating gravity and a magnet that pulls the object toward a target object or a fixed point,
// snaps it there when it overshoots and tells a listener by method name while it is close. Moves go
// through the object's character controller when it has one (which stops at obstacles).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class CharacterController;
}

class GPhysic : public eng::Component {
    ENG_COMPONENT(GPhysic, eng::Component)
public:
    // ---- set in the scene ----
    eng::Vec3 startPush{0, 0, 0};
    eng::Vec3 decrease{0, 0, 0};
    bool useGravity = false;
    eng::Vec3 gravityForce{0, 0, 0};
    bool useMagnet = false;
    float magnetForce = 0;
    eng::Ref<eng::Object> magnetTarget;
    eng::Vec3 magnetPoint{0, 0, 0};
    float magnetCloseRadius = 0;
    eng::Ref<eng::Object> magnetCloseListener;
    std::string magnetCloseCallback;

    eng::Vec3 force{0, 0, 0};
    eng::Vec3 gravityCount{0, 0, 0};
    float magnetCount = 0;
    eng::Ref<eng::CharacterController> characterController;
    eng::Vec3 decreaseStamp{0, 0, 0};
    float decreaseTempTime = 0;
    float decreaseTempTimeCount = -1; // -1: no timed deceleration running

    void setForce(float fx, float fy, float fz) { force = {fx, fy, fz}; }
    eng::Vec3 getForce() const { return force; }
    void addForce(float fx, float fy, float fz) { force += eng::Vec3(fx, fy, fz); }
    void clearForceX() { force.x = 0; }
    void clearForceY() { force.y = 0; }
    void clearForceZ() { force.z = 0; }
    void clearForce() { force = eng::Vec3(0); }
    void setDecrease(float dx, float dy, float dz);
    eng::Vec3 getDecrease() const { return decrease; }
    void setDecreaseForTime(float dx, float dy, float dz, float time);
    eng::Vec3 getGravity() const { return gravityCount; }
    void clearGravity() { gravityCount = eng::Vec3(0); }
    void clearMagnet() { magnetCount = 0; }

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;
    void update() override;

private:
    void moveBy(eng::Vec3 delta);
    eng::Vec3 position() const;
    eng::Vec3 goal() const;
    void decelerate(float dt);
    void pullByMagnet(float dt);
    void countTimedDecrease(float dt);
};
