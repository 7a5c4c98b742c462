// The question generator against the test's own replay of the engine's generator: the order of the
// draws in each mode and with each operator, the boosters, and what wrong results look like.
#include "core/CONST.h"
#include "engine/core/Random.h"
#include "gameplay/QuestionItem.h"
#include "tests/gameplay/PlayFixture.h"

#include <cstdlib>
#include <set>

namespace quiz::test {
namespace {

using Question = QuestionItem::Question;

// The expectations come from a second, separate account of the generator's draws. A change in the
// order or number of draws in the game has to be made in replay as well.
class QuestionGeneratorTest : public PlayFixture {
protected:
    // The draws the generator is to make, in their order, made on a copy of the engine's generator.
    static Question replay(eng::Random& r, int mode, bool feverPro, bool halve, int min, int max,
                           const std::string& op, int chance) {
        Question q;
        // Time attack makes no bonus draw at all, so every later draw moves up by one. In the
        // other modes the draw is 0 to 99 and the booster adds 20 to the chance.
        if (mode != CONST::MODE_TIME) q.hasBonus = r.range(0, 100) < chance + (feverPro ? 20 : 0);
        if (halve) {
            // Integer division drops the fraction toward zero and the remainder puts it back: 31
            // gives 1 + 15 = 16, and -9 gives -1 - 4 = -5.
            min = min % 2 + min / 2;
            max = max % 2 + max / 2;
        }
        q.n1 = r.range(min, max);
        q.n2 = r.range(min, max);
        // Only a "+-" cell costs a draw. A fixed operator uses none, and any other cell gives an
        // empty operator.
        q.operatorStr = op == "+" || op == "-" ? op : op == "+-" ? (r.range(0, 2) == 0 ? "+" : "-") : "";
        // An empty operator counts as a subtraction.
        const int result = q.operatorStr == "+" ? q.n1 + q.n2 : q.n1 - q.n2;
        q.isQuestionCorrect = r.range(0, 2) == 0;
        // A right result stops here; a wrong one takes one more draw to choose among the six
        // offsets.
        q.n3 = q.isQuestionCorrect ? result : result + QuestionItem::incorrectFloating[r.range(0, 6)];
        return q;
    }
    static int trueResult(const Question& q) { return q.operatorStr == "+" ? q.n1 + q.n2 : q.n1 - q.n2; }
};

// One setting of the generator: the mode, the two boosters and the arguments of a sheet row.
struct DrawCase {
    const char* name;
    int mode;
    bool feverPro;
    bool halve;
    int min, max;
    const char* op;
    int chance;
};

TEST_F(QuestionGeneratorTest, DrawsInTheFixedOrderInEveryModeAndWithEveryOperator) {
    const DrawCase cases[] = {
        {"stage +-", CONST::MODE_STAGE, false, false, 1, 10, "+-", 30},
        {"stage +", CONST::MODE_STAGE, false, false, 1, 10, "+", 30},
        {"stage -", CONST::MODE_STAGE, false, false, -5, 20, "-", 30},
        {"stage, no operator", CONST::MODE_STAGE, false, false, 1, 10, "", 30},
        {"stage, unknown operator", CONST::MODE_STAGE, false, false, 1, 10, "x", 30},
        {"challenge", CONST::MODE_CHALLENGE, false, false, 1, 30, "+-", 15},
        {"time attack", CONST::MODE_TIME, false, false, 1, 20, "+-", 50},
        {"survival", CONST::MODE_SURVIVAL, false, false, 1, 30, "+-", 15},
        {"stage with both boosters", CONST::MODE_STAGE, true, true, -9, 31, "+-", 10},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        sys().gameMode = c.mode;
        // Both boosters are set for every row, since the game state carries over from one row to
        // the next.
        sys().usingItemFeverPro = c.feverPro;
        sys().usingItemDiffHalf = c.halve;
        for (int i = 0; i < 40; ++i) {
            // This has to be a copy taken before createQuestion: the replay then starts from the
            // same state without moving the engine's own generator. The 40 rounds continue one
            // sequence, so different branches are met.
            eng::Random expected = e().random();
            const Question want = replay(expected, c.mode, c.feverPro, c.halve, c.min, c.max, c.op, c.chance);
            const Question got = QuestionItem::createQuestion(c.min, c.max, c.op, c.chance);
            ASSERT_EQ(got.hasBonus, want.hasBonus) << i;
            ASSERT_EQ(got.n1, want.n1) << i;
            ASSERT_EQ(got.n2, want.n2) << i;
            ASSERT_EQ(got.operatorStr, want.operatorStr) << i;
            ASSERT_EQ(got.isQuestionCorrect, want.isQuestionCorrect) << i;
            ASSERT_EQ(got.n3, want.n3) << i;
            // The generators are in step: no draw more or fewer than the replay made.
            ASSERT_EQ(e().random().range(0, 1 << 30), expected.range(0, 1 << 30)) << i;
        }
    }
}

// The draw order above shows the one draw fewer; here even a certain bonus and the booster give none.
TEST_F(QuestionGeneratorTest, TimeAttackNeverHasABonusRowWhateverTheChance) {
    sys().gameMode = CONST::MODE_TIME;
    sys().usingItemFeverPro = true;
    // A chance of 100 with the booster makes 120, which would mark every row in any mode that
    // draws for it.
    for (int i = 0; i < 100; ++i) ASSERT_FALSE(QuestionItem::createQuestion(1, 10, "+-", 100).hasBonus) << i;
}

TEST_F(QuestionGeneratorTest, FeverBoosterWithAChanceOf80MakesEveryStageRowABonusRow) {
    sys().gameMode = CONST::MODE_STAGE;
    int withoutBooster = 0;
    // Without the booster a draw of 80 to 99 gives no bonus, so some of the 300 rows must lack it.
    for (int i = 0; i < 300; ++i) withoutBooster += QuestionItem::createQuestion(1, 10, "+-", 80).hasBonus;
    EXPECT_LT(withoutBooster, 300);
    sys().usingItemFeverPro = true;
    // 80 + 20 makes 100, above the highest possible draw of 99.
    for (int i = 0; i < 300; ++i) ASSERT_TRUE(QuestionItem::createQuestion(1, 10, "+-", 80).hasBonus) << i;
}

TEST_F(QuestionGeneratorTest, AWrongResultIsNeverTheTrueOneAndAtMostThreeAway) {
    std::set<int> offsets;
    int right = 0;
    for (int i = 0; i < 600; ++i) {
        const Question q = QuestionItem::createQuestion(-10, 30, "+-", 20);
        const int truth = trueResult(q);
        if (q.isQuestionCorrect) {
            ++right;
            ASSERT_EQ(q.n3, truth);
            continue;
        }
        // An offset of zero would make a row marked wrong read as a right equation, and the player
        // would be judged wrongly.
        ASSERT_NE(q.n3, truth);
        ASSERT_LE(std::abs(q.n3 - truth), 3);
        offsets.insert(q.n3 - truth);
    }
    EXPECT_GT(right, 0);
    // All six offsets must turn up, so one that can no longer be drawn fails here as well.
    EXPECT_EQ(offsets, (std::set<int>{-3, -2, -1, 1, 2, 3}));
}

TEST_F(QuestionGeneratorTest, HalvingRoundsOddBoundsAwayFromZeroAndAnEmptyRangeGivesItsMinimum) {
    // After halving, each range leaves a single possible operand, because the upper bound is not
    // drawn. 7 to 8 becomes 4 to 4, which is empty and gives 4; -7 to -6 becomes -4 to -3 and
    // gives -4; 10 to 11 becomes 5 to 6 and gives 5.
    struct Case {
        int min, max, operand;
    } cases[] = {{7, 8, 4}, {-7, -6, -4}, {1, 2, 1}, {10, 11, 5}};
    sys().usingItemDiffHalf = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        for (int i = 0; i < 20; ++i) {
            const Question q = QuestionItem::createQuestion(c.min, c.max, "+", 0);
            ASSERT_EQ(q.n1, c.operand);
            ASSERT_EQ(q.n2, c.operand);
        }
    }
}

TEST_F(QuestionGeneratorTest, OperatorCellsGiveTheirOperatorAndAnythingElseAnEmptyOneWithASubtraction) {
    struct Case {
        const char* cell;
        std::set<std::string> operators;
    } cases[] = {{"+", {"+"}}, {"-", {"-"}}, {"+-", {"+", "-"}}, {"", {""}}, {"x", {""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        std::set<std::string> seen;
        // A hundred rows are enough for a "+-" cell to show both operators.
        for (int i = 0; i < 100; ++i) {
            const Question q = QuestionItem::createQuestion(1, 10, c.cell, 0);
            seen.insert(q.operatorStr);
            if (q.isQuestionCorrect) {
                // For the cells "" and "x" this checks the subtraction: operands 8 and 3 must give
                // 5.
                ASSERT_EQ(q.n3, q.operatorStr == "+" ? q.n1 + q.n2 : q.n1 - q.n2);
            }
        }
        // Equal sets mean that every expected operator appeared and no other did.
        EXPECT_EQ(seen, c.operators);
    }
}

} // namespace
} // namespace quiz::test
