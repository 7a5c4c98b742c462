#include "engine/desktop/FramePacer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A clock the test moves, and the waits the pacer asks for (which move it too).
struct FakeClock {
    double now = 100;
    std::vector<double> sleeps;

    eng::FramePacer pacer() {
        return eng::FramePacer(
            60, [this] { return now; },
            [this](double s) {
                sleeps.push_back(s);
                now += s;
            });
    }
};

TEST(FramePacer, StepsWithTheRealTimeBetweenFramesAndWaitsOutTheRestOfEachFrame) {
    FakeClock clock;
    eng::FramePacer pacer = clock.pacer();
    EXPECT_NEAR(pacer.beginFrame(), 1.0 / 60, 1e-6); // the first frame has no previous one
    clock.now += 0.004;                              // the frame's work
    pacer.waitForNextFrame();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 1.0 / 60 - 0.004, 1e-6);
    EXPECT_NEAR(pacer.beginFrame(), 1.0 / 60, 1e-6);
    clock.now += 0.030; // a slow frame: no wait, and the next step is as long as it was
    pacer.waitForNextFrame();
    EXPECT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(pacer.beginFrame(), 0.030, 1e-6);
}

TEST(FramePacer, AStallGivesOneLimitedStepAndNoBurstOfFrames) {
    FakeClock clock;
    eng::FramePacer pacer = clock.pacer();
    pacer.beginFrame();
    clock.now += 2.5; // the window was dragged
    EXPECT_FLOAT_EQ(pacer.beginFrame(), static_cast<float>(eng::FramePacer::kMaxStep));
    clock.now += 0.002;
    pacer.waitForNextFrame();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_NEAR(clock.sleeps[0], 1.0 / 60 - 0.002, 1e-6); // paced afresh, not hurrying to catch up
}

TEST(FramePacer, AClockThatGoesBackGivesNoNegativeStep) {
    FakeClock clock;
    eng::FramePacer pacer = clock.pacer();
    pacer.beginFrame();
    clock.now -= 1;
    EXPECT_GE(pacer.beginFrame(), 0.0f);
}

} // namespace
