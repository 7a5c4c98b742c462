// The three ranked panels as one table: each uploads its game, counts what the answer gave, shows its
// title and fades the ranking excerpt in; a tap skips the count-ups.
#include "core/Networking.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "gameplay/results/ResultRankedPanel.h"
#include "menus/GameMenu.h"
#include "tests/gameplay/ResultFixture.h"

namespace quiz::test {
namespace {

// One panel with one outcome. The time attack panel appears twice, because answering everything
// changes both its title and the label that counts first.
struct Ranked {
    const char* panel;
    int mode;
    bool allAnswered;
    const char* answer;     // the end answer's payload
    const char* firstLabel; // the first count-up's label, its text before and after the count
    const char* firstZero;
    const char* firstFinal;
    const char* titleKey;
    const char* selfValue; // the player's row in the ranking
    // The state in which the ranking fades in: 4 for the panels with a total score and 3 for the
    // time attack, which has no such phase. With a total, the state one below it is the total's
    // count.
    int rankingState;
    bool hasTotal;
};

// The final score is the 1000 points of the hand-off plus the bonus of 150. The best score of 2000
// feeds the challenge panel's first count, while the current best of 2100 is what the player's
// ranking row shows.
constexpr const char* kScoreAnswer =
    R"({"level_bonus_score":150,"final_score":1150,"best_score":2000,"current_best_score":2100,"rank":4,)"
    R"("prev_rank_info":[{"name":"Ada","score":"2200"}],"next_rank_info":[{"name":"Bo","score":"1900"}]})";
constexpr const char* kTimeAnswer =
    R"({"time":83.5,"best_time":75,"current_best_time":71.5,"rank":4,)"
    R"("prev_rank_info":[{"name":"Ada","time":"70"}],"next_rank_info":[{"name":"Bo","time":"90"}]})";

class ResultRankedTest : public ResultFixture, public ::testing::WithParamInterface<Ranked> {
protected:
    // Static so that it can be passed on as a plain function; the parameter is reachable from
    // there too.
    static void handOff(GameSystem& s) {
        s.gameScoreStamp = "1000";
        s.gameTimeLeftStamp = "83.5";
        s.gameAllAnsweredStamp = GetParam().allAnswered;
    }
    // Returns once the panel has left its opening animation, so a test starts in the first
    // counting state. results->Current() is checked first because panel() looks the object up
    // under the opened menu.
    void open(const std::string& answerBody) {
        openResults(GetParam().mode, answerBody, handOff);
        ASSERT_TRUE(e().runUntil(
            [&] { return results->Current() && panel()->state() != ResultRankedPanel::STATE_ANIMATING; },
            240));
    }
    // Looked up by name and fetched as the shared base type, so the same tests serve all three
    // panels.
    ResultRankedPanel* panel() const {
        return results->object().find(GetParam().panel)->getComponent<ResultRankedPanel>();
    }
    std::string label(const std::string& name) const {
        return textAt(std::string(GetParam().panel) + "/" + name);
    }
    bool waitFor(int state) {
        return e().runUntil([&] { return panel()->state() == state; }, 60 * 10);
    }
};

TEST_P(ResultRankedTest, UploadsTheGame) {
    openFailed(GetParam().mode, handOff);
    eng::Json payload = payloadOf(endActionOf(GetParam().mode));
    EXPECT_EQ(payload["basic_score"].asInt(), 1000);
    // The time attack's upload also has to carry the length of the game and whether all questions
    // were answered.
    if (GetParam().mode == GameMenu::MODE_TIME_ATTACK) {
        EXPECT_EQ(payload["all_answer"].asBool(), GetParam().allAnswered);
        EXPECT_DOUBLE_EQ(payload["time"].asDouble(), 83.5);
    }
}

TEST_P(ResultRankedTest, AFailedUploadLeavesTheLabelsAtZeroAndTheMenuOperableAtOnce) {
    openFailed(GetParam().mode, handOff);
    EXPECT_EQ(panel()->state(), ResultRankedPanel::STATE_NONE);
    EXPECT_TRUE(results->isMenuOperable());
    // Three more seconds would reveal a count that started late in spite of the failure.
    runFor(3);
    EXPECT_EQ(label(GetParam().firstLabel), GetParam().firstZero);
}

TEST_P(ResultRankedTest, CountsShowsTheTitleAndFadesTheRankingIn) {
    open(ScriptedServer::success(ScriptedServer::json(GetParam().answer)));
    ASSERT_EQ(panel()->state(), ResultRankedPanel::STATE_BASE_SCORE);
    EXPECT_FALSE(shown(std::string(GetParam().panel) + "/Ranking"));
    // The animating state comes back between the count and the ranking, while the particles and
    // the title play; by then the first label must hold its final value.
    ASSERT_TRUE(waitFor(ResultRankedPanel::STATE_ANIMATING));
    EXPECT_EQ(label(GetParam().firstLabel), GetParam().firstFinal);
    ASSERT_TRUE(waitFor(GetParam().rankingState));
    // The failed title has its own object and label, so the expected key decides which of the two
    // labels is read.
    const bool success = std::string(GetParam().titleKey) != "TEXT_CLEAR_FAILED";
    EXPECT_EQ(results->clearFailedTitleObj->activeSelf(), !success);
    EXPECT_EQ((success ? results->clearTitleLabel : results->clearFailedTitleLabel)->text(),
              sys().getText(GetParam().titleKey));
    // The level bonus is poured into the total: 1000 and 150 become 1150, and the bonus label ends
    // at 0.
    if (GetParam().hasTotal) {
        EXPECT_EQ(label("TotalScore"), "1150");
        EXPECT_EQ(label("LevelScore"), "0");
    }
    EXPECT_TRUE(shown(std::string(GetParam().panel) + "/Ranking"));
    EXPECT_EQ(label("Ranking/Self/Value"), GetParam().selfValue);
    EXPECT_EQ(label("Ranking/Previous/Name"), "Ada");

    // A tap during the fade does nothing: the fade runs on to its end.
    runFor(0.3f);
    const auto* back = results->object()
                           .find(std::string(GetParam().panel) + "/Ranking/RankingBack")
                           ->getComponent<ui::Widget>();
    // The bounds show that the fade is part-way. If the tap skipped it, alpha would jump to 1 and
    // break the limit of 0.7 checked right after the tap.
    const float alpha = back->alpha();
    EXPECT_GT(alpha, 0.1f);
    EXPECT_LT(alpha, 0.6f);
    tapResults();
    EXPECT_EQ(panel()->state(), GetParam().rankingState);
    EXPECT_LT(back->alpha(), 0.7f);
    ASSERT_TRUE(runUntilOperable(3));
    EXPECT_FLOAT_EQ(back->alpha(), 1);
}

TEST_P(ResultRankedTest, ATapSkipsTheCountUps) {
    open(ScriptedServer::success(ScriptedServer::json(GetParam().answer)));
    runFor(1.0f);
    // Makes sure the tap lands while the count is still running; otherwise the final text would
    // prove nothing about the skip.
    ASSERT_EQ(panel()->state(), ResultRankedPanel::STATE_BASE_SCORE);
    tapResults();
    EXPECT_EQ(label(GetParam().firstLabel), GetParam().firstFinal);
    EXPECT_EQ(panel()->state(), ResultRankedPanel::STATE_ANIMATING) << "on to the particles and the title";
    // The time attack has no total to count, so its skip ends here.
    if (!GetParam().hasTotal) return;
    ASSERT_TRUE(waitFor(GetParam().rankingState - 1));
    // Part-way into the total's count. The tap must set both labels to their final values and go
    // straight to the ranking state without waiting for the count.
    runFor(0.8f);
    tapResults();
    EXPECT_EQ(label("TotalScore"), "1150");
    EXPECT_EQ(label("LevelScore"), "0");
    EXPECT_EQ(panel()->state(), GetParam().rankingState);
}

// Survival counts the time spent first; its answer holds no time, so 01:23 comes from the 83.5 of
// the hand-off.
INSTANTIATE_TEST_SUITE_P(
    Panels, ResultRankedTest,
    ::testing::Values(Ranked{"ResultChallenge", GameMenu::MODE_CHALLENGE, false, kScoreAnswer, "BestScore",
                             "0", "2000", "TEXT_CLEAR_RESULT", "2100", 4, true},
                      Ranked{"ResultSurvival", GameMenu::MODE_SURVIVAL, false, kScoreAnswer, "TimeSpent",
                             "00:00", "01:23", "TEXT_CLEAR_RESULT", "2100", 4, true},
                      Ranked{"ResultTimeAttack", GameMenu::MODE_TIME_ATTACK, true, kTimeAnswer, "CurrentTime",
                             "00:00", "01:23", "TEXT_CLEAR_SUCCESS", "01:11", 3, false},
                      Ranked{"ResultTimeAttack", GameMenu::MODE_TIME_ATTACK, false, kTimeAnswer, "BestTime",
                             "00:00", "01:15", "TEXT_CLEAR_FAILED", "01:11", 3, false}),
    [](const auto& info) {
        // The suffix keeps the two time attack cases from getting the same test name.
        return std::string(info.param.panel) + (info.param.allAnswered ? "AllAnswered" : "");
    });

} // namespace
} // namespace quiz::test
