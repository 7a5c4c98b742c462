// A small scene for the core's tests: a UI root (with its UI camera) and an object "Listener" whose
// Answers component records the replies that popups and masks send by name. Tests may start in a
// scene of the game instead (the loader's "GameLoading"); the listener is then added to it.
#pragma once

#include "core/CONST.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <vector>

namespace quiz::test {

class Answers : public eng::Component {
    ENG_COMPONENT(Answers, eng::Component)
public:
    std::vector<int> answers;    // "onAnswer"
    std::vector<eng::Arg> masks; // "onMask"

    static void bindMethods(eng::ClassInfo& c) {
        c.bind("onAnswer", &Answers::onAnswer);
        c.bind("onMask", &Answers::onMask);
    }
    void onAnswer(int index) { answers.push_back(index); }
    void onMask(eng::Arg param) { masks.push_back(std::move(param)); }
};

class CoreScene : public ::testing::Test {
protected:
    static constexpr const char* kScene = "CoreTestScene";
    static constexpr float kFrame = 1.0f / 60.0f;

    static void buildScene(eng::Engine& engine) {
        ui::Builder::root(engine);
        engine.createObject("Listener")->addComponent<Answers>();
    }

    // A new engine on the platform, in the test scene (or the one named).
    void start(eng::PlatformKind platform = eng::PlatformKind::Other, const char* scene = kScene) {
        static const eng::SceneRegistry::Scene registration(kScene, &CoreScene::buildScene);
        engine.reset();
        engine = std::make_unique<eng::Engine>(headlessConfig(platform));
        load(scene);
        if (!listener()) engine->createObject("Listener")->addComponent<Answers>();
    }
    void load(const char* scene) {
        engine->loadScene(scene);
        frame();
    }
    void TearDown() override { engine.reset(); }

    eng::Engine& e() { return *engine; }
    void frame(float dt = kFrame) { engine->step(dt); }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) engine->step(dt);
    }
    // Seconds of frames stepped until the condition holds; a negative figure when `limit` ran out.
    float secondsUntil(const std::function<bool()>& done, float limit = 5, float dt = kFrame) {
        return test::secondsUntil(*engine, done, limit, dt);
    }
    eng::Object* listener() { return e().find("Listener"); }
    Answers& replies() { return *listener()->getComponent<Answers>(); }

    std::unique_ptr<eng::Engine> engine;
};

} // namespace quiz::test
