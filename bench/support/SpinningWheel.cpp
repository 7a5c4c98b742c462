/*
 * Fills the wheel's slots and the drawn index, then calls the menu's handlers for the page and for
 * the draw, in that order, with three seconds of frames after each. The draw is started only once
 * the page is seen to be open.
 */
#include "bench/support/SpinningWheel.h"

#include "bench/support/EntertainmentHub.h"
#include "core/GameSystem.h"
#include "engine/render/ParticleSystem.h"
#include "menus/MenuEntertainment.h"
#include "toolkit/GAudio.h"

namespace quiz::bench {

SpinningWheel SpinningWheel::open() {
    EntertainmentHub hub = EntertainmentHub::open();
    if (!hub.engine) return {};
    GameSystem& s = *GameSystem::Sys();
    // Gives slot 3, the drawn index below, the pair {0, 40}.
    for (size_t k = 0; k < s.gameRouletteDatas.size(); ++k)
        s.gameRouletteDatas[k] = {static_cast<int>(k % 3), 10 * static_cast<int>(k + 1)};
    s.gameRouletteGetIndex = 3;
    hub.menu->onMainToRoulette(true);
    hub.engine->runFor(3);
    if (hub.menu->state() != MenuEntertainment::STATE_ROULETTE) return {};
    hub.menu->onRouletteStartAnimation(true);
    hub.engine->runFor(3); // past the spin-up
    SpinningWheel wheel{std::move(hub.engine), hub.menu};
    return wheel.spinning() ? std::move(wheel) : SpinningWheel{};
}

// Reads through menu, so it must not be called on an empty wheel. A null particle counts as not
// playing.
bool SpinningWheel::spinning() const {
    int playing = 0;
    for (const auto& particle : menu->rouletteItemParticle) playing += particle && particle->isPlaying();
    const eng::AudioSource* loop = GAudio::manager() ? GAudio::manager()->loopSource("Sound/space1") : nullptr;
    return playing == 8 && loop && menu->state() == MenuEntertainment::STATE_ROULETTE_ROTATING;
}

} // namespace quiz::bench
