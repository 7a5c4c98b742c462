/*
 * Checks the polygon FillShape::of cuts out of a sprite's quad for a fill direction, an amount and
 * an inversion. Shapes are compared by area and bounding box, not point by point, so the starting
 * corner and the winding are free to change. A table of cases runs on the unit square, and
 * separate tests cover amounts that show nothing and a quad that is scaled and turned.
 */
#include "engine/desktop/FillShape.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using D = ui::Sprite::FillDirection;

// Shoelace formula: the cross products of neighbouring points, the last wrapping to the first, add
// up to twice the signed area. kUnit runs clockwise and sums to -2, which fabs and the half turn
// into 1.
float area(const std::vector<eng::Vec2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const eng::Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// Needs at least one point: at(0) throws on an empty shape.
eng::Rect bounds(const std::vector<eng::Vec2>& p) {
    eng::Vec2 lo = p.at(0), hi = p.at(0);
    for (const eng::Vec2 q : p) lo = glm::min(lo, q), hi = glm::max(hi, q);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Area and box are both needed: the Radial90 half is a triangle whose box is the whole square, and
// only its area of 0.5 tells it from a full fill.
struct Case {
    const char* name;
    D direction;
    float amount;
    bool invert;
    float area;    // of the unit square
    eng::Rect box; // the part of the unit square it reaches
};

class FillShapeTest : public ::testing::TestWithParam<Case> {};

// Corners go bottom left, top left, top right, bottom right, with y up. The fill directions follow
// this order, not the position on screen.
const eng::FillShape::Quad kUnit{eng::Vec2(0, 0), eng::Vec2(0, 1), eng::Vec2(1, 1), eng::Vec2(1, 0)};

TEST_P(FillShapeTest, ShowsTheFilledPartOfTheSprite) {
    const Case& c = GetParam();
    const auto shape = eng::FillShape::of(kUnit, c.direction, c.amount, c.invert);
    // Stops the case here on an empty shape, before bounds would throw.
    ASSERT_GE(shape.size(), 3u);
    EXPECT_NEAR(area(shape), c.area, 1e-4);
    const eng::Rect b = bounds(shape);
    EXPECT_NEAR(b.x, c.box.x, 1e-4);
    EXPECT_NEAR(b.y, c.box.y, 1e-4);
    EXPECT_NEAR(b.width, c.box.width, 1e-4);
    EXPECT_NEAR(b.height, c.box.height, 1e-4);
}

// The radial 360 fill starts at the top and runs clockwise about the centre. An eighth is the
// triangle (0.5, 0.5), (0.5, 1), (1, 1), with area 0.125. The names become part of the test names,
// so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillShapeTest,
    ::testing::Values(
        Case{"HorizontalFromTheLeft", D::Horizontal, 0.25f, false, 0.25f, {0, 0, 0.25f, 1}},
        Case{"HorizontalInvertedFromTheRight", D::Horizontal, 0.25f, true, 0.25f, {0.75f, 0, 0.25f, 1}},
        Case{"VerticalFromTheBottom", D::Vertical, 0.5f, false, 0.5f, {0, 0, 1, 0.5f}},
        Case{"VerticalInvertedFromTheTop", D::Vertical, 0.3f, true, 0.3f, {0, 0.7f, 1, 0.3f}},
        Case{"Radial360EighthReachesTheTopRightCorner",
             D::Radial360,
             0.125f,
             false,
             0.125f,
             {0.5f, 0.5f, 0.5f, 0.5f}},
        Case{"Radial360HalfIsTheRightHalf", D::Radial360, 0.5f, false, 0.5f, {0.5f, 0, 0.5f, 1}},
        Case{"Radial360InvertedHalfIsTheLeftHalf", D::Radial360, 0.5f, true, 0.5f, {0, 0, 0.5f, 1}},
        Case{"Radial360FullIsEverything", D::Radial360, 1, false, 1, {0, 0, 1, 1}},
        Case{"Radial180HalfIsTheLeftHalf", D::Radial180, 0.5f, false, 0.5f, {0, 0, 0.5f, 1}},
        Case{"Radial180InvertedHalfIsTheRightHalf", D::Radial180, 0.5f, true, 0.5f, {0.5f, 0, 0.5f, 1}},
        Case{"Radial90HalfIsTheUpperLeftTriangle", D::Radial90, 0.5f, false, 0.5f, {0, 0, 1, 1}},
        Case{"AmountAboveOneIsFull", D::Vertical, 3, false, 1, {0, 0, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillShape, NothingShowsAtZeroOrNaN) {
    // NaN compares false with everything, so a plain `amount <= 0` test would let it through.
    for (const float amount : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
        for (const D d : {D::Horizontal, D::Vertical, D::Radial90, D::Radial180, D::Radial360})
            EXPECT_TRUE(eng::FillShape::of(kUnit, d, amount, false).empty()) << amount;
}

TEST(FillShape, FollowsAScaledAndRotatedQuad) {
    // A 100 x 50 sprite turned a quarter: its left edge now lies along the top.
    const eng::FillShape::Quad turned{eng::Vec2(10, 110), eng::Vec2(60, 110), eng::Vec2(60, 10),
                                      eng::Vec2(10, 10)};
    // The first two corners, the sprite's left edge, lie at y 110. Half of the 100-long side
    // reaches down to y 60, leaving a 50 x 50 piece of area 2500.
    const auto shape = eng::FillShape::of(turned, D::Horizontal, 0.5f, false);
    EXPECT_NEAR(area(shape), 2500, 1e-2);
    const eng::Rect b = bounds(shape);
    EXPECT_NEAR(b.y, 60, 1e-3); // the upper half, where the sprite's left edge went
    EXPECT_NEAR(b.height, 50, 1e-3);
}

} // namespace
