// The touch collector's frame on a touch device: 50 registered areas (a third of them blocking,
// some clipped to an enclosing area) and two fingers held down. Pointer records are pooled, so in
// steady state a frame must make no heap allocation.
#include "bench/support/Budget.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "toolkit/GTouch.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kAreas = 50;

// A grid of 10 x 5 areas, 70 units apart, each 60 x 60; every fifth one encloses the next.
void buildAreas(eng::Engine& engine) {
    eng::Object* cameraObject = engine.createObject("Main Camera");
    cameraObject->transform().setPosition({0, 0, -10});
    auto* camera = cameraObject->addComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 640;
    camera->isMain = true;
    eng::Object* enclosing = nullptr;
    for (int i = 0; i < kAreas; ++i) {
        const bool clipped = enclosing && i % 5 == 1;
        eng::Object* o = engine.createObject("Area" + std::to_string(i), clipped ? enclosing : nullptr);
        const eng::Vec3 at{-315.0f + 70.0f * static_cast<float>(i % 10),
                           -140.0f + 70.0f * static_cast<float>(i / 10), static_cast<float>(i % 3)};
        o->transform().setPosition(at);
        auto* area = o->addComponent<GTouch>();
        area->touchSize = {60, 60};
        area->blockDetect = i % 3 == 0;
        area->crossParent = clipped;
        if (i % 5 == 0) enclosing = o;
    }
}

void BM_TouchCollectorFrame(benchmark::State& state) {
    eng::EngineConfig config;
    config.platform = eng::PlatformKind::Android;
    eng::Engine engine(config);
    buildAreas(engine);
    engine.runFor(0.1f, kDt);                            // the collector exists and every area has registered
    engine.input().touchDown(0, {360 - 315, 640 - 140}); // on the first area
    engine.input().touchDown(1, {360 + 35, 640});        // between areas
    engine.runFor(0.5f, kDt);                            // both fingers held still: every frame drags
    const GTouch* first = engine.find("Area0")->getComponent<GTouch>();
    if (first->getState() != GTouch::TOUCH_DRAG || first->getPointerCount() != 1) {
        state.SkipWithError("the first finger is not held on the first area");
        return;
    }

    quiz::bench::AllocCounter allocs;
    for (auto _ : state) engine.step(kDt);
    quiz::bench::timeBudget(state, "ns per frame, 50 areas and two fingers", 5'000);
    quiz::bench::allocBudget(state, "heap allocations per frame", 0, allocs);
}
BENCHMARK(BM_TouchCollectorFrame);

} // namespace
