// The interpolation helpers the screens' tilt is made of.
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace {

// Runs a table of inputs through inverseLerp and compares each result within 1e-6. With a = 10, b
// = 0 and v = 2.5 the place is (2.5 - 10) / (0 - 10) = 0.75, so descending ends count too.
TEST(MathTest, InverseLerpIsThePlaceBetweenTheEndsClampedAndZeroForEqualEnds) {
    struct Case {
        const char* name;
        float a, b, v, expected;
    };
    const Case cases[] = {
        {"inside", -1, 0, -0.25f, 0.75f},  {"inside, off zero", -0.5f, 0.5f, 0.1f, 0.6f},
        {"at a", -0.5f, 0.5f, -0.5f, 0},   {"at b", -0.5f, 0.5f, 0.5f, 1},
        {"below a", -1, 0, -3, 0},         {"above b", -1, 0, 2, 1},
        {"a above b", 10, 0, 2.5f, 0.75f}, {"a above b, outside", 10, 0, -1, 1},
        {"a equals b", 3, 3, 3, 0},        {"a equals b, v elsewhere", 3, 3, 7, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(eng::math::inverseLerp(c.a, c.b, c.v), c.expected, 1e-6f) << c.name;
}

} // namespace
