// Clocks, input snapshot and the random generator.
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace {

// The fixture supplies the engine behind e(), and frame and frames step it by a given number of
// seconds. The static eng::Time calls read whichever engine is current.
class TimeRandomTest : public quiz::test::EngineFixture {};

struct FixedCounter : eng::Component {
    ENG_COMPONENT(FixedCounter, eng::Component)
public:
    int n = 0;

protected:
    // Counts fixed steps rather than frames, so n shows how many steps a frame of a given length
    // was split into.
    void fixedUpdate() override { ++n; }
};

TEST_F(TimeRandomTest, TimeScaleZeroStopsGameTimeButNotRealTime) {
    frames(10, 0.1f);
    eng::Time::setTimeScale(0);
    // Ten more frames at scale zero: real time goes from 1.0 to 2.0 while game time stays at 1.0.
    frames(10, 0.1f);
    EXPECT_NEAR(eng::Time::time(), 1.0, 1e-6);
    EXPECT_NEAR(eng::Time::realtimeSinceStartup(), 2.0, 1e-6);
    EXPECT_EQ(eng::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), 0.1f);
    // The wall clock starts from a fixed instant and follows unscaled time, so 20 frames of 0.1 s
    // move it by 2000 ms although half of them ran at scale zero.
    const auto start = eng::Clock::WallTime(std::chrono::seconds(1772413200));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(eng::Time::utcNow() - start).count(),
              2000);
}

TEST_F(TimeRandomTest, FixedStepsRunAtFiftyHertzOnTheScaledClock) {
    auto* c = e().createObject("c")->addComponent<FixedCounter>();
    frame(0); // start
    frames(60, 1.0f / 60.0f);
    // 60 frames of 1/60 s make one second, which is 50 steps of 0.02 s. The tolerance of one
    // allows for rounding in the summed frame times around the last step.
    EXPECT_NEAR(c->n, 50, 1);
}

TEST_F(TimeRandomTest, LongFrameKeepsItsFixedStepRemainder) {
    auto* c = e().createObject("c")->addComponent<FixedCounter>();
    frame(0);
    frame(1.015f); // exactly the 50 steps a frame may run, with 0.015 left over
    EXPECT_EQ(c->n, 50);
    // The 0.015 left over plus 0.01 makes 0.025, enough for one more step. Had the remainder been
    // lost, 0.01 alone would run none.
    frame(0.01f);
    EXPECT_EQ(c->n, 51);
    frame(3.0f); // 150 due: 50 run, the rest is dropped
    // A frame of no length would still run steps that had been carried over. The count stays at 51
    // + 50 = 101, so the surplus was dropped and not postponed.
    frame(0.0f);
    EXPECT_EQ(c->n, 101);
}

TEST_F(TimeRandomTest, UnusableFrameTimesAndScalesAreClampedWithALogLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float dt, scale;
        // Game time added by the first frame, after clamping. A huge frame counts as 3600 s, and a
        // huge scale gives 0.5 * 100 = 50.
        float wantDelta; // scaled
        const char* line;
    };
    const Case cases[] = {
        {"NaN frame", nan, 1, 0, "Frame time"},         {"negative frame", -1, 1, 0, "Frame time"},
        {"infinite frame", inf, 1, 3600, "Frame time"}, {"huge frame", 1e30f, 1, 3600, "Frame time"},
        {"NaN scale", 0.5f, nan, 0, "Time scale"},      {"negative scale", 0.5f, -2, 0, "Time scale"},
        {"huge scale", 0.5f, 1e30f, 50, "Time scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, so a log line or clock value from an earlier case cannot
        // satisfy this one.
        eng::Engine engine(quiz::test::headlessConfig());
        engine.clock().timeScale = c.scale;
        engine.step(c.dt);
        // An ordinary second frame shows that the bad value left nothing behind in the clock. The
        // scale is read back after clamping: the huge one gives 50 + 0.25 * 100 = 75, the NaN one
        // adds 0.
        engine.step(0.25f);
        EXPECT_FLOAT_EQ(engine.clock().deltaTime, 0.25f * engine.clock().timeScale);
        EXPECT_NEAR(engine.clock().time, c.wantDelta + 0.25 * engine.clock().timeScale, 1e-3);
        EXPECT_TRUE(std::isfinite(engine.clock().realtimeSinceStartup));
        EXPECT_TRUE(engine.log().contains(c.line));
    }
}

TEST_F(TimeRandomTest, SteppingAnOlderEngineRunsItAgainstItsOwnClockAndReferences) {
    struct Reader : eng::Component {
        ENG_COMPONENT(Reader, eng::Component)
    public:
        // No frame produces a negative delta here, so a value of -1 after the steps would mean
        // that update did not run.
        float seenDelta = -1;
        bool sawSelf = false;

    protected:
        void update() override {
            seenDelta = eng::Time::deltaTime();
            sawSelf = static_cast<bool>(eng::Ref<Reader>(this));
        }
    };
    auto* older = e().createObject("r")->addComponent<Reader>();
    // Constructing an engine makes it the current one. Stepping the older engine must switch the
    // current engine for the length of the step and then put this one back.
    eng::Engine newer(quiz::test::headlessConfig());
    e().step(0.1f); // start
    e().step(0.1f);
    EXPECT_FLOAT_EQ(older->seenDelta, 0.1f);
    EXPECT_TRUE(older->sawSelf);
    EXPECT_EQ(eng::Engine::currentOrNull(), &newer); // and the newer one is current again
}

TEST_F(TimeRandomTest, DrawRanges) {
    eng::Random r(7);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so the possible values are 3, 4 and 5, and
        // 2000 draws must show all three.
        const int v = r.range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(r.range(5, 5), 5);
    // An empty or reversed range returns its first argument instead of failing.
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(-3, -2), -3);
    // Each starts at the opposite end of the range, so the draws pull them apart.
    float lo = 1, hi = 0;
    for (int i = 0; i < 20000; ++i) {
        const float f = r.range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        lo = std::min(lo, f);
        hi = std::max(hi, f);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    // A span wider than the largest float stays a number inside the range.
    const float most = std::numeric_limits<float>::max();
    for (int i = 0; i < 100; ++i) {
        // In float, most - (-most) overflows to infinity, so a plain low + t * (high - low) would
        // give infinity or NaN. A NaN fails both comparisons below.
        const float f = r.range(-most, most);
        ASSERT_GE(f, -most);
        ASSERT_LE(f, most);
    }
    // Seeded: the same seed gives the same sequence.
    eng::Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST_F(TimeRandomTest, TouchPhasesAcrossFrames) {
    eng::Input& in = e().input();
    in.touchDown(3, {10, 20});
    in.touchUp(3); // queued: goes up in the next frame, after Began was seen
    frame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.touch(0).phase, eng::TouchPhase::Began);
    EXPECT_EQ(in.touch(0).fingerId, 3);
    frame();
    EXPECT_EQ(in.touch(0).phase, eng::TouchPhase::Ended);
    // An ended touch is reported for one frame and then leaves the list.
    frame();
    EXPECT_EQ(in.touchCount(), 0);

    in.touchDown(1, {0, 0});
    frame();
    // With no new event, a touch that has begun turns stationary in the next frame.
    frame();
    EXPECT_EQ(in.touch(0).phase, eng::TouchPhase::Stationary);
    in.touchMove(1, {5, 0});
    frame();
    EXPECT_EQ(in.touch(0).phase, eng::TouchPhase::Moved);
    EXPECT_EQ(in.touch(0).deltaPosition, eng::Vec2(5, 0));
    // The moved phase lasts for the frame that took the move. Without another one the touch is
    // stationary again.
    frame();
    EXPECT_EQ(in.touch(0).phase, eng::TouchPhase::Stationary);
}

TEST_F(TimeRandomTest, MouseButtonsAndEscape) {
    eng::Input& in = e().input();
    in.mouseMove({100, 200});
    in.mouseDown(0);
    in.mouseMove({150, 200}); // after the press: next frame
    in.mouseUp(0);
    // Escape also waits behind the press, so it shows up in the second frame together with the
    // release.
    in.pressEscape();
    frame();
    EXPECT_TRUE(in.mouseButtonDown(0));
    EXPECT_TRUE(in.mouseButton(0));
    EXPECT_EQ(in.mousePosition(), eng::Vec2(100, 200));
    EXPECT_FALSE(in.escapeDown());
    frame();
    EXPECT_FALSE(in.mouseButtonDown(0));
    EXPECT_EQ(in.mousePosition(), eng::Vec2(150, 200));
    EXPECT_TRUE(in.mouseButtonUp(0));
    EXPECT_TRUE(in.escapeDown());
    // The down and up flags hold for one frame, so a third frame without events clears them.
    frame();
    EXPECT_FALSE(in.mouseButtonUp(0));
    EXPECT_FALSE(in.escapeDown());
}

TEST_F(TimeRandomTest, TextResourcesStayInsideTheAssetsFolder) {
    // A path that climbs out of the folder, an absolute path and a name that matches nothing all
    // give null, so a caller needs one check for the three.
    EXPECT_EQ(e().resources().loadText("../CMakeLists.txt"), nullptr);
    EXPECT_EQ(e().resources().loadText("/etc/passwd"), nullptr);
    EXPECT_EQ(e().resources().loadText("NoSuchThing"), nullptr);
}

} // namespace
