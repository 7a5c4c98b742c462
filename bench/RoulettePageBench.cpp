// The lucky wheel page of the entertainment menu while its disc spins for ever, waiting for the tap:
// eight slot particles playing and the spin's looping sound. One frame, and its heap allocations.
#include "bench/support/Budget.h"
#include "bench/support/EntertainmentHub.h"
#include "core/GameSystem.h"
#include "engine/render/ParticleSystem.h"
#include "menus/MenuEntertainment.h"
#include "toolkit/GAudio.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kDt = 1.0f / 60;

// The wheel opened as its query's answer, then spun as the draw's answer; null when it did not get there.
MenuEntertainment* spinningWheel(eng::Engine& engine, MenuEntertainment& menu) {
    GameSystem& s = *GameSystem::Sys();
    for (size_t k = 0; k < s.gameRouletteDatas.size(); ++k)
        s.gameRouletteDatas[k] = {static_cast<int>(k % 3), 10 * static_cast<int>(k + 1)};
    s.gameRouletteGetIndex = 3;
    menu.onMainToRoulette(true);
    engine.runFor(3);
    if (menu.state() != MenuEntertainment::STATE_ROULETTE) return nullptr;
    menu.onRouletteStartAnimation(true);
    engine.runFor(3); // past the spin-up: the turn for ever
    return menu.state() == MenuEntertainment::STATE_ROULETTE_ROTATING ? &menu : nullptr;
}

void BM_RoulettePageSpinning(benchmark::State& state) {
    quiz::bench::EntertainmentHub hub = quiz::bench::openEntertainmentHub();
    MenuEntertainment* menu = hub.menu ? spinningWheel(*hub.engine, *hub.menu) : nullptr;
    if (!menu) {
        state.SkipWithError("the wheel did not spin");
        return;
    }
    for (int i = 0; i < 60; ++i) hub.engine->step(kDt);
    quiz::bench::AllocCounter allocs;
    for (auto _ : state) hub.engine->step(kDt);
    quiz::bench::timeBudget(state, "ns per frame of the spinning wheel page", 50'000);
    quiz::bench::allocReport(state, "heap allocations per frame of the spinning wheel page", 0, allocs);
    int playing = 0;
    for (const auto& particle : menu->rouletteItemParticle) playing += particle && particle->isPlaying();
    const eng::AudioSource* loop =
        GAudio::manager() ? GAudio::manager()->loopSource("Sound/space1") : nullptr;
    if (playing != 8 || !loop || menu->state() != MenuEntertainment::STATE_ROULETTE_ROTATING)
        state.SkipWithError("the wheel was not spinning with its particles and sound");
}
BENCHMARK(BM_RoulettePageSpinning);

} // namespace
