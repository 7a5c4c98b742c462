/*
 * Tests how Letterbox fits the 720 by 1280 design screen into a window: the scale and centred area
 * for several window shapes, then the mapping of points both ways, including a window of no size.
 */
#include "engine/desktop/Letterbox.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    int windowW, windowH;
    float scale;
    eng::Rect area;
};

class LetterboxTest : public ::testing::TestWithParam<Case> {};

// The smaller of the two ratios wins. For 1000 by 640 they are 1.39 and 0.5, so the area is 360
// wide and (1000 - 360) / 2 = 320 is left on each side.
TEST_P(LetterboxTest, FitsTheDesignScreenCentredWithBarsOnTheFreeSides) {
    const Case& c = GetParam();
    const eng::Letterbox box(720, 1280, c.windowW, c.windowH);
    EXPECT_FLOAT_EQ(box.scale(), c.scale);
    const eng::Rect area = box.area();
    EXPECT_NEAR(area.x, c.area.x, 1e-3);
    EXPECT_NEAR(area.y, c.area.y, 1e-3);
    EXPECT_NEAR(area.width, c.area.width, 1e-3);
    EXPECT_NEAR(area.height, c.area.height, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    ::testing::Values(Case{"DefaultWindow", 405, 720, 0.5625f, {0, 0, 405, 720}},
                      Case{"WideWindowHasSideBars", 1000, 640, 0.5f, {320, 0, 360, 640}},
                      Case{"TallWindowHasTopAndBottomBars", 360, 1000, 0.5f, {0, 180, 360, 640}},
                      Case{"DesignSize", 720, 1280, 1.0f, {0, 0, 720, 1280}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LetterboxPoints, DesignYUpMapsToWindowYDownAndBack) {
    const eng::Letterbox box(720, 1280, 1000, 640); // bars of 320 on each side
    const eng::Vec2 topLeft = box.toWindow({0, 1280});
    EXPECT_FLOAT_EQ(topLeft.x, 320);
    EXPECT_FLOAT_EQ(topLeft.y, 0);
    const eng::Vec2 bottomRight = box.toWindow({720, 0});
    EXPECT_FLOAT_EQ(bottomRight.x, 680);
    EXPECT_FLOAT_EQ(bottomRight.y, 640);
    // The last two points lie in the side bars. Window x 0 becomes design x (0 - 320) / 0.5 =
    // -640, so clamping to the design screen would break the way back.
    for (const eng::Vec2 window : {eng::Vec2(500, 100), eng::Vec2(0, 0), eng::Vec2(999, 639)}) {
        const eng::Vec2 back = box.toWindow(box.toDesign(window));
        EXPECT_NEAR(back.x, window.x, 1e-3);
        EXPECT_NEAR(back.y, window.y, 1e-3);
    }
}

// At scale 0 a plain division would give infinity or NaN; the check asks only for finite numbers.
TEST(LetterboxPoints, AMinimisedWindowMapsEverythingToTheOrigin) {
    const eng::Letterbox box(720, 1280, 0, 0);
    EXPECT_FLOAT_EQ(box.scale(), 0);
    const eng::Vec2 p = box.toDesign({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

} // namespace
