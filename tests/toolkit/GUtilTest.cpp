// The static helpers: layers of a tree, the dice, Bezier points, the power-of-two helper and a
// shuffle whose permutations are uniform.
#include "toolkit/GUtil.h"

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <vector>

namespace quiz::test {
namespace {

using eng::Vec2;
using eng::Vec3;

// Runs the toolkit's static helpers on small fixed inputs and compares the results with values
// worked out by hand. The random helpers take no generator argument, so the tests pin them down in
// two ways: certain outcomes are compared with a freshly seeded generator, and the rest are drawn
// thousands of times and held to a tolerance. The fixture supplies the running engine that the
// object tree lives in. Tests that need a known seed build a second engine for the length of one
// loop pass.
class GUtilTest : public EngineFixture {
protected:
    // The next draw of the engine's generator, to see whether a call drew.
    float nextDraw() { return e().random().range(0.0f, 1.0f); }
};

TEST_F(GUtilTest, SetLayerReachesEveryDescendantOnlyWhenAsked) {
    eng::Object* root = e().createObject("root");
    eng::Object* child = e().createObject("child", root);
    eng::Object* grandchild = e().createObject("grandchild", child);
    // Without the recursive flag the child keeps the default layer 0, which is what tells the two
    // modes apart.
    GUtil::SetLayer(root, 5, false);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(child->layer(), 0);
    GUtil::SetLayer(root, 7, true);
    EXPECT_EQ(child->layer(), 7);
    EXPECT_EQ(grandchild->layer(), 7);
    // A null root is accepted and does nothing; the test passes by not crashing.
    GUtil::SetLayer(nullptr, 3, true);
}

// A probability of 0 or less is a sure miss and one of 100 or more a sure hit, so -5 and 250
// behave like 0 and 100.
TEST_F(GUtilTest, Dice100DecidesTheCertainCasesWithoutADraw) {
    const struct {
        float probability;
        bool result;
    } cases[] = {{0, false}, {-5, false}, {100, true}, {250, true}};
    for (const auto& c : cases) {
        eng::Engine fresh(headlessConfig(eng::PlatformKind::Other, 7));
        // A separate generator with the same seed tells what the engine's first draw must be. Had
        // Dice100 consumed a number, the engine would already be at its second draw and the
        // comparison after the call would fail.
        const float expectedNext = eng::Random(7).range(0.0f, 1.0f);
        EXPECT_EQ(GUtil::Dice100(c.probability), c.result) << c.probability;
        EXPECT_EQ(fresh.random().range(0.0f, 1.0f), expectedNext) << c.probability << ": no draw";
    }
}

TEST_F(GUtilTest, Dice100HitsAboutAsOftenAsAsked) {
    int hits = 0;
    for (int i = 0; i < 20000; ++i) hits += GUtil::Dice100(30) ? 1 : 0;
    // The standard deviation of the share is sqrt(0.3 * 0.7 / 20000), about 0.0032, so the
    // tolerance is more than four deviations wide.
    EXPECT_NEAR(hits / 20000.0, 0.30, 0.015);
}

TEST_F(GUtilTest, DiceWeightDrawsInProportionAndSkipsZeroWeights) {
    std::array<int, 3> counts{};
    const std::vector<float> weights{1, 0, 3};
    for (int i = 0; i < 20000; ++i) {
        const int index = GUtil::DiceWeight(weights);
        // The check must stop the test before the index is used: a -1 cast to size_t would address
        // far outside the array.
        ASSERT_GE(index, 0);
        ++counts[static_cast<size_t>(index)];
    }
    EXPECT_EQ(counts[1], 0) << "a zero weight wins only on the exact boundary";
    // The weights add up to 4, so index 0 is expected in 1/4 of the draws and index 2 in the other
    // 3/4.
    EXPECT_NEAR(counts[0] / 20000.0, 0.25, 0.015);
}

// Both cases have a total weight of 0, and -1 is the answer that means no index was drawn.
TEST_F(GUtilTest, DiceWeightHasNothingToDrawFromEmptyOrAllZeroWeights) {
    EXPECT_EQ(GUtil::DiceWeight(std::vector<float>{}), -1);
    EXPECT_EQ(GUtil::DiceWeight(std::vector<float>{0, 0, 0}), -1);
}

TEST_F(GUtilTest, DiceObjectStaysInsideItsElements) {
    std::vector<char> letters{'a', 'b'};
    std::vector<char> none;
    const std::vector<float> tooMany{0, 1, 1000}; // the third weight has no element
    const std::vector<float> zeros{0, 0};
    EXPECT_EQ(GUtil::DiceObject(none), nullptr);
    // Weights that add up to 0 give null even though there are elements to pick from.
    EXPECT_EQ(GUtil::DiceObject(letters, &zeros), nullptr);
    std::map<char, int> seen;
    for (int i = 0; i < 200; ++i) {
        const char* picked = GUtil::DiceObject(letters, &tooMany);
        ASSERT_NE(picked, nullptr);
        ++seen[*picked];
    }
    // 'a' weighs 0 and 'b' weighs 1, so 'b' takes all 200 draws. If the surplus weight of 1000
    // counted, nearly every draw would land past the last element.
    EXPECT_EQ(seen['b'], 200);
    seen.clear();
    for (int i = 0; i < 2000; ++i) ++seen[*GUtil::DiceObject(letters)];
    EXPECT_NEAR(seen['a'] / 2000.0, 0.5, 0.05) << "without weights every element weighs 1";
}

// The expected points follow the Bernstein form. At t = 0.5 the quadratic is 0.5 * c1 + 0.25 * to
// = (1, 2, 0.5), and the cubic is 0.375 * (c1 + c2) + 0.125 * to = (2, 3, 0.25). At t = 2 the
// quadratic weights are 1, -4 and 4, which gives (16, -16, 8).
TEST_F(GUtilTest, BezierPointsRunFromTheStartToTheEnd) {
    const Vec3 from{0, 0, 0}, to{4, 0, 2}, c1{0, 4, 0}, c2{4, 4, 0};
    const struct {
        float t;
        Vec3 quadratic, cubic;
    } cases[] = {
        {0, from, from},
        {1, to, to},
        {0.5f, {1, 2, 0.5f}, {2, 3, 0.25f}},
        {2, {16, -16, 8}, {-16, -24, 16}}, // t is not clamped
    };
    for (const auto& c : cases) {
        const Vec3 q = GUtil::Bezier(from, to, c1, c.t);
        const Vec3 k = GUtil::Bezier(from, to, c1, c2, c.t);
        EXPECT_NEAR(glm::distance(q, c.quadratic), 0, 1e-5) << c.t;
        EXPECT_NEAR(glm::distance(k, c.cubic), 0, 1e-5) << c.t;
        // The two-dimensional overloads must agree with the x and y of the three-dimensional ones,
        // so the same table serves both.
        const Vec2 q2 = GUtil::Bezier(Vec2(from), Vec2(to), Vec2(c1), c.t);
        const Vec2 k2 = GUtil::Bezier(Vec2(from), Vec2(to), Vec2(c1), Vec2(c2), c.t);
        EXPECT_NEAR(glm::distance(q2, Vec2(c.quadratic)), 0, 1e-5) << c.t;
        EXPECT_NEAR(glm::distance(k2, Vec2(c.cubic)), 0, 1e-5) << c.t;
    }
}

// The half is an integer half: 65 / 2 = 32 gives 32, while 66 / 2 = 33 needs 64. Values whose half
// is 1 or less, negatives included, give 1. For the largest int the half is 1073741823 and the
// result 2^30, which still fits an int.
TEST_F(GUtilTest, LastPowerOfTwoIsTheSmallestNotBelowHalf) {
    const std::pair<int, int> cases[] = {{100, 64}, {64, 32}, {65, 32}, {66, 64}, {4, 2},
                                         {3, 1},    {1, 1},   {0, 1},   {-8, 1},  {2147483647, 1073741824}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(GUtil::LastPowerOfTwo(value), expected) << value;
}

TEST_F(GUtilTest, ShuffleKeepsTheElements) {
    std::vector<int> v(50);
    std::iota(v.begin(), v.end(), 0);
    GUtil::Shuffle(v);
    std::vector<int> sorted = v;
    std::sort(sorted.begin(), sorted.end());
    // Comparing the sorted copy with 0..49 catches a lost element as well as a duplicated one.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    std::vector<int> empty;
    GUtil::Shuffle(empty);
}

// Every one of the 24 orders of four elements should come out equally often. A swap with any index
// at every step (4^4 = 256 equally likely paths over 24 orders) fails this by far.
TEST_F(GUtilTest, ShufflePermutationsAreUniform) {
    // Split evenly over 8 fixed seeds this makes 6000 shuffles per seed, and 48000 / 24 = 2000
    // expected for each order.
    constexpr int kRuns = 48000;
    std::map<std::array<int, 4>, int> counts;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        eng::Engine seeded(headlessConfig(eng::PlatformKind::Other, seed));
        for (int i = 0; i < kRuns / 8; ++i) {
            std::array<int, 4> a{0, 1, 2, 3};
            GUtil::Shuffle(std::span<int>(a));
            ++counts[a];
        }
    }
    // An order that never came up has no entry in the map and would add nothing to the sum below,
    // so all 24 must be present first.
    ASSERT_EQ(counts.size(), 24u);
    const double expected = kRuns / 24.0;
    double chiSquare = 0;
    for (const auto& [order, n] : counts) chiSquare += (n - expected) * (n - expected) / expected;
    EXPECT_LT(chiSquare, 49.7) << "23 degrees of freedom, p = 0.001";
}

} // namespace
} // namespace quiz::test
