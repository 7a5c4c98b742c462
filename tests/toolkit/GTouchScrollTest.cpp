// The touch scroller: drags, slides with friction, the rubber band and spring at the edges or a
// hard stop, two fingers that do not scroll, pinch and wheel zoom with their limits, the drag
// minimum, the targets it places and its pool of gesture points.
#include "toolkit/GTouchScroll.h"

#include "tests/toolkit/TouchScene.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

namespace quiz::test {
namespace {

using eng::PlatformKind;
using eng::Vec2;
using eng::Vec3;

// A 200 x 200 area at the origin over content 1000 high whose top is on the area's top at anchor 0:
// the content spans [anchor - 900, anchor + 100], so the anchor can go from 0 to 800.
class ScrollTest : public TouchScene {
protected:
    // The content's centre is at -400 and its half height is 500, which gives the span from -900
    // to 100. The lower end meets the area's bottom at -100 once the anchor has moved by 800.
    void startScroller(PlatformKind platform = PlatformKind::Other) {
        start(platform);
        scroller = area<GTouchScroll>("Scroller", {0, 0}, {200, 200});
        scroller->scrollSize = {200, 1000};
        scroller->scrollOrigin = {0, -400};
        scroller->scrollAxisY = true;
        settle();
    }
    float anchor() const { return scroller->getAnchorPointY(); }
    // Drags by `step` a frame for `steps` frames and holds still one frame, still pressed.
    void dragAndHold(Vec2 from, Vec2 step, int steps) {
        press(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            moveTo(from + step * static_cast<float>(i));
            frame();
        }
        // A frame without movement makes the last movement zero, so a later release starts no
        // slide and the spring can be measured alone.
        frame();
    }
    // The anchor after each of n frames.
    std::vector<float> trace(int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            frame();
            out.push_back(anchor());
        }
        return out;
    }

    GTouchScroll* scroller = nullptr;
};

// Each slide step is 0.95 of the one before: 10, 9.5, 9.025, 8.574. The whole series sums to 10 /
// 0.05 = 200 on top of the 30 dragged. The tolerance of 0.5 leaves room for a slide that is cut
// off once it has become very small.
TEST_F(ScrollTest, AFlickSlidesOnWithTheLastMovementAndDecaysFivePercentPerFrame) {
    startScroller();
    press({0, 0});
    frame();
    for (int i = 1; i <= 3; ++i) {
        moveTo({0, 10.0f * static_cast<float>(i)});
        frame();
    }
    EXPECT_NEAR(anchor(), 30, 1e-3) << "the content follows the finger";
    release();
    frame();
    EXPECT_NEAR(anchor(), 40, 1e-3) << "the release frame slides by the last movement";
    const std::vector<float> after = trace(3);
    EXPECT_NEAR(after[0] - 40, 9.5, 1e-2);
    EXPECT_NEAR(after[1] - after[0], 9.025, 1e-2);
    EXPECT_NEAR(after[2] - after[1], 8.574, 1e-2);
    frames(400);
    EXPECT_NEAR(anchor(), 30 + 10 / 0.05, 0.5) << "the slide adds up to movement / friction";
    EXPECT_EQ(scroller->getGesturePointCount(), 0) << "the slide ended and freed its point";
    EXPECT_EQ(scroller->getDefaultIDCatch(), -1);
}

// A slide that decays geometrically must still end, whatever the friction: else its point never
// returns to the pool and, after ten flicks, nothing can scroll any more.
TEST_F(ScrollTest, EverySlideEndsAndGivesItsPointBack) {
    // The extremes matter most: with friction 0 the slide does not slow down by itself, and with 1
    // nothing of it is left after one step. At 8 a frame the undamped slide still meets the edge
    // at 800 well within the 600 frames.
    for (const float friction : {0.05f, 0.5f, 0.0f, 1.0f}) {
        startScroller();
        scroller->scrollFriction = friction;
        // Twelve flicks are more than the pool has points, so even one lost point per flick would
        // use it up.
        for (int flick = 0; flick < 12; ++flick) {
            // Back to the middle of the range, so that every flick has room to slide before it
            // meets an edge.
            scroller->setAnchorPointY(400);
            swipe({0, -50}, {0, 8}, 3);
            frames(600);
            ASSERT_EQ(scroller->getGesturePointCount(), 0) << "friction " << friction << ", flick " << flick;
        }
        const float before = anchor();
        swipe({0, -50}, {0, 8}, 3);
        EXPECT_GT(anchor(), before) << "friction " << friction << ": still scrolls";
        EXPECT_FALSE(e().log().contains("gesture point > 10"));
    }
}

// The first step of -30 counts in full because no gap exists yet. The next two count at 0.33,
// which gives -30 - 2 * 9.9 = -49.8. After the release each frame keeps 0.8 of that: -39.84, then
// about -31.87.
TEST_F(ScrollTest, PastAnEdgeTheDragGoesAtAThirdAndSpringsBackAfterRelease) {
    startScroller();
    dragAndHold({0, 0}, {0, -30}, 3);
    // The first frame starts without a gap; then the rubber band.
    EXPECT_NEAR(anchor(), -30 - 2 * 30 * 0.33f, 1e-3);
    const float held = anchor();
    frames(3);
    EXPECT_NEAR(anchor(), held, 1e-4) << "no spring while held";
    release();
    const std::vector<float> back = trace(4);
    EXPECT_NEAR(back[0], held * 0.8f, 1e-3) << "20 % of the distance per 1/60 s";
    EXPECT_NEAR(back[1], held * 0.64f, 1e-3);
    EXPECT_NEAR(back[2], held * 0.512f, 1e-3);
    frames(300);
    // Compared exactly on purpose: multiplying by 0.8 alone would leave a tiny remainder after 300
    // frames, so the spring has to finish on the edge itself.
    EXPECT_EQ(anchor(), 0) << "back on the edge";
}

// From 790 one slide step of 30 reaches 820, beyond the limit of 800. The slide must stop there
// and leave the rest to the spring, which brings the anchor back to exactly 800.
TEST_F(ScrollTest, ASlideThatReachesAnEdgeGoesNoFurther) {
    startScroller();
    scroller->setAnchorPointY(700);
    swipe({0, -60}, {0, 30}, 3); // 790 when released, then a slide of 30 a frame
    float furthest = anchor();
    for (const float a : trace(200)) furthest = std::max(furthest, a);
    EXPECT_LE(furthest, 820 + 1e-3) << "only the step that crossed the edge";
    EXPECT_EQ(anchor(), 800);
}

// Checked after every frame and without a tolerance, since a gap shown for a single frame would
// already be wrong. The second half would reach 750 + 3 * 40 = 870 if the drag were not clamped.
TEST_F(ScrollTest, WithoutSpringsTheContentNeverShowsAGap) {
    startScroller();
    scroller->scrollSpringAction = false;
    press({0, 0});
    frame();
    for (int i = 1; i <= 4; ++i) {
        moveTo({0, -25.0f * static_cast<float>(i)});
        frame();
        EXPECT_EQ(anchor(), 0) << "frame " << i;
    }
    release();
    frame();
    scroller->setAnchorPointY(750);
    swipe({0, -60}, {0, 40}, 3);
    for (const float a : trace(60)) ASSERT_LE(a, 800);
    EXPECT_EQ(anchor(), 800);
}

// Content and area are both 200 in size, so the range of the anchor is 200 - 200 = 0. Both axes
// are switched on so that the diagonal swipe tests each of them.
TEST_F(ScrollTest, ContentNoLargerThanTheAreaNeverMoves) {
    startScroller();
    scroller->scrollAxisX = true;
    scroller->scrollSize = {200, 200};
    scroller->scrollOrigin = {0, 0};
    swipe({0, 0}, {15, 15}, 4);
    frames(30);
    EXPECT_EQ(scroller->getAnchorPointX(), 0);
    EXPECT_EQ(anchor(), 0);
}

// Both fingers move up together by 100 units, a movement that would scroll if either finger
// counted as a drag.
TEST_F(ScrollTest, TwoFingersInsideDoNotScroll) {
    startScroller(PlatformKind::Android);
    scroller->setAnchorPointY(400);
    press({-20, 0}, 0);
    press({20, 0}, 1);
    frame();
    for (int i = 1; i <= 5; ++i) {
        moveTo({-20, 20.0f * static_cast<float>(i)}, 0);
        moveTo({20, 20.0f * static_cast<float>(i)}, 1);
        frame();
    }
    EXPECT_EQ(anchor(), 400);
    EXPECT_EQ(scroller->getAnchorScale(), 1) << "zoom is off";
}

// The four moves of 10 are below the minimum both singly and together, and the move of 130 is
// above it by itself. The anchor then stands at 130 and not 170, so the movement held back earlier
// is dropped rather than made up.
TEST_F(ScrollTest, TheDragMinimumHoldsBackSmallMovesUntilOneIsPassed) {
    startScroller();
    scroller->scrollMinCM = 1; // 126 px at 320 dpi on this screen
    press({0, -90});
    frame();
    float y = -90;
    for (int i = 0; i < 4; ++i) {
        moveTo({0, y += 10});
        frame();
    }
    EXPECT_EQ(anchor(), 0) << "moves of 0.08 cm";
    moveTo({0, y += 130});
    frame();
    EXPECT_NEAR(anchor(), 130, 1e-3);
    moveTo({0, y += 10});
    frame();
    EXPECT_NEAR(anchor(), 140, 1e-3) << "past the minimum, small moves count";
}

// The two counts differ on purpose: the pointer count includes every finger on the area, while
// gesture points stop at the pool size. Releasing the untracked finger along with the others must
// still leave no point in use.
TEST_F(ScrollTest, AnEleventhPointerIsLoggedAndNotTracked) {
    startScroller(PlatformKind::Android);
    for (int finger = 0; finger < 11; ++finger) press({-50 + 10.0f * static_cast<float>(finger), 0}, finger);
    frames(2);
    EXPECT_EQ(scroller->getPointerCount(), 11);
    EXPECT_EQ(scroller->getGesturePointCount(), GTouchScroll::kPoolSize);
    EXPECT_TRUE(e().log().contains(
        "GTouchGesture.getGesturePoint(): gesture point > 10, this should not be happened!!"));
    for (int finger = 0; finger < 11; ++finger) release(finger);
    frames(60);
    EXPECT_EQ(scroller->getGesturePointCount(), 0);
}

// Each target moves from its own starting place by anchor times rate, here downward because the
// axis is reversed: 10 - 300 = -290 and 0 - 150 = -150. The other coordinates stay as they were.
// No frame runs in between, so setAnchorPointY places the targets itself.
TEST_F(ScrollTest, TargetsFollowTheAnchorByTheirRateAndDirection) {
    startScroller();
    eng::Object* near = e().createObject("Near");
    eng::Object* far = e().createObject("Far");
    near->transform().setLocalPosition({5, 10, 0});
    far->transform().setLocalPosition({0, 0, 3});
    scroller->scrollTargets = {{near, 1}, {far, 0.5f}};
    scroller->scrollReverseY = true;
    scroller->setAnchorPointY(300);
    EXPECT_NEAR(glm::distance(near->transform().localPosition(), Vec3(5, -290, 0)), 0, 1e-3);
    EXPECT_NEAR(glm::distance(far->transform().localPosition(), Vec3(0, -150, 3)), 0, 1e-3);
    scroller->setAnchorPointY(5000);
    EXPECT_NEAR(near->transform().localPosition().y, 10 - 800, 1e-3) << "clamped into the limits";
}

// ---- zoom ----

class ZoomTest : public ScrollTest {
protected:
    void startZoom(PlatformKind platform) {
        startScroller(platform);
        scroller->usePinchZoom = true;
        scroller->zoomSpeed = 0.125f;
    }
};

// The step that starts exactly at 1.5 is still a full 0.125 and leads to 1.625. Only from there is
// it halved to 0.0625, giving 1.6875 and 1.75.
TEST_F(ZoomTest, SpreadingTwoFingersZoomsInAndTheLimitResistsThenSpringsBack) {
    startZoom(PlatformKind::Android);
    scroller->setAnchorPointY(400);
    press({-20, 0}, 0);
    press({20, 0}, 1);
    frame();
    std::vector<float> scales;
    for (int i = 1; i <= 7; ++i) {
        moveTo({-20.0f - static_cast<float>(i), 0}, 0);
        moveTo({20.0f + static_cast<float>(i), 0}, 1);
        frame();
        scales.push_back(scroller->getAnchorScale());
    }
    // Half the sum of the movements (1 + 1) times the speed, halved once past 1.5.
    const std::vector<float> expected{1.125f, 1.25f, 1.375f, 1.5f, 1.625f, 1.6875f, 1.75f};
    EXPECT_THAT(scales, ::testing::Pointwise(::testing::FloatNear(1e-4f), expected));
    EXPECT_EQ(anchor(), 400) << "no scrolling while zooming";
    release(0);
    release(1);
    frames(2);
    const float a = scroller->getAnchorScale();
    frame();
    EXPECT_NEAR(a - scroller->getAnchorScale(), 0.125f / 60, 1e-4) << "zoomSpeed per second";
    // The way back from 1.75 to 1.5 is 0.25, which at 0.125 per second takes two seconds or 120
    // frames. With the three frames already run this is just enough.
    frames(120);
    EXPECT_EQ(scroller->getAnchorScale(), 1.5f);
}

// Four notches take the scale from 1 to 0.5. With the spring the fifth is still a full step, to
// 0.375, and the last three are halved, ending at 0.1875; without it the scale stops at 0.5.
TEST_F(ZoomTest, TheWheelZoomsOutAndHardLimitsClamp) {
    const struct {
        bool spring;
        float lowest;
    } cases[] = {{false, 0.5f}, {true, 0.1875f}}; // past 0.5 each notch is halved
    for (const auto& c : cases) {
        startZoom(PlatformKind::Other);
        scroller->zoomSpringAction = c.spring;
        scroller->zoomSpeed = 2.5f; // 0.125 a notch
        // The lowest value is followed frame by frame, because with the spring the scale returns
        // to 0.5 afterwards and the final value alone would look the same in both cases.
        float lowest = 1;
        for (int i = 0; i < 8; ++i) {
            e().input().scroll(1);
            frame();
            lowest = std::min(lowest, scroller->getAnchorScale());
        }
        EXPECT_EQ(lowest, c.lowest) << "spring " << c.spring;
        frames(200);
        EXPECT_EQ(scroller->getAnchorScale(), 0.5f) << "spring " << c.spring;
    }
}

// A point x goes to c + (x - c) * s around a centre c. With c = 50 the target at 50 stays put, and
// the one at 0 moves to 50 - 50 * s, which is -50 * (s - 1).
TEST_F(ZoomTest, ThePointUnderTheZoomCentreStaysInPlace) {
    startZoom(PlatformKind::Other);
    eng::Object* under = e().createObject("UnderCentre");
    eng::Object* atOrigin = e().createObject("AtOrigin");
    under->transform().setLocalPosition({50, 0, 0});
    scroller->scrollTargets = {{under, 1}, {atOrigin, 1}};
    scroller->alignRange();
    moveTo({50, 0});
    for (int i = 0; i < 3; ++i) {
        e().input().scroll(-1);
        frame();
    }
    const float s = scroller->getAnchorScale();
    // Without this check a wheel that did nothing would pass the rest, since at a scale of 1 both
    // targets stay where they are.
    EXPECT_GT(s, 1);
    EXPECT_NEAR(under->transform().localPosition().x, 50, 1e-3);
    EXPECT_NEAR(atOrigin->transform().localPosition().x, -50 * (s - 1), 1e-3);
    EXPECT_NEAR(under->transform().localScale().x, s, 1e-5);
}

} // namespace
} // namespace quiz::test
