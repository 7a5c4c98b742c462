// The hub logged in over the scripted login chain, at rest, with the entertainment menu opened on its
// main page: where the benchmarks of the menu's pages start.
#pragma once

#include "engine/core/Engine.h"

#include <memory>

class MenuEntertainment;

namespace quiz::bench {

struct EntertainmentHub {
    std::unique_ptr<eng::Engine> engine;
    MenuEntertainment* menu = nullptr; // null when the menu did not open
};

EntertainmentHub openEntertainmentHub();

} // namespace quiz::bench
