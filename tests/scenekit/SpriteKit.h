// The small kit scene the sprite tests stand on: a data base for two sprites ("hero" and "foe") whose
// child trigger colliders sit at the data base's paths, facing each other so that each one's blade
// reaches the other's body; an action player that records its calls; and helpers for detectable
// sprites, movers and plain colliders. Everything is built in one batch, as a scene is.
#pragma once

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "scenekit/GCollider.h"
#include "scenekit/GDataBase.h"
#include "scenekit/GSprite.h"

#include <map>
#include <string>
#include <vector>

namespace quiz::test {

// Records what the sprite asks of its animation back-end, with the game time of each call.
class RecordingPlayer : public eng::Component, public GSprite::ActionPlayer {
    ENG_COMPONENT(RecordingPlayer, eng::Component)
public:
    struct Call {
        std::string kind, action;
        float speed;
        double time;
    };
    std::vector<Call> calls;
    std::map<std::string, float> animationTime; // seconds per action; 0 for one not listed

    void playActionOnce(const std::string& action, float speed) override;
    void playActionLoop(const std::string& action, float speed) override;
    float getActionAnimationTime(const std::string& action) override;
};

// A sprite that writes down its hooks.
class TestSprite : public GSprite {
    ENG_COMPONENT(TestSprite, GSprite)
public:
    struct Hit {
        std::string target, typeA, typeB;
    };
    struct Native {
        eng::Collider* self;
        eng::Collider* other;
    };
    int awakes = 0, starts = 0, updates = 0, arrivals = 0;
    std::vector<std::pair<std::string, double>> ends; // action, game time
    std::vector<Hit> hits;
    std::vector<Native> natives;

protected:
    void onSpriteAwake() override { ++awakes; }
    void onSpriteStart() override { ++starts; }
    void onSpriteUpdate() override { ++updates; }
    void onMoveArrived() override { ++arrivals; }
    void actionEnd(const std::string& action) override;
    void onCollide(GSprite& target, const std::string& typeA, const std::string& typeB) override;
    void onCollideNative(eng::Collider& self, eng::Collider& other) override {
        natives.push_back({&self, &other});
    }
};

class SpriteKit {
public:
    // hero: "attack" 1 s (blade 0.2-0.5, cool-down 0.3; body always), "idle" (as long as its animation;
    // body), "sweep" 1 s (blade always, single collide; body always; cool-downs 0.5), "ghost" (a wing at
    // a path with no child). foe: the same without "ghost".
    static std::vector<GDataBase::SpriteData> data();

    // Builds the data base (with `spriteData`), hero at the origin facing +x, foe at x = 3 facing -x.
    explicit SpriteKit(eng::Engine& engine, std::vector<GDataBase::SpriteData> spriteData = data());

    // A sprite of `spriteName` with a body and a blade trigger child, its blade `reach` along x.
    TestSprite* sprite(const std::string& name, const std::string& spriteName, eng::Vec3 at, float reach);
    // A tagged sprite with a sphere collider on its own object (what detectors see).
    static TestSprite* detectable(eng::Engine& engine, const std::string& name, const std::string& tag,
                                  eng::Vec3 at);
    static eng::BoxCollider* box(eng::Engine& engine, eng::Object* parent, const std::string& name,
                                 eng::Vec3 at, eng::Vec3 size, bool trigger);

    GCollider* collider(TestSprite* s, const std::string& path) const;
    bool on(TestSprite* s, const std::string& path) const { return collider(s, path)->object().activeSelf(); }

    eng::Engine& engine;
    GDataBase* dataBase = nullptr;
    TestSprite* hero = nullptr;
    TestSprite* foe = nullptr;
    RecordingPlayer* heroPlayer = nullptr;
};

} // namespace quiz::test
