// The hub at rest (bench/support/HubAtRest.h) with the entertainment menu opened from the bar on its
// main page: where the benchmarks of the menu's pages start.
#pragma once

#include "engine/core/Engine.h"

#include <memory>

class MenuEntertainment;

namespace quiz::bench {

class EntertainmentHub {
public:
    // No engine when the menu did not come to its main page.
    static EntertainmentHub open();

    std::unique_ptr<eng::Engine> engine;
    MenuEntertainment* menu = nullptr;
};

} // namespace quiz::bench
