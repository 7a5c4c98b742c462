// The stage panel in the real hub scene: its upload, the wind-back of the answer's gains and the reward
// phase that pours them in again, the stars and the title, and the skip of each phase.
#include "gameplay/results/ResultStage.h"

#include "core/Networking.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "menus/GameMenu.h"
#include "tests/gameplay/ResultFixture.h"

namespace quiz::test {
namespace {

// The level the login gives the player; the expected level bonus rate is worked out from it as
// well.
constexpr int kStartLevel = 3;

// The experience of a player `over` into level `level`.
int expAt(int level, int over) { return static_cast<int>(GameSystem::GetMaxExp(level - 1)) + over; }

// Drives the stage panel through its phases: base score, total score, stars and title, then the
// reward. The server's account already includes the gains, so the tests look at GameSystem twice:
// after the answer, when the gains have been taken off, and after the reward, when they are back.
class ResultStageTest : public ResultFixture {
protected:
    // The stage answer: `fields` besides the account the server already raised, unless `userInfo` is empty.
    static std::string stageAnswer(const std::string& fields, const std::string& userInfo) {
        // The account is appended after a comma, so `fields` must not be empty when `userInfo` is
        // given.
        std::string body = "{" + fields;
        if (!userInfo.empty()) body += R"(,"user_info":)" + userInfo;
        return ScriptedServer::success(ScriptedServer::json(body + "}"));
    }
    // The account as it stands after the game: exp is the running total over all levels, not the
    // progress within one, and coin is the whole purse.
    static std::string account(int level, int exp, int coin) {
        return R"({"uid":"u-1","level":)" + std::to_string(level) + R"(,"exp":)" + std::to_string(exp) +
               R"(,"coin":)" + std::to_string(coin) + "}";
    }
    // The default hand-off is written first, so the caller's own hand-off can replace any of it.
    // On return the answer has been handled and the gains wound back, since the panel has left its
    // opening animation.
    void open(const std::string& answerBody, const std::function<void(GameSystem&)>& handOff = {}) {
        openResults(GameMenu::MODE_STAGE, answerBody, [&](GameSystem& s) {
            s.gameScoreStamp = "1000";
            s.gameTimeLeftStamp = "40";
            if (handOff) handOff(s);
        });
        ASSERT_TRUE(e().runUntil(
            [&] { return results->Current() && panel()->state() != ResultStage::STATE_ANIMATING; }, 240));
    }
    ResultStage* panel() const { return dynamic_cast<ResultStage*>(results->resultStage.get()); }
    void waitFor(int state) {
        ASSERT_TRUE(e().runUntil([&] { return panel()->state() == state; }, 60 * 10)) << "state " << state;
    }
    std::string label(const char* name) const { return textAt(std::string("ResultStage/") + name); }
};

TEST_F(ResultStageTest, UploadsTheHandOffAndShowsTheRates) {
    // With no answer the request stays pending, so the rates must be visible from the hand-off
    // alone.
    openResults(GameMenu::MODE_STAGE, std::nullopt, [](GameSystem& s) {
        s.gameScoreStamp = "1234";
        s.gameAllComboStamp = true;
        s.gameAllCorrectStamp = false;
        s.gameAllAnsweredStamp = true;
        s.gameTimeLeftStamp = "42.5";
    });
    runFor(0.6f);
    eng::Json payload = payloadOf(Networking::ACTION_END_STAGE);
    EXPECT_EQ(payload["basic_score"].asString(), "1234");
    EXPECT_TRUE(payload["all_combo"].asBool());
    EXPECT_FALSE(payload["all_correct"].asBool());
    EXPECT_TRUE(payload["all_answer"].asBool());
    EXPECT_EQ(payload["time_left_percent"].asString(), "42.5");
    // The label drops the fraction, while the upload above keeps it: 42.5 is sent and 42% is
    // shown.
    EXPECT_EQ(label("TimeBonusRate"), "42%");
    // Half the level in whole numbers: level 3 gives 1%.
    EXPECT_EQ(label("LevelBonusRate"), std::to_string(kStartLevel / 2) + "%");
    EXPECT_EQ(label("ItemBonusRate"), "10%");
    EXPECT_EQ(label("TotalScoreName"), sys().getText("TEXT_CLEAR_SCORE"));
}

TEST_F(ResultStageTest, AFailedUploadLeavesTheLabelsAtZeroAndTheMenuOperableAtOnce) {
    openFailed(GameMenu::MODE_STAGE);
    EXPECT_EQ(panel()->state(), ResultStage::STATE_NONE);
    EXPECT_TRUE(results->isMenuOperable());
    // Long enough for a count started by mistake to change a label.
    runFor(3);
    for (const char* name :
         {"TotalScore", "LevelScore", "TimeScore", "ItemScore", "BestScore", "ExpGain", "CoinGain"})
        EXPECT_EQ(label(name), "0") << name;
}

TEST_F(ResultStageTest, TheRewardGainsExactlyTheLevelsOfTheAnswerWithOneAnimation) {
    // One point into level 3 before the game and ten points into level 5 after it, so the gain
    // crosses two level limits.
    const int before = expAt(kStartLevel, 1);
    const int after = expAt(kStartLevel + 2, 10);
    open(stageAnswer(R"("final_score":1000,"star":2,"exp_gained":)" + std::to_string(after - before) +
                         R"(,"coin_gained":380)",
                     account(kStartLevel + 2, after, 500)));
    // Wound back to the account before the game, so that the reward pours it in again.
    EXPECT_EQ(sys().level(), kStartLevel);
    // The experience gained is the exact difference of the two totals, so taking it off must land
    // on the starting value.
    EXPECT_EQ(sys().exp(), before);
    // 500 coins in the account less the 380 gained.
    EXPECT_EQ(sys().coin(), 120);

    waitFor(ResultStage::STATE_REWARD);
    ASSERT_TRUE(runUntilOperable());
    EXPECT_EQ(sys().level(), kStartLevel + 2);
    EXPECT_EQ(sys().exp(), after);
    EXPECT_EQ(sys().coin(), 500);
    // Two levels are gained, yet the sound plays once, because the animation is shown for the
    // whole gain and not per level.
    EXPECT_EQ(sounds->count("Sound/LevelUp_02A"), 1);
    EXPECT_EQ(label("ExpGain"), "0");
    EXPECT_EQ(label("CoinGain"), "0");
}

// The count's last frame may carry the experience over two levels at once: both are gained there.
TEST_F(ResultStageTest, OneFrameOfTheCountThatCrossesTwoLevelsGainsBoth) {
    const int before = expAt(kStartLevel, 1);
    const int after = expAt(kStartLevel + 2, 5);
    open(stageAnswer(R"("final_score":1000,"star":1,"exp_gained":)" + std::to_string(after - before),
                     account(kStartLevel + 2, after, 120)));
    waitFor(ResultStage::STATE_REWARD);
    // The precondition of the test: the experience is still below level 4, so the next call has to
    // pass the limits of levels 4 and 5 together.
    ASSERT_LT(sys().exp(), expAt(kStartLevel + 1, 0)) << "the count has not reached the next level yet";
    // Takes the total experience reached, not the amount added since the last frame.
    panel()->onUpdateExp(static_cast<float>(after));
    EXPECT_EQ(sys().level(), kStartLevel + 2);
    // The rest of the phase must neither add another level nor play the sound again.
    ASSERT_TRUE(runUntilOperable());
    EXPECT_EQ(sys().level(), kStartLevel + 2);
    EXPECT_EQ(sounds->count("Sound/LevelUp_02A"), 1);
}

TEST_F(ResultStageTest, AnAnswerWithoutTheAccountEndsAtLevelOneInsteadOfFreezing) {
    // The login gave level 3 with no experience: the wind-back takes the experience below 0.
    open(stageAnswer(R"("final_score":1000,"star":1,"exp_gained":500,"coin_gained":0)", ""));
    // Taking 500 from 0 leaves -500, which lies below the limit of every level, so the search for
    // the level has to stop at 1.
    EXPECT_EQ(sys().level(), 1);
    EXPECT_EQ(sys().exp(), -500);
    ASSERT_TRUE(runUntilOperable());
    EXPECT_EQ(sys().level(), 1);
    // The reward pours the 500 back in: -500 returns to 0, which is still level 1.
    EXPECT_EQ(sys().exp(), 0);
}

TEST_F(ResultStageTest, WithoutABonusTheTotalJumpsToTheFinalScore) {
    open(stageAnswer(R"("final_score":1000,"best_score":900,"star":1)", ""));
    waitFor(ResultStage::STATE_BASE_SCORE);
    // Skips the base count by calling the handler directly, so the total phase starts at a known
    // moment.
    panel()->onFullScreenTouched();
    ASSERT_EQ(panel()->state(), ResultStage::STATE_TOTAL_SCORE);
    // The answer has no bonus fields, so there is nothing to count down; just over half a second
    // is enough to reach the final score and move on.
    runFor(0.55f);
    EXPECT_EQ(label("TotalScore"), "1000");
    EXPECT_EQ(panel()->state(), ResultStage::STATE_ANIMATING) << "on to the stars";
}

TEST_F(ResultStageTest, NoStarSkipsTheRewardAndShowsTheFailedTitle) {
    open(stageAnswer(R"("final_score":1000,"star":0,"exp_gained":50,"coin_gained":30)",
                     account(kStartLevel, 60, 150)));
    // The state is watched in every frame of the run, because a reward phase that came and went
    // would not show in the state at the end.
    bool rewarded = false;
    ASSERT_TRUE(e().runUntil(
        [&] {
            rewarded = rewarded || panel()->state() == ResultStage::STATE_REWARD;
            return results->isMenuOperable();
        },
        60 * 20));
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(results->clearFailedTitleLabel->text(), sys().getText("TEXT_CLEAR_FAILED"));
    EXPECT_TRUE(results->clearFailedTitleObj->activeSelf());
    // The wind-back happens even without stars: 150 less 30 is 120, and with no reward phase it
    // stays there.
    EXPECT_EQ(sys().coin(), 120) << "the wound-back coins are not poured in";
    EXPECT_EQ(sounds->count("Sound/Fail_03A"), 1);
}

// One stage and its result, with whether the new-stage mark is expected. Stars and position both
// matter: the newest stage without stars and an older one with three both leave the mark off.
struct NewStage {
    const char* name;
    int stars;
    int fromNewest; // 0: the newest stage
    bool marked;
};

class ResultStageNewStageTest : public ResultStageTest, public ::testing::WithParamInterface<NewStage> {};

TEST_P(ResultStageNewStageTest, OnlyTheNewestStageClearedWithStarsMarksANewStage) {
    const NewStage& c = GetParam();
    // The mark is cleared in the hand-off, so if it is set afterwards, the panel set it.
    open(stageAnswer(R"("final_score":1000,"star":)" + std::to_string(c.stars), ""), [&](GameSystem& s) {
        s.setStageRecord({3, 2, 0}, {100, 100, 0});
        s.hasNewStage(false);
        // Stages are numbered from 0: with ten stages the newest is 9, and a fromNewest of 1 gives
        // 8.
        s.currentLevel = s.GetTotalStageCount() - 1 - c.fromNewest;
    });
    EXPECT_EQ(sys().hasNewStage(), c.marked);
}

INSTANTIATE_TEST_SUITE_P(Stages, ResultStageNewStageTest,
                         ::testing::Values(NewStage{"NewestCleared", 2, 0, true},
                                           NewStage{"NewestFailed", 0, 0, false},
                                           NewStage{"OlderCleared", 3, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Stars {
    int stars;     // as the answer gives them; more than three show three
    // Half a second after the last star begins, and the stars begin 0.4 seconds apart: two stars
    // give 0.4 + 0.5 = 0.9. Seven count as three and give 1.3; with none the title comes at once.
    float titleAt; // seconds after the total score
};

class ResultStageStarsTest : public ResultStageTest, public ::testing::WithParamInterface<Stars> {};

TEST_P(ResultStageStarsTest, TheStarsComeInTurnAndTheTitleFollowsThem) {
    const Stars& c = GetParam();
    open(stageAnswer(R"("final_score":1000,"star":)" + std::to_string(c.stars), ""));
    waitFor(ResultStage::STATE_BASE_SCORE);
    panel()->onFullScreenTouched();
    panel()->onFullScreenTouched(); // the total score too: the stars start now
    const std::array<eng::Object*, 3> stars{panel()->star01Obj.get(), panel()->star02Obj.get(),
                                            panel()->star03Obj.get()};
    // Time since the stars started. The helper runs just the difference to the wanted moment, so
    // the calls must come in rising order.
    float t = 0;
    const auto at = [&](float time) {
        runFor(time - t);
        t = time;
    };
    const float starTimes[] = {0, 0.4f, 0.8f};
    // Looks 0.05 seconds after each possible start. Star j must be up if its turn has come and the
    // answer gave it: with two stars, the last look finds the first two up and the third still
    // hidden.
    for (int k = 0; k < 3; ++k) {
        at(starTimes[k] + 0.05f);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(stars[j]->activeSelf(), j <= k && j < c.stars) << "star " << j + 1 << " at " << t;
    }
    // The last look at the stars is at 0.85 seconds. With one star the title was due at 0.5, so
    // there is no moment before it left to check and this step is skipped.
    if (c.titleAt > t + 0.05f) {
        at(c.titleAt - 0.05f);
        EXPECT_FALSE(results->clearTitleObj->activeSelf()) << "title before the stars end";
    }
    // Never goes back in time: for one star it looks at 0.9 seconds, not at 0.55.
    at(std::max(t, c.titleAt) + 0.05f);
    // This object comes up for either outcome; without stars the failed title is up together with
    // it.
    EXPECT_TRUE(results->clearTitleObj->activeSelf());
    EXPECT_EQ(results->clearFailedTitleObj->activeSelf(), c.stars == 0);
}

INSTANTIATE_TEST_SUITE_P(Stars, ResultStageStarsTest,
                         ::testing::Values(Stars{0, 0}, Stars{1, 0.5f}, Stars{2, 0.9f}, Stars{3, 1.3f},
                                           Stars{7, 1.3f}),
                         [](const auto& info) { return std::to_string(info.param.stars) + "Stars"; });

TEST_F(ResultStageTest, ASkipInEachPhaseGivesItsFinalValues) {
    const int before = expAt(kStartLevel, 1);
    const int after = expAt(kStartLevel + 2, 3);
    // The numbers add up: 1000 from the hand-off plus 300, 200 and 100 give the final 1600. The
    // account's 200 coins include the 80 gained, so the reward starts at 120.
    open(stageAnswer(R"("level_bonus_score":300,"time_bonus_score":200,"props_bonus_score":100,)"
                     R"("final_score":1600,"best_score":2000,"star":3,"coin_gained":80,"exp_gained":)" +
                         std::to_string(after - before),
                     account(kStartLevel + 2, after, 200)));

    waitFor(ResultStage::STATE_BASE_SCORE);
    runFor(1.0f); // part-way through the count
    tapResults();
    EXPECT_EQ(panel()->state(), ResultStage::STATE_TOTAL_SCORE);
    // The first skip fills in the bonus labels but does not add them yet, so the total stays at
    // the base score.
    EXPECT_EQ(label("TotalScore"), "1000");
    EXPECT_EQ(label("LevelScore"), "300");
    EXPECT_EQ(label("TimeScore"), "200");
    EXPECT_EQ(label("ItemScore"), "100");
    EXPECT_EQ(label("BestScore"), "2000");
    EXPECT_EQ(label("CoinGain"), "80");
    EXPECT_EQ(label("ExpGain"), std::to_string(after - before));
    runFor(1.0f); // three chained count-downs over three seconds
    // Shows that the count is unfinished, so the final total checked next comes from the tap.
    EXPECT_NE(label("TotalScore"), "1600");
    tapResults();
    EXPECT_EQ(label("TotalScore"), "1600");
    // The bonuses have moved into the total, so their labels are used up.
    for (const char* bonus : {"LevelScore", "TimeScore", "ItemScore"}) EXPECT_EQ(label(bonus), "0") << bonus;

    waitFor(ResultStage::STATE_REWARD);
    runFor(0.2f);
    // The skip must pour in all that is left at once: 120 coins become 200, and the experience
    // passes two level limits in one step.
    tapResults();
    EXPECT_EQ(sys().coin(), 200);
    EXPECT_EQ(sys().exp(), after);
    EXPECT_EQ(sys().level(), kStartLevel + 2);
    EXPECT_EQ(label("CoinGain"), "0");
    EXPECT_EQ(label("ExpGain"), "0");
    // Runs on to the end because a count left alive by the skip could still raise the level or
    // play the sound a second time.
    ASSERT_TRUE(runUntilOperable());
    EXPECT_EQ(sounds->count("Sound/LevelUp_02A"), 1);
    EXPECT_EQ(sys().level(), kStartLevel + 2);
}

} // namespace
} // namespace quiz::test
