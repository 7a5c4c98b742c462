// The hub at rest: one frame with the world on top (its tilt, the shutters at rest), the heart clock
// running (three of five hearts, the next one a day away, so that it runs throughout) and no notice queued; and the heap
// allocations of that frame.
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

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60;

// Logged in, every guide seen, the hub loaded with its world top and free; null when it did not get there.
std::unique_ptr<eng::Engine> hubAtRest() {
    eng::EngineConfig config;
    config.transport = quiz::bench::scriptedLogin(
        R"({"uid":"u-1","name":"Mika","level":3,"coin":120,"diamond":9,"heart":3,"next_heart":86400})");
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

void BM_HubFrameWithTheWorldOnTop(benchmark::State& state) {
    auto engine = hubAtRest();
    if (!engine) {
        state.SkipWithError("the hub did not come to rest with its world on top");
        return;
    }
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine->step(kDt);
    state.counters["hearts"] = GameSystem::Sys()->heart();
    quiz::bench::timeBudget(state, "ns per hub frame with the world on top", 50'000);
    quiz::bench::allocReport(state, "heap allocations per hub frame with the world on top", 0, allocs);
}
BENCHMARK(BM_HubFrameWithTheWorldOnTop);

} // namespace
