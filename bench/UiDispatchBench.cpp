// The UI camera's event dispatch: one tap (the press frame and the release frame, each ray-casting
// into every collider) on a screen of 200 widgets, each with a collider: 20 rows of 10 buttons. A
// steady tap allocates nothing.
#include "bench/support/Budget.h"
#include "engine/core/Engine.h"
#include "engine/ui/Builder.h"
#include "engine/ui/ClickListener.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TapOverTwoHundredWidgets(benchmark::State& state) {
    eng::Engine engine;
    engine.beginBatch();
    ui::UIRoot* root = ui::Builder::root(engine);
    ui::Panel* panel = ui::Builder::panel(&root->object(), "Screen", 0);
    int clicks = 0;
    for (int row = 0; row < 20; ++row)
        for (int col = 0; col < 10; ++col) {
            const eng::Vec2 at{-315.0f + 70 * col, 600.0f - 62 * row};
            ui::Button* b = ui::Builder::button(&panel->object(), "Btn", "btn", at, {64, 56}, row);
            ui::ClickListener::get(b->object()).setOnClick([&clicks](eng::Object*) { ++clicks; });
        }
    engine.endBatch();
    engine.step(1.0f / 60);

    const eng::Vec2 target{360 - 315 + 70 * 4, 640 + 600 - 62 * 10}; // a button in the middle
    const auto tap = [&] {
        engine.input().mouseMove(target);
        engine.input().mouseDown(0);
        engine.step(1.0f / 60);
        engine.input().mouseUp(0);
        engine.step(1.0f / 60);
    };
    tap(); // the event lists take their room
    clicks = 0;
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) tap();
    if (clicks != static_cast<int>(state.iterations())) state.SkipWithError("a tap did not click");
    quiz::bench::timeBudget(state, "ns per tap over 200 widgets", 20'000);
    quiz::bench::allocBudget(state, "heap allocations per tap", 0, allocs);
}
BENCHMARK(BM_TapOverTwoHundredWidgets);

} // namespace
