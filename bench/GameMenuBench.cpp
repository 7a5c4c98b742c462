// The hub at rest: one frame with the world on top (its tilt, the shutters at rest), the heart clock
// running (three of five hearts, the next one a day away, so that it runs throughout) and no notice queued; and the heap
// allocations of that frame. The same with the heroine panel open: the tilt, the reward's countdown shown,
// the costume detector armed and no action running.
#include "bench/support/Budget.h"
#include "bench/support/ScriptedLogin.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Builder.h"
#include "gameplay/GuidesInfo.h"
#include "menus/GameMenu.h"
#include "menus/MenuWorld.h"
#include "engine/ui/Label.h"
#include "toolkit/GimmickDetector.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr float kDt = 1.0f / 60;

// Logged in, every guide seen, the hub loaded with its world top and free; null when it did not get there.
std::unique_ptr<eng::Engine> hubAtRest(int level = 3) {
    eng::EngineConfig config;
    auto web = quiz::bench::scriptedLogin(R"({"uid":"u-1","name":"Mika","level":)" + std::to_string(level) +
                                          R"(,"coin":120,"diamond":9,"heart":3,"next_heart":86400})");
    web->answerAlways(
        eng::FakeTransport::action(Networking::ACTION_SYLA_INFO),
        eng::FakeTransport::Answer::ok(quiz::bench::success(
            R"({"base":5,"level":40,"exp":20000000,"uncollect_exp":3000,"next_reward_time":86400})")));
    config.transport = web;
    auto engine = std::make_unique<eng::Engine>(config);
    for (int type = 0; type < GuidesInfo::GUIDE_COUNT; ++type)
        engine->prefs().setInt(GuidesInfo::RecordKey(static_cast<GuidesInfo::GuidesType>(type)), 1);
    ui::Builder::root(*engine); // the connecting mask stands under it
    Networking::Login(nullptr, "");
    if (!engine->runUntil([] { return Networking::IsLogin(); }, 600, 30, kDt)) return nullptr;
    engine->loadScene(CONST::SCENE_MENU);
    engine->runFor(3);
    GameMenu* hub = GameMenu::Instance();
    const MenuWorld* world = hub ? hub->menuWorld.get() : nullptr;
    if (!world || hub->Current() != world || world->state() != MenuWorld::WORLD_MAIN || hub->isLocked())
        return nullptr;
    return engine;
}

// Steps the engine at rest and reports the frame's time and heap allocations against their budgets.
void measureFrames(benchmark::State& state, eng::Engine* engine, const char* notAtRest, const std::string& what) {
    if (!engine) {
        state.SkipWithError(notAtRest);
        return;
    }
    const std::string timeName = "ns per hub frame with " + what;
    const std::string allocName = "heap allocations per hub frame with " + what;
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine->step(kDt);
    quiz::bench::timeBudget(state, timeName, 50'000);
    quiz::bench::allocReport(state, allocName, 0, allocs);
}

void BM_HubFrameWithTheWorldOnTop(benchmark::State& state) {
    auto engine = hubAtRest();
    measureFrames(state, engine.get(), "the hub did not come to rest with its world on top", "the world on top");
    if (engine) state.counters["hearts"] = GameSystem::Sys()->heart();
}
BENCHMARK(BM_HubFrameWithTheWorldOnTop);

// The hub at rest with the heroine panel open from the world's heroine button; null when it did not open.
std::unique_ptr<eng::Engine> heroinePanelOpen() {
    auto engine = hubAtRest(MenuWorld::SYLA_OPEN_LEVEL);
    if (!engine) return nullptr;
    MenuWorld* world = GameMenu::Instance()->menuWorld.get();
    world->onGameModeSelected(world->btnBattleObj.get());
    if (!engine->runUntil([&] { return world->state() == MenuWorld::WORLD_SYLA; }, 600, 30, kDt)) return nullptr;
    engine->runFor(1);
    const bool countdown = world->sylaRewardTimeLabel && world->sylaRewardTimeLabel->object().activeInHierarchy();
    const bool armed = world->gimmickDetector && world->gimmickDetector->object().activeInHierarchy();
    return countdown && armed && !GameMenu::Instance()->isLocked() ? std::move(engine) : nullptr;
}

void BM_HubFrameWithTheHeroinePanelOpen(benchmark::State& state) {
    auto engine = heroinePanelOpen();
    measureFrames(state, engine.get(), "the heroine panel did not open and come to rest", "the heroine panel open");
}
BENCHMARK(BM_HubFrameWithTheHeroinePanelOpen);

} // namespace
