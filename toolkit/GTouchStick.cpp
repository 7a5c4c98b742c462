/*
 * Turns the area's first pointer into a stick reading. Each touch update either derives offset,
 * distance and angle together from the pointer, or ends in centring, which clears all three. The
 * origin is settled before the offset is measured, so in Relative mode a press starts from a zero
 * offset.
 */
#include "toolkit/GTouchStick.h"

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace {

// Clockwise from up: right 90, down 180, left 270.
float clockwiseFromUp(eng::Vec2 offset) {
    // Passing x before y measures from up instead of from the right. Left (-1, 0) gives -90, which
    // becomes 270; right gives 90, then 450, which folds back to 90.
    const float degrees = std::atan2(offset.x, offset.y) * eng::math::kRad2Deg;
    return std::fmod(degrees + 360.0f, 360.0f);
}

} // namespace

void GTouchStick::setStickMode(Mode mode) {
    stickMode = mode;
    stickOrigin = {0, 0};
    centre();
}

void GTouchStick::start() { setStickMode(stickMode); }

void GTouchStick::centre() {
    stickRelative = {0, 0};
    angle = -1;
    distance = 0;
}

eng::Vec2 GTouchStick::pointerOffset() const {
    const eng::Vec3 p = getPointerInWorld(0) - transform().position();
    return {p.x, p.y};
}

void GTouchStick::updateTouch() {
    const int state = getState();
    const bool pressed = state == TOUCH_PRESS;
    const bool entered = state == TOUCH_ENTER;
    if (stickMode == Mode::Relative && (pressed || entered)) stickOrigin = pointerOffset();

    if (pressed || state == TOUCH_DRAG) {
        const eng::Vec2 offset = pointerOffset() - stickOrigin;
        const float length = glm::length(offset);
        // With a dead zone of 0 or more, the strict test also keeps a zero length out of the
        // division below. Length 5 with radius 2 scales the offset by 0.4.
        if (length > stickDeadZone) {
            distance = std::min(length, std::max(stickMaxRadius, 0.0f));
            stickRelative = offset * (distance / length);
            angle = clockwiseFromUp(offset);
            return;
        }
    } else if (!entered) {
        // A finger that slid in from outside keeps the centre it just set (Relative mode).
        stickOrigin = {0, 0};
    }
    centre();
}

void GTouchStick::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("stickMode", stickMode);
    v("stickMaxRadius", stickMaxRadius);
    v("stickDeadZone", stickDeadZone);
}
