/*
 * Translates one SDL event per call into engine input or a focus notice, and reports whether it
 * asked to close. Mouse positions go through designPoint() first, so the engine sees design
 * coordinates only. Events with no case here are ignored.
 */
#include "engine/desktop/EventFeeder.h"

#include "engine/core/Engine.h"

#include <SDL.h>

namespace eng {

EventFeeder::EventFeeder(Engine& engine, Letterbox letterbox, Vec2 pixelsPerPoint)
    : engine_(engine), letterbox_(letterbox), pixelsPerPoint_(pixelsPerPoint) {}

int EventFeeder::engineButton(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        return -1;
    }
}

// Scales event coordinates to drawing pixels before undoing the letterbox. In a 405 x 720 window
// at double density the letterbox scale is 1.125, so the event (90, 180) is pixel (180, 360) and
// design point (160, 960).
Vec2 EventFeeder::designPoint(int x, int y) const {
    return letterbox_.toDesign(
        {static_cast<float>(x) * pixelsPerPoint_.x, static_cast<float>(y) * pixelsPerPoint_.y});
}

bool EventFeeder::feed(const SDL_Event& event) {
    Input& input = engine_.input();
    switch (event.type) {
    case SDL_QUIT:
        return true;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.postFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.postFocus(false);
        return false;
    case SDL_MOUSEMOTION:
        input.mouseMove(designPoint(event.motion.x, event.motion.y));
        return false;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = engineButton(event.button.button);
        // A button without an engine number is dropped whole; it does not move the pointer either.
        if (button < 0) return false;
        // A press may come with no motion before it (the first click into the window).
        input.mouseMove(designPoint(event.button.x, event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN)
            input.mouseDown(button);
        else
            input.mouseUp(button);
        return false;
    }
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports the opposite sign, which is undone here. preciseY keeps
        // fractions of a notch, and two notches scroll by 0.2.
        const float notches =
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY;
        if (notches != 0) input.scroll(notches * kWheelStep);
        return false;
    }
    case SDL_KEYDOWN:
        // Holding a key sends repeated key-downs; only the first counts, so one hold gives one
        // Escape.
        if (event.key.repeat == 0 &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
            input.pressEscape();
        return false;
    default:
        return false;
    }
}

} // namespace eng
