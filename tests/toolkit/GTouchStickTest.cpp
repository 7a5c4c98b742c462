// The joystick: the angle clockwise from up, the clamp at the maximum radius, the dead zone, and a
// relative stick centred where the touch began.
#include "toolkit/GTouchStick.h"

#include "tests/toolkit/TouchScene.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Vec2;

// A 400 x 400 stick centred on (100, 100), radius 50, dead zone 10.
class StickTest : public TouchScene {
protected:
    // The settings are in place before settle(), ahead of any press. The area reaches 200 units to
    // each side of its centre, so a pointer can be far past the radius of 50 and still be inside.
    void startStick(GTouchStick::Mode mode) {
        start();
        stick = area<GTouchStick>("Stick", centre, {400, 400});
        stick->stickMode = mode;
        stick->stickMaxRadius = 50;
        stick->stickDeadZone = 10;
        settle();
    }
    // A stick at rest reports the angle -1, because 0 is a real direction, straight up.
    void expectCentred(const char* when) const {
        EXPECT_EQ(stick->getAngle(), -1) << when;
        EXPECT_EQ(stick->getDistance(), 0) << when;
        EXPECT_EQ(stick->getStickRelative(), Vec2(0, 0)) << when;
    }

    const Vec2 centre{100, 100};
    GTouchStick* stick = nullptr;
};

TEST_F(StickTest, AbsoluteOffsetsGiveTheAngleFromUpAndAClampedDistance) {
    // (20, 20) has length sqrt(800) = 28.284 and passes unchanged. (100, 0) is cut to 50 with its
    // direction kept. (5, 5) has length 7.07, under the dead zone of 10, and counts as no
    // deflection.
    const struct {
        Vec2 offset;
        float angle, distance;
        Vec2 relative;
    } cases[] = {
        {{0, 30}, 0, 30, {0, 30}},         {{30, 0}, 90, 30, {30, 0}},
        {{0, -30}, 180, 30, {0, -30}},     {{-30, 0}, 270, 30, {-30, 0}},
        {{20, 20}, 45, 28.284f, {20, 20}}, {{-20, 20}, 315, 28.284f, {-20, 20}},
        {{100, 0}, 90, 50, {50, 0}},       {{0, -180}, 180, 50, {0, -50}},
        {{5, 5}, -1, 0, {0, 0}}, // inside the dead zone
    };
    startStick(GTouchStick::Mode::Absolute);
    for (const auto& c : cases) {
        press(centre + c.offset);
        frame();
        EXPECT_NEAR(stick->getAngle(), c.angle, 1e-3) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(stick->getDistance(), c.distance, 1e-3) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(glm::distance(stick->getStickRelative(), c.relative), 0, 1e-3)
            << c.offset.x << "," << c.offset.y;
        release();
        frame();
        expectCentred("after release");
        frames(2);
    }
}

TEST_F(StickTest, DraggingFollowsThePointerAndLeavingTheAreaCentres) {
    startStick(GTouchStick::Mode::Absolute);
    press(centre + Vec2(0, 30));
    frame();
    moveTo(centre + Vec2(-40, 0));
    frame();
    EXPECT_NEAR(stick->getAngle(), 270, 1e-3);
    // 300 is past the half width of 200. The pointer is still down, so the centring comes from
    // leaving the area and not from a release.
    moveTo(centre + Vec2(300, 0)); // out of the area
    frame();
    expectCentred("outside");
}

TEST_F(StickTest, ARelativeStickIsCentredWhereTheTouchBegan) {
    startStick(GTouchStick::Mode::Relative);
    // Measured from the area's centre this point would read 45 degrees at the clamped distance 50,
    // so a centred result shows that the origin moved to the touch.
    const Vec2 begin = centre + Vec2(60, 60);
    press(begin);
    frame();
    expectCentred("the press frame");
    EXPECT_NEAR(glm::distance(stick->getStickOrigin(), Vec2(60, 60)), 0, 1e-3);
    // Taken from the area's centre the pointer would now be at (60, 30), about 63 degrees, and not
    // at 180.
    moveTo(begin + Vec2(0, -30));
    frame();
    EXPECT_NEAR(stick->getAngle(), 180, 1e-3);
    EXPECT_NEAR(stick->getDistance(), 30, 1e-3);
    release();
    frame();
    expectCentred("released");
    EXPECT_EQ(stick->getStickOrigin(), Vec2(0, 0));
}

TEST_F(StickTest, ARelativeStickEnteredFromOutsideCentresOnTheEntry) {
    startStick(GTouchStick::Mode::Relative);
    press(centre + Vec2(300, 0));
    frame();
    const Vec2 entry = centre + Vec2(150, 0);
    moveTo(entry);
    frame();
    expectCentred("the entry frame");
    // From the area's centre this would be (150, 40), about 75 degrees and clamped to 50.
    moveTo(entry + Vec2(0, 40));
    frame();
    EXPECT_NEAR(stick->getAngle(), 0, 1e-3);
    EXPECT_NEAR(stick->getDistance(), 40, 1e-3) << "measured from the entry point, not the area's centre";
}

} // namespace
} // namespace quiz::test
