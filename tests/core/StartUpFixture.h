// The start-up and the loader over the scripted server: a headless engine whose login chain answers at
// once, the loader and its view, and stand-ins of the scenes the loader can be sent to that the game
// does not have yet (put under their names for one test, then taken away again).
#pragma once

#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/StructLoading.h"
#include "engine/net/FakeTransport.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedServer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test {

// Counts the start hooks of the scene it stands in, and runs a hook of the test's there.
class SceneProbe : public eng::Component {
    ENG_COMPONENT(SceneProbe, eng::Component)
public:
    static inline int starts = 0;
    static inline std::function<void()> onStart;

protected:
    void start() override {
        ++starts;
        if (onStart) onStart();
    }
};

// A scene builder put under a name for the life of the object; whatever was there before comes back.
class ScopedScene {
public:
    ScopedScene(std::string name, eng::SceneRegistry::SceneBuilder builder) : name_(std::move(name)) {
        if (const auto* old = eng::SceneRegistry::scene(name_)) previous_ = *old;
        eng::SceneRegistry::addScene(name_, std::move(builder));
    }
    ~ScopedScene() {
        if (previous_)
            eng::SceneRegistry::addScene(name_, std::move(*previous_));
        else
            eng::SceneRegistry::removeScene(name_);
    }
    ScopedScene(const ScopedScene&) = delete;
    ScopedScene& operator=(const ScopedScene&) = delete;

private:
    std::string name_;
    std::optional<eng::SceneRegistry::SceneBuilder> previous_;
};

class StartUpTest : public EngineFixture, protected ScriptedServer {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override { start(); }
    void TearDown() override {
        engine.reset();
        SceneProbe::onStart = nullptr;
    }

    // A new engine over the preference store (a new one when none is given); every login request is
    // answered at once, the account named "Mika".
    void start(std::shared_ptr<eng::PrefStore> prefs = nullptr);

    // A UI root and a SceneProbe: what "GameMenu" and "GamePlay" are in these tests.
    static void probeScene(eng::Engine& engine);

    GameLoading& loader() { return GameLoading::Instance(); }
    StructLoading* view() { return loader().loadingObj.get(); }
    std::vector<StructLoading*> views() { return e().findAll<StructLoading>(); }
    // Seconds of frames stepped until the condition holds; negative when `limit` ran out first.
    float secondsUntil(const std::function<bool()>& done, float limit = 10);
    // Steps until the loader is idle in the scene with its fade-out over; false if it never gets there.
    bool settleIn(const std::string& scene, float limit = 10);
    std::string text(const char* key);

    ScopedScene menu{CONST::SCENE_MENU, &StartUpTest::probeScene};
    ScopedScene play{CONST::SCENE_GAME, &StartUpTest::probeScene};
};

} // namespace quiz::test
