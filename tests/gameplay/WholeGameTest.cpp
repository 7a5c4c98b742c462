// Whole games through the real scene, played by the quiz player from what the screen shows: every answer
// it believed right must count as right (so every row showed its question, in its place), each game ends
// on its mode's condition, and the hand-off carries the flags and, without boosters, the score the
// player tallied itself.
#include "apps/game/QuizPlayer.h"
#include "core/GameLoading.h"
#include "tests/gameplay/QuizScene.h"

namespace quiz::test {
namespace {

class WholeGameTest : public QuizScene {};

// Each row pairs a game with the way the player plays it. The game's own counters, the player's
// tally and the stamps handed to the next scene must agree, so a question shown in the wrong row
// breaks at least one of the equalities.
TEST_F(WholeGameTest, EachModePlayedToItsEnd) {
    struct Case {
        const char* name;
        Game game;
        QuizPlayer::Options options;
        bool allAnswered;
    } cases[] = {
        {"stage 5 with the time and fever boosters",
         {CONST::MODE_STAGE, 5, true, false, false, true},
         {},
         true},
        {"stage 25 with combo, punish and halving boosters",
         {CONST::MODE_STAGE, 25, false, true, true, false, true},
         {},
         true},
        {"challenge: every question answered in time", {CONST::MODE_CHALLENGE}, {}, true},
        {"time attack, all right", {CONST::MODE_TIME}, {}, true},
        {"time attack ended by one wrong answer", {CONST::MODE_TIME}, {.wrongAt = 6}, false},
        {"survival ended by a wrong answer", {CONST::MODE_SURVIVAL}, {.wrongAt = 12}, false},
        {"stage left to run out of time", {CONST::MODE_STAGE, 3}, {.stopAfter = 4}, false},
    };
    // A fixed seed per case keeps every run repeatable while the games differ: the first case gets
    // 11, the seventh 17.
    uint32_t seed = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(eng::PlatformKind::Other, seed++);
        load(c.game);
        QuizPlayer player(e(), [this](const eng::Object& button) { UiPointer(e()).tap(button); });
        const QuizPlayer::Report report = player.play(c.options);
        EXPECT_TRUE(report.ended);
        EXPECT_EQ(report.problems, std::vector<std::string>{});
        // Without this floor a player that read nothing would pass the equalities below with 0 ==
        // 0.
        EXPECT_GT(report.believedRight, 3);
        EXPECT_EQ(report.countedRight, report.believedRight);
        EXPECT_EQ(play->correctCount(), report.believedRight);
        EXPECT_EQ(play->wrongCount(), report.deliberateWrong);
        // The other rows stop early on purpose, so no total is expected of them.
        if (c.allAnswered) {
            EXPECT_EQ(static_cast<size_t>(report.answered), play->questions().size());
        }

        // The stamps below are read only once the game has handed over. A timeout here leaves the
        // whole test, so later cases do not run.
        ASSERT_TRUE(e().runUntil([&] { return sys().gameHasPlayed; }, 60 * 10));
        EXPECT_EQ(sys().gameAllAnsweredStamp, c.allAnswered);
        EXPECT_EQ(sys().gameAllCorrectStamp, c.allAnswered && report.deliberateWrong == 0);
        EXPECT_EQ(sys().gameAllComboStamp, c.allAnswered);
        // The player's tally leaves boosters out, so the score is compared for the last five cases
        // and not for the first two.
        const bool boosters =
            c.game.timeBonus || c.game.timePunish || c.game.comboDouble || c.game.feverPro || c.game.diffHalf;
        if (!boosters) {
            EXPECT_EQ(sys().gameScoreStamp, std::to_string(report.expectedScore));
        }
        EXPECT_EQ(GameLoading::Instance().nextScene, "GameMenu");
    }
}

// An empty optional means that the row cannot be judged: an unknown operator, no equals sign or a
// missing number. The blank operator is still judged, and 8, 3 and 5 hold as 8 - 3 = 5.
TEST(QuizPlayerJudge, ReadsEitherOrderAndTheOperatorAsShown) {
    struct Case {
        QuizPlayer::Cells cells;
        std::optional<bool> holds;
    } cases[] = {
        {{"4", "+", "5", "=", "9"}, true},  {{"9", "=", "4", "+", "5"}, true},
        {{"4", "+", "5", "=", "8"}, false}, {{"7", "-", "2", "=", "5"}, true},
        {{"-4", "=", "2", "-", "6"}, true}, {{"8", "", "3", "=", "5"}, true},
        {{"8", "x", "3", "=", "5"}, {}},    {{"8", "+", "3", "+", "5"}, {}},
        {{"", "+", "3", "=", "3"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuizPlayer::judge(c.cells), c.holds) << c.cells[0] << c.cells[1] << c.cells[2];
}

} // namespace
} // namespace quiz::test
