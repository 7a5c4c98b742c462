// The vector helpers' own rules: no NaN from zero vectors, an exact arrival, a fixed tolerance.
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using eng::Vec3;
namespace math = eng::math;

// Each row holds a callable that yields one float, so the loop can check every helper the same
// way: a bool becomes 1 or 0, and a vector is reduced to a component or its length.
TEST(VectorMathTest, HelpersKeepTheEnginesRules) {
    struct Case {
        const char* name;
        std::function<float()> actual;
        float expected;
    };
    const Vec3 zero(0);
    // The gaps straddle the tolerance: 0.9487e-5 squared is about 0.9e-10 and counts as equal,
    // 1.0488e-5 squared is about 1.1e-10 and does not. Moving 1 along (0, 3, 4), whose length is
    // 5, gives z = 4/5 = 0.8. The signedAngle rows fix the range as above -180 up to and including
    // 180: 190 - 360 = -170, while -180 comes back as 180.
    const Case cases[] = {
        {"approximately: squared gap 0.9e-10",
         [] { return math::approximately(Vec3(0), Vec3(0.9487e-5f, 0, 0)); }, 1},
        {"approximately: squared gap 1.1e-10",
         [] { return math::approximately(Vec3(0), Vec3(1.0488e-5f, 0, 0)); }, 0},
        {"moveTowards: a step short of the target",
         [] { return math::moveTowards(Vec3(0), Vec3(0, 3, 4), 1).z; }, 0.8f},
        {"moveTowards: overshoot lands on the target exactly",
         [] {
             // The distance is about 1.3, well under the step of 5. The == needs the target's own
             // components, since a sum of start and scaled direction could be off by a rounding
             // bit.
             const Vec3 target(0.1f, 0.7f, -0.3f);
             return math::moveTowards(Vec3(0.3f, 0.2f, 0.9f), target, 5.0f) == target;
         },
         1},
        {"normalizeOrZero: a unit vector", [] { return glm::length(math::normalizeOrZero(Vec3(3, 4, 0))); },
         1},
        {"normalizeOrZero: zero gives zero", [zero] { return glm::length(math::normalizeOrZero(zero)); }, 0},
        {"normalizeOrZero: 1e-6 gives zero",
         [] { return glm::length(math::normalizeOrZero(Vec3(1e-6f, 0, 0))); }, 0},
        {"angle: zero vector", [zero] { return math::angle(zero, Vec3(1, 0, 0)); }, 0},
        {"angle: both zero", [zero] { return math::angle(zero, zero); }, 0},
        {"angle: right angle", [] { return math::angle(Vec3(2, 0, 0), Vec3(0, 0, 5)); }, 90},
        {"angle: opposite", [] { return math::angle(Vec3(0.3f, 0.1f, 0.2f), Vec3(-0.3f, -0.1f, -0.2f)); },
         180},
        {"angle: the same, long", [] { return math::angle(Vec3(1e3f, 1e3f, 1e3f), Vec3(1e3f, 1e3f, 1e3f)); },
         0},
        {"signedAngle: 180", [] { return math::signedAngle(180); }, 180},
        {"signedAngle: 190", [] { return math::signedAngle(190); }, -170},
        {"signedAngle: -190", [] { return math::signedAngle(-190); }, 170},
        {"signedAngle: 540", [] { return math::signedAngle(540); }, 180},
        {"signedAngle: -180", [] { return math::signedAngle(-180); }, 180},
    };
    for (const Case& c : cases) {
        const float v = c.actual();
        // EXPECT_NEAR fails on NaN too; this line makes the cause plain in the output.
        EXPECT_FALSE(std::isnan(v)) << c.name;
        EXPECT_NEAR(v, c.expected, 1e-3f) << c.name;
    }
}

class SetForwardTest : public quiz::test::EngineFixture {};

TEST_F(SetForwardTest, ForwardFollowsTheDirectionAndUpLeansUp) {
    eng::Object* o = e().createObject("Mover");
    // One object serves all directions, so each call starts from the rotation the previous one
    // left. The list mixes lengths other than 1 with vertical and almost vertical directions.
    for (const Vec3 dir :
         {Vec3(1, 0, 0), Vec3(0, 0, -3), Vec3(1, 2, 3), Vec3(0, 1, 0), Vec3(0, -2, 0.001f)}) {
        o->transform().setForward(dir);
        const Vec3 f = o->transform().forward();
        const Vec3 want = glm::normalize(dir);
        EXPECT_NEAR(glm::length(f - want), 0, 1e-5f) << dir.x << "," << dir.y << "," << dir.z;
        // Near the vertical, up lies almost flat and its y is close to 0, so its sign says
        // nothing. (1, 2, 3) has y = 0.53 and is checked; (0, -2, 0.001) is skipped.
        if (std::abs(want.y) < 0.99f) {
            EXPECT_GT(o->transform().up().y, 0) << dir.x << "," << dir.y << "," << dir.z;
        }
    }
    // Left over from the last direction in the loop, and compared exactly, without a tolerance.
    const eng::Quat before = o->transform().rotation();
    o->transform().setForward(Vec3(0));
    EXPECT_EQ(o->transform().rotation(), before); // a zero direction changes nothing
}

} // namespace
