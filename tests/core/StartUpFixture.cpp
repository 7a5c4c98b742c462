/*
 * Starts an engine against the scripted server and steps its frames until a condition holds or a
 * scene has settled.
 */
#include "tests/core/StartUpFixture.h"

#include "core/GameSystem.h"
#include "engine/ui/Builder.h"

namespace quiz::test {

void StartUpTest::start(std::shared_ptr<eng::PrefStore> prefs) {
    // Dropped first, since the assignment below would otherwise build the new engine while the old
    // one still exists.
    engine.reset();
    SceneProbe::starts = 0;
    SceneProbe::onStart = nullptr;
    eng::EngineConfig config = headlessConfig();
    config.prefs = std::move(prefs);
    // Has to precede the engine, which is built from this configuration.
    serve(config);
    engine = std::make_unique<eng::Engine>(config);
    scriptLogin(json(R"({"uid":"u-1","name":"Mika"})"));
}

void StartUpTest::probeScene(eng::Engine& engine) {
    ui::Builder::root(engine);
    engine.createObject("Probe")->addComponent<SceneProbe>();
}

float StartUpTest::secondsUntil(const std::function<bool()>& done, float limit) {
    return test::secondsUntil(*engine, done, limit);
}

bool StartUpTest::settleIn(const std::string& scene, float limit) {
    // Zero is a success, for a condition that holds at once; only a timeout is negative.
    return secondsUntil(
               [&] {
                   return e().sceneName() == scene && loader().loadState == GameLoading::STATE_NONE &&
                          views().empty();
               },
               limit) >= 0;
}

std::string StartUpTest::text(const char* key) { return GameSystem::Sys()->getText(key); }

} // namespace quiz::test
