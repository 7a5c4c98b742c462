// The engine's own costs: a frame of many objects, a type lookup, one message by name, the heap traffic of an
// idle frame (which must be none), and destroying many children of one parent in one frame.
#include "bench/support/Budget.h"
#include "engine/core/Engine.h"

#include <benchmark/benchmark.h>

namespace {

class Idle : public eng::Component {
    ENG_COMPONENT(Idle, eng::Component)
protected:
    void update() override {}
};

class Target : public eng::Component {
    ENG_COMPONENT(Target, eng::Component)
public:
    int hits = 0;
    static void bindMethods(eng::ClassInfo& c) { c.bind("onValue", &Target::onValue); }
    void onValue(int v) { hits += v; }
};

void BM_FrameOf1000Objects(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < 1000; ++i) engine.createObject("o")->addComponent<Idle>();
    engine.step(1.0f / 60);
    for (auto _ : state) engine.step(1.0f / 60);
    quiz::bench::timeBudget(state, "ns per frame of 1000 idle objects", 6'000);
}
BENCHMARK(BM_FrameOf1000Objects);

// A type lookup through the class table, on an object of eight components, the one asked for last.
class Other : public eng::Component {
    ENG_COMPONENT(Other, eng::Component)
};

void BM_GetComponentAmongEight(benchmark::State& state) {
    eng::Engine engine;
    eng::Object* o = engine.createObject("o");
    for (int i = 0; i < 7; ++i) o->addComponent<Other>();
    const Target* last = o->addComponent<Target>();
    for (auto _ : state) {
        const Target* found = o->getComponent<Target>();
        benchmark::DoNotOptimize(found);
    }
    if (o->getComponent<Target>() != last) state.SkipWithError("the lookup found another component");
    quiz::bench::timeBudget(state, "ns per getComponent among eight components", 20);
}
BENCHMARK(BM_GetComponentAmongEight);

void BM_MessageByName(benchmark::State& state) {
    eng::Engine engine;
    eng::Object* o = engine.createObject("o");
    auto* t = o->addComponent<Target>();
    const eng::Arg arg(1);
    for (auto _ : state) o->sendMessage("onValue", arg);
    benchmark::DoNotOptimize(t->hits);
    quiz::bench::timeBudget(state, "ns per message by name", 1'000);
}
BENCHMARK(BM_MessageByName);

void BM_IdleFrameAllocations(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < 100; ++i) engine.createObject("o")->addComponent<Idle>();
    for (int i = 0; i < 10; ++i) engine.step(1.0f / 60);
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine.step(1.0f / 60);
    quiz::bench::allocBudget(state, "heap allocations per idle frame", 0, allocs);
}
BENCHMARK(BM_IdleFrameAllocations);

// Per child, so that a linear destroy reads the same at every count.
void BM_DestroyChildrenOfOneParent(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Engine engine;
    eng::Object* parent = engine.createObject("parent");
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) engine.createObject("child", parent)->addComponent<Idle>();
        state.ResumeTiming();
        for (eng::Object* child : parent->children()) engine.destroy(child);
        engine.step(0);
    }
    quiz::bench::timeBudget(state, "ns per child destroyed with its siblings in one frame", 2'000, count);
}
BENCHMARK(BM_DestroyChildrenOfOneParent)->Arg(1000)->Arg(4000)->Arg(16000);

} // namespace
