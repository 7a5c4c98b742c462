// The trigger contact pass of one fixed step over 200 colliders: 20 triggers moving every step with
// about 30 pairs overlapping, and the same scene with no trigger at all (the pass must then do nothing).
#include "bench/support/Budget.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

eng::SphereCollider* ball(eng::Engine& engine, eng::Vec3 at, float radius, bool trigger) {
    eng::Object* o = engine.createObject(trigger ? "Trigger" : "Solid");
    o->transform().setPosition(at);
    auto* c = o->addComponent<eng::SphereCollider>();
    c->radius = radius;
    c->isTrigger = trigger;
    return c;
}

// 180 solid spheres on a 20 x 9 grid two units apart; with triggers, ten sit between two solids of the
// bottom row and ten on solids of the top row: 30 pairs.
std::vector<eng::Object*> build(eng::Engine& engine, bool withTriggers) {
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 9; ++y) ball(engine, {2.0f * x, 2.0f * y, 0}, 0.5f, false);
    std::vector<eng::Object*> moving;
    for (int k = 0; k < 10; ++k) {
        const bool t = withTriggers;
        moving.push_back(&ball(engine, {4.0f * k + 1, 0, 0}, 0.7f, t)->object());
        moving.push_back(&ball(engine, {4.0f * k, 16, 0.3f}, 0.7f, t)->object());
    }
    engine.step(0);
    return moving;
}

void runPasses(benchmark::State& state, bool withTriggers, double budgetNs, size_t pairs) {
    eng::Engine engine;
    const std::vector<eng::Object*> moving = build(engine, withTriggers);
    eng::Physics& physics = eng::Physics::of(engine);
    float wiggle = 0.05f;
    // With triggers, the 20 move a little every step (their pairs stay): that is part of the figure.
    auto step = [&] {
        if (withTriggers) {
            wiggle = -wiggle;
            for (eng::Object* o : moving) o->transform().translateWorld({0, 0, wiggle});
        }
        physics.contactPass();
    };
    for (int i = 0; i < 4; ++i) step(); // the pair lists reach their size
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) step();
    if (physics.contacts().pairCount() != pairs) state.SkipWithError("unexpected number of pairs");
    quiz::bench::timeBudget(state,
                            withTriggers ? "ns per contact pass, 200 colliders, 20 moving triggers"
                                         : "ns per contact pass, 200 colliders, no trigger",
                            budgetNs);
    quiz::bench::allocBudget(state, "heap allocations per contact pass", 0, allocs);
}

void BM_ContactPassTwentyMovingTriggers(benchmark::State& state) { runPasses(state, true, 20'000, 30); }
BENCHMARK(BM_ContactPassTwentyMovingTriggers);

void BM_ContactPassNoTrigger(benchmark::State& state) { runPasses(state, false, 200, 0); }
BENCHMARK(BM_ContactPassNoTrigger);

} // namespace
