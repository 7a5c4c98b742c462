/*
 * Turns presses, drags and releases into touch or mouse input, and steps a frame after each event
 * so the UI sees them one at a time. The last position is remembered, since a drag starts from it.
 */
#include "tests/support/UiPointer.h"

#include "engine/ui/UICamera.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quiz::test {

eng::Vec2 UiPointer::screenPointOf(const eng::Object& target) {
    const std::optional<eng::Vec2> point = ui::UICamera::screenPointOf(target);
    if (!point) ADD_FAILURE() << "no UI camera sees " << target.name();
    return point.value_or(eng::Vec2(0, 0));
}

void UiPointer::press(eng::Vec2 screen) {
    position_ = screen;
    pressed_ = true;
    if (touch()) {
        engine_.input().touchDown(finger_, screen);
    } else {
        // The mouse is moved first so that the button goes down at the new point.
        engine_.input().mouseMove(screen);
        engine_.input().mouseDown(0);
    }
    frame();
}

void UiPointer::dragTo(eng::Vec2 screen, int frames) {
    // A count of zero or less becomes one, so the move always happens.
    frames = std::max(frames, 1);
    const eng::Vec2 from = position_;
    for (int i = 1; i <= frames; ++i) {
        // Each point is worked out from the start, so no error builds up: 300 units in 5 frames
        // pass 60, 120, 180 and 240.
        position_ = from + (screen - from) * (static_cast<float>(i) / frames);
        if (touch())
            engine_.input().touchMove(finger_, position_);
        else
            engine_.input().mouseMove(position_);
        frame();
    }
}

void UiPointer::release() {
    pressed_ = false;
    if (touch())
        engine_.input().touchUp(finger_);
    else
        engine_.input().mouseUp(0);
    frame();
}

void UiPointer::tap(eng::Vec2 screen) {
    press(screen);
    release();
}

} // namespace quiz::test
