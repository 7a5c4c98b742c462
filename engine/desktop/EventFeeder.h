// Turns the window's events into the engine's input: the mouse (its buttons, position and wheel)
// feeds the mouse path, Escape (and a keyboard's Back key) goes in as Escape, focus changes go to
// the engine, and closing the window asks the program to end.
#pragma once

#include "engine/core/Math.h"
#include "engine/desktop/Letterbox.h"

union SDL_Event;

namespace eng {

class Engine;

class EventFeeder {
public:
    // A wheel notch, in the units of the engine's scroll wheel.
    static constexpr float kWheelStep = 0.1f;

    // `pixelsPerPoint`: window pixels per event coordinate (more than 1 on high-density screens).
    EventFeeder(Engine& engine, Letterbox letterbox, Vec2 pixelsPerPoint = {1, 1});

    // Feeds one event; true when it asks to close the window.
    bool feed(const SDL_Event& event);
    // Engine mouse button (0 left, 1 right, 2 middle) of an SDL button; -1 for the others.
    static int engineButton(int sdlButton);

private:
    Vec2 designPoint(int x, int y) const;

    Engine& engine_;
    Letterbox letterbox_;
    Vec2 pixelsPerPoint_;
};

} // namespace eng
