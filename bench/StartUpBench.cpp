// A whole start-up, headless on the virtual clock: from loading "GameInitial" through the splash
// (skipped by a press as soon as it may be), the login chain answered at once by the scripted transport,
// and the loader's two scene loads, to the title current with the loader idle.
#include "bench/support/Budget.h"
#include "core/CONST.h"
#include "core/GameInitial.h"
#include "core/GameLoading.h"
#include "core/StructLoading.h"
#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/net/FakeTransport.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60;

std::string success(const char* payload) {
    eng::Json answer = eng::Json::object();
    answer.set("result", true);
    answer.set("payload", payload);
    return answer.dump();
}

std::shared_ptr<eng::FakeTransport> scriptedLogin() {
    auto web = std::make_shared<eng::FakeTransport>();
    const char* info = R"({"user_info":{"uid":"u-1","name":"Mika"}})";
    const struct {
        const char* action;
        const char* payload;
    } answers[] = {{"user_register", R"({"token":"tok-1"})"},
                   {"user_login", R"({"access_token":"acc-1"})"},
                   {"user_get_info", info},
                   {"user_set_name", info},
                   {"user_bind", info}};
    for (const auto& a : answers)
        web->answerAlways(eng::FakeTransport::action(a.action),
                          eng::FakeTransport::Answer::ok(success(a.payload)));
    return web;
}

// False when the press did not skip the splash or the start-up did not reach the idle title.
bool startUp(eng::Engine& engine) {
    engine.loadScene(CONST::SCENE_INITIAL);
    engine.step(kDt);
    GameInitial* initial = engine.findFirst<GameInitial>();
    if (!initial || !engine.runUntil([&] { return initial->state == GameInitial::STATE_LOGO; }, 600, 30, kDt))
        return false;
    engine.input().mouseMove({360, 640});
    engine.input().mouseDown(0);
    engine.step(kDt);
    engine.input().mouseUp(0);
    engine.step(kDt);
    if (initial->state != GameInitial::STATE_ANIMATING) return false; // the press did not skip the splash
    const GameLoading& loader = GameLoading::Instance();
    return engine.runUntil(
        [&] {
            return engine.sceneName() == CONST::SCENE_HOME && loader.loadState == GameLoading::STATE_NONE &&
                   !engine.findFirst<StructLoading>();
        },
        1200, 30, kDt);
}

void BM_StartUpToTheTitle(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        eng::EngineConfig config;
        config.transport = scriptedLogin();
        auto engine = std::make_unique<eng::Engine>(config);
        state.ResumeTiming();
        const bool reached = startUp(*engine);
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
        if (!reached) {
            state.SkipWithError("the start-up did not reach the idle title");
            return;
        }
    }
    quiz::bench::timeBudget(state, "ns per start-up to the title", 150'000'000);
}
BENCHMARK(BM_StartUpToTheTitle)->Unit(benchmark::kMillisecond);

} // namespace
