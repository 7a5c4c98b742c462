// An on-screen joystick on a touch area: while a pointer presses or drags inside, it reports the
// stick's offset from its centre (the area's position, or where the touch began in Relative mode),
// clamped to a maximum radius and with a dead zone, as an angle clockwise from up and a distance.
#pragma once

#include "engine/core/Math.h"
#include "toolkit/GTouch.h"

class GTouchStick : public GTouch {
    ENG_COMPONENT(GTouchStick, GTouch)
public:
    enum class Mode { Absolute = 0, Relative = 1 };

    // Set in the scene.
    Mode stickMode = Mode::Absolute;
    float stickMaxRadius = 1; // world units
    float stickDeadZone = 0;  // offsets up to this length count as centred

    // Stores the mode and centres the stick.
    void setStickMode(Mode mode);
    Mode getStickMode() const { return stickMode; }
    // Degrees clockwise from up, in [0, 360); -1 when centred.
    float getAngle() const { return angle; }
    float getDistance() const { return distance; }
    eng::Vec2 getStickOrigin() const { return stickOrigin; }
    eng::Vec2 getStickRelative() const { return stickRelative; }

    void visitFields(eng::FieldVisitor& v) override;

protected:
    using GTouch::updateTouch;
    void start() override;
    void updateTouch() override;

private:
    void centre();
    // The first inside pointer relative to the area's position, in world units.
    eng::Vec2 pointerOffset() const;

    eng::Vec2 stickOrigin{0, 0};
    eng::Vec2 stickRelative{0, 0};
    float angle = -1;
    float distance = 0;
};
