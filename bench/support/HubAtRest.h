// The hub at rest, for the benchmarks of its screens: logged in over the scripted login chain (level 3
// unless given, 120 coins, 9 diamonds, three of five hearts with the next one a day away, so that the
// heart clock runs throughout; the heroine's info answered), every guide seen, the scene "GameMenu"
// loaded with its world on top and free.
#pragma once

#include "engine/core/Engine.h"
#include "engine/net/FakeTransport.h"

#include <functional>
#include <memory>

namespace quiz::bench {

class HubAtRest {
public:
    // No engine when the hub did not come to rest with the heart clock running.
    static HubAtRest open(int level = 3);
    // At the heroine's level, her panel opened from the world's heroine button, the reward's countdown
    // shown and the costume detector armed; no engine when it did not open and come to rest.
    static HubAtRest openWithTheHeroinePanel();

    // Answers every later request of `action` with a success carrying `payload` (a JSON text).
    void answer(const char* action, const std::string& payload) const;
    // Steps frames of 1/60 s until `done` holds; false when it did not within `seconds` of game time.
    bool stepUntil(const std::function<bool()>& done, float seconds = 10) const;

    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<eng::FakeTransport> web;
};

} // namespace quiz::bench
