// GameSystem's frame step on a touch device, in a scene with a UI root, an idle popup and an account
// record, with a finger held still on the screen: the touch path runs every frame and finds nothing to
// play. In steady state a frame must make no heap allocation.
#include "bench/support/Budget.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "engine/core/Engine.h"
#include "engine/ui/Builder.h"
#include "sdk/Tamberlyn2.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr float kDt = 1.0f / 60;

void BM_GameSystemFrameTouchHeld(benchmark::State& state) {
    eng::EngineConfig config;
    config.platform = eng::PlatformKind::Android;
    eng::Engine engine(config);
    engine.beginBatch();
    ui::Builder::root(engine);
    engine.endBatch();
    GameSystem* system = GameSystem::Sys();
    auto data = std::make_shared<Tamberlyn2::GameData>();
    data->heart = 3;
    data->heartTime = 1e7f; // recovering all along, never done
    Tamberlyn2::Instance().currentData = data;
    if (!MenuPopup::Menu()) {
        state.SkipWithError("no popup template");
        return;
    }
    engine.runFor(0.2f, kDt);
    engine.input().touchDown(0, {360, 640});
    engine.runFor(0.5f, kDt); // the press played its effect, which has ended; the finger stays
    if (system->touch()->getState() != GTouch::TOUCH_DRAG) {
        state.SkipWithError("the finger is not held on the touch detector");
        return;
    }

    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine.step(kDt);
    quiz::bench::timeBudget(state, "ns per frame, touch held, idle popup", 50'000);
    quiz::bench::allocBudget(state, "heap allocations per frame", 0, allocs);
}
BENCHMARK(BM_GameSystemFrameTouchHeld);

} // namespace
