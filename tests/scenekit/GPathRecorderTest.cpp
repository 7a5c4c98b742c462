// The path recorder: one point a frame at the set spacing, angles the shorter way round, and the
// queries by length along the path that ends at the object's current position.
#include "scenekit/GPathRecorder.h"

#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Vec3;

// Drives the recorder by moving its object and running one frame per move, then reads the point
// and angle lists or asks for a place on the path. Recording starts with a point where the object
// stands; later points are laid one spacing further towards the object, so the list lags behind a
// fast one. The queries measure along the recorded points and then along the last leg to the
// object itself, which is why the end of the path can lie beyond the last point.
class PathRecorderTest : public EngineFixture {
protected:
    void SetUp() override {
        // The override hides the base version, so it is called by hand before the engine is used.
        EngineFixture::SetUp();
        o = e().createObject("Runner");
        recorder = o->addComponent<GPathRecorder>();
        frame();
    }
    // The position is set before the frame, so that frame's recording sees it; one call adds at
    // most one point.
    void moveTo(Vec3 p) {
        o->transform().setPosition(p);
        frame();
    }
    static void expectNear(Vec3 got, Vec3 want) {
        EXPECT_NEAR(got.x, want.x, 1e-4);
        EXPECT_NEAR(got.y, want.y, 1e-4);
        EXPECT_NEAR(got.z, want.z, 1e-4);
    }
    eng::Object* o = nullptr;
    GPathRecorder* recorder = nullptr;
};

// The spacing is the default of 0.1. The jump to 0.35 gives points at 0.1, 0.2 and 0.3 over three
// frames, and the 0.05 left over is too short for another.
TEST_F(PathRecorderTest, AFastObjectGetsOnePointAFrame) {
    recorder->startRecordPath();
    moveTo({0.35f, 0, 0});
    ASSERT_EQ(recorder->pathPointList.size(), 2u);
    expectNear(recorder->pathPointList[1], {0.1f, 0, 0});
    frame();
    frame();
    ASSERT_EQ(recorder->pathPointList.size(), 4u);
    expectNear(recorder->pathPointList[3], {0.3f, 0, 0});
    frame();
    EXPECT_EQ(recorder->pathPointList.size(), 4u) << "the gap is 0.05";
    EXPECT_EQ(recorder->pathAngleList.size(), recorder->pathPointList.size());
}

TEST_F(PathRecorderTest, NothingIsRecordedWithoutASpacing) {
    recorder->pathAccuracyLength = 0;
    recorder->startRecordPath();
    moveTo({1, 0, 0});
    // Just the starting point: with a spacing of 0 the move of 1 adds none.
    EXPECT_EQ(recorder->pathPointList.size(), 1u);
    recorder->endRecordAndClearPath();
    EXPECT_FALSE(recorder->isRecordPath);
    EXPECT_TRUE(recorder->pathPointList.empty());
    EXPECT_TRUE(recorder->pathAngleList.empty());
}

// From 350 to 10 is 20 degrees through 360; a plain average would give 180 at the middle point
// instead of 0.
TEST_F(PathRecorderTest, AnglesGoTheShorterWayRound) {
    o->transform().setEulerAngles({0, 350, 0});
    recorder->startRecordPath();
    o->transform().setEulerAngles({0, 10, 0});
    moveTo({0.2f, 0, 0}); // half-way: the point at 0.1 has the angle half-way round
    ASSERT_EQ(recorder->pathAngleList.size(), 2u);
    EXPECT_NEAR(eng::math::signedAngle(recorder->pathAngleList[1].y), 0, 1e-3);
    // The path is 0.2 long, so 0.25 is 0.05 along it, half-way between the start at -10 and the
    // point at 0: -5.
    EXPECT_NEAR(eng::math::signedAngle(recorder->getLerpAngle(0.25f).y), -5, 1e-3);
    EXPECT_NEAR(eng::math::wrap360(recorder->getLerpAngle(1).y), 10, 1e-3) << "the end is the current angles";
}

struct LerpCase {
    float t;
    Vec3 want;
};

// The fixture already derives from gtest's Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LerpPoint : public PathRecorderTest, public ::testing::WithParamInterface<LerpCase> {};

// Recorded 0, 0.1 along x, then the object stands at (0.1, 0.05): a path 0.15 long.
TEST_P(LerpPoint, WalksThePathByLength) {
    recorder->startRecordPath();
    moveTo({0.1f, 0, 0});
    // This leg of 0.05 is below the spacing, so it adds no point and exists just as the stretch
    // from the last point to the object.
    moveTo({0.1f, 0.05f, 0});
    ASSERT_EQ(recorder->pathPointList.size(), 2u);
    expectNear(recorder->getLerpPoint(GetParam().t), GetParam().want);
}

// One third of 0.15 is 0.05, on the first leg; five sixths is 0.125, which is 0.025 up the second.
// Values below 0 and above 1 are held to the ends.
INSTANTIATE_TEST_SUITE_P(Path, LerpPoint,
                         ::testing::Values(LerpCase{1, {0.1f, 0.05f, 0}}, LerpCase{0, {0, 0, 0}},
                                           LerpCase{-2, {0, 0, 0}}, LerpCase{2, {0.1f, 0.05f, 0}},
                                           LerpCase{1.0f / 3, {0.05f, 0, 0}},
                                           LerpCase{5.0f / 6, {0.1f, 0.025f, 0}}));

// Starts at x = 1, so a distance mistaken for a position would show. Negative distances give the
// start and those past 0.15 give the object's position.
TEST_F(PathRecorderTest, MoveTowardsWalksByDistance) {
    o->transform().setPosition({1, 0, 0});
    recorder->startRecordPath();
    moveTo({1.1f, 0, 0});
    moveTo({1.1f, 0.05f, 0});
    expectNear(recorder->getMoveTowardsPoint(0.05f), {1.05f, 0, 0});
    expectNear(recorder->getMoveTowardsPoint(-1), {1, 0, 0});
    expectNear(recorder->getMoveTowardsPoint(9), {1.1f, 0.05f, 0});
}

// The object is moved and turned first, so an answer taken from its current state would not pass
// for zero.
TEST_F(PathRecorderTest, AnEmptyRecordAnswersTheZeroVector) {
    o->transform().setPosition({3, 4, 5});
    o->transform().setEulerAngles({0, 90, 0});
    EXPECT_EQ(recorder->getLerpPoint(0.5f), Vec3(0));
    EXPECT_EQ(recorder->getMoveTowardsPoint(1), Vec3(0));
    EXPECT_EQ(recorder->getLerpAngle(0.5f), Vec3(0));
    EXPECT_EQ(recorder->getMoveTowardsAngle(1), Vec3(0));
}

} // namespace
} // namespace quiz::test
