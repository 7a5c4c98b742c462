// The entertainment menu's lucky wheel page (bench/support/EntertainmentHub.h) opened as its query's
// answer, then spun as the draw's answer and past the spin-up: the disc turning for ever while it waits
// for the tap, eight slot particles playing and the spin's looping sound.
#pragma once

#include "engine/core/Engine.h"

#include <memory>

class MenuEntertainment;

namespace quiz::bench {

class SpinningWheel {
public:
    // No engine when the wheel did not start spinning.
    static SpinningWheel open();

    // Still turning, with its eight particles playing and the loop sounding.
    bool spinning() const;

    std::unique_ptr<eng::Engine> engine;
    MenuEntertainment* menu = nullptr;
};

} // namespace quiz::bench
