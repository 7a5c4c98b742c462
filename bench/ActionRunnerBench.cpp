// The action runner's pass against the number of running actions: its cost should grow linearly
// with them, and in steady state a pass must make no heap allocation.
#include "actions/CCEaseRateAction.h"
#include "actions/CCEaseSine.h"
#include "actions/CCMoveBy.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateBy.h"
#include "actions/CCScaleBy.h"
#include "actions/CCSequence.h"
#include "actions/CocosAction.h"
#include "bench/support/Budget.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kDt = 1.0f / 60;

// A screen's typical animation, looped so that it never ends: an eased move, an eased turn and a pop,
// restarted every 0.9 s, so the measured passes include restarts.
std::shared_ptr<CCAction> loopingAnimation(int i) {
    const float phase = 0.1f * static_cast<float>(i % 3);
    return CCRepeatForever::create(CCSequence::create({
        CCEaseInOut::create(CCMoveBy::create(0.3f + phase, {10, 0, 0}), 2),
        CCEaseSineOut::create(CCRotateBy::create(0.3f, 0, 0, 45)),
        CCScaleBy::create(0.3f - phase, 1.01f),
    }));
}

void BM_RunnerPass(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    eng::Engine engine;
    for (int i = 0; i < count; ++i) CocosAction::RunAction(engine.createObject("o"), loopingAnimation(i));
    for (int i = 0; i < 120; ++i) engine.step(kDt); // two seconds: every action has restarted

    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine.step(kDt);
    state.SetComplexityN(count);
    quiz::bench::timeBudget(state, "ns per running action in one pass", 500, count);
    quiz::bench::allocBudget(state, "heap allocations per pass", 0, allocs);
}
BENCHMARK(BM_RunnerPass)->Arg(100)->Arg(1000)->Arg(10000)->Complexity(benchmark::oN);

} // namespace
