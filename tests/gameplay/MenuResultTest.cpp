// The results menu in the real hub scene: which panel it opens, when a tap skips and when it leaves, and
// the banner and level-up animations it plays for the panels.
#include "core/Networking.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Label.h"
#include "gameplay/GuidesInfo.h"
#include "gameplay/results/ResultStage.h"
#include "menus/GameMenu.h"
#include "menus/MenuSetting.h"
#include "menus/MenuWorld.h"
#include "tests/gameplay/ResultFixture.h"

namespace quiz::test {
namespace {

// Pairs a game mode with the name of the one panel it should open.
struct ModePanel {
    int mode;
    const char* panel;
};

// Runs the same expectations once for each mode, each time with the results opened anew.
class MenuResultModeTest : public ResultFixture, public ::testing::WithParamInterface<ModePanel> {};

TEST_P(MenuResultModeTest, ShowsThePanelOfTheModeAndPushesItHalfASecondLater) {
    openResults(GetParam().mode, std::nullopt);
    EXPECT_EQ(top(), "MenuResult");
    EXPECT_TRUE(shown(GetParam().panel));
    // The panels share one menu, so the other three must be hidden and not merely covered.
    for (const char* other : {"ResultStage", "ResultChallenge", "ResultTimeAttack", "ResultSurvival"})
        if (std::string(other) != GetParam().panel) {
            EXPECT_FALSE(shown(other)) << other;
        }
    EXPECT_FALSE(results->isMenuOperable());
    // The checks at 0.4 s and 0.6 s enclose the half second. Until then the panel is visible but
    // not yet the current one, and the menu takes no input.
    runFor(0.4f);
    EXPECT_EQ(results->Current(), nullptr);
    runFor(0.2f);
    ASSERT_NE(results->Current(), nullptr);
    EXPECT_EQ(results->Current()->object().name(), GetParam().panel);
    EXPECT_EQ(count(endActionOf(GetParam().mode)), 1u) << "the panel uploads the game once";
}

// The panel name becomes the suffix of the test name, so it has to be unique and free of
// punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, MenuResultModeTest,
                         ::testing::Values(ModePanel{GameMenu::MODE_STAGE, "ResultStage"},
                                           ModePanel{GameMenu::MODE_CHALLENGE, "ResultChallenge"},
                                           ModePanel{GameMenu::MODE_TIME_ATTACK, "ResultTimeAttack"},
                                           ModePanel{GameMenu::MODE_SURVIVAL, "ResultSurvival"}),
                         [](const auto& info) { return std::string(info.param.panel); });

class MenuResultTest : public ResultFixture {
protected:
    // The menu refers to the panel through a more general type; the cast reaches the stage panel's
    // own state.
    ResultStage* stagePanel() const { return dynamic_cast<ResultStage*>(results->resultStage.get()); }
};

TEST_F(MenuResultTest, ATapWhileThePanelAnimatesOnlySkipsItsPhase) {
    // The run scored 1000 and the server adds a level bonus of 50, giving 1050. The two numbers
    // differ so that the label shows which phase has been reached.
    openResults(GameMenu::MODE_STAGE,
                ScriptedServer::success(ScriptedServer::json(
                    R"({"level_bonus_score":50,"final_score":1050,"best_score":1050,"star":1})")),
                [](GameSystem& s) { s.gameScoreStamp = "1000"; });
    ASSERT_TRUE(e().runUntil([&] { return stagePanel()->state() == ResultStage::STATE_BASE_SCORE; }, 120));
    // The tap should land inside the base score phase, not on its first frame.
    runFor(0.6f);
    tapResults();
    EXPECT_EQ(stagePanel()->state(), ResultStage::STATE_TOTAL_SCORE);
    // The skipped phase jumps to its end value, the 1000 of the run; the bonus is not in it yet.
    EXPECT_EQ(textAt("ResultStage/TotalScore"), "1000");
    runFor(0.3f);
    EXPECT_EQ(top(), "MenuResult");
    // Leaving in stage mode sends this query, so a count of zero shows that the tap was used up by
    // the skip.
    EXPECT_EQ(count(Networking::ACTION_STAGE_RECORD), 0u)
        << "the menu does not leave while the panel animates";
}

TEST_F(MenuResultTest, TapsAndTheBackKeyAreIgnoredWhileTheSettingsDialogShows) {
    openFailed(GameMenu::MODE_CHALLENGE);
    ASSERT_TRUE(runUntilOperable());
    results->menuSetting->OpenMenu(nullptr, "", "");
    runFor(1);
    ASSERT_TRUE(results->menuSetting->object().activeSelf());
    // Neither press may leave the menu, although it still reports itself operable: the open dialog
    // blocks them separately from that flag.
    tapResults();
    backKey();
    runFor(1);
    EXPECT_TRUE(results->isMenuOperable());
    EXPECT_EQ(top(), "MenuResult");
    // Closing the dialog is the only change before the same key is pressed again, so the dialog
    // was what held it back.
    results->menuSetting->object().setActive(false);
    backKey();
    EXPECT_FALSE(results->isMenuOperable()) << "the back key leaves once the dialog is closed";
}

TEST_F(MenuResultTest, InStageModeATapWhileTheBackGuideShowsDoesNothing) {
    openFailed(GameMenu::MODE_STAGE);
    ASSERT_TRUE(runUntilOperable());
    // A guide already marked done would answer without showing, so its record is cleared first.
    e().prefs().setInt(GuidesInfo::RecordKey(GuidesInfo::BackMain), 0);
    ASSERT_TRUE(GuidesInfo::StartGuide(GuidesInfo::BackMain, nullptr, ""));
    ASSERT_TRUE(GuidesInfo::IsGuideShowing(GuidesInfo::BackMain));
    tapResults(); // before the guide takes presses
    // Half a second is well inside the two seconds in which a guide ignores presses, so it must
    // still show and the menu must have ignored the tap as well.
    runFor(0.5f);
    ASSERT_TRUE(GuidesInfo::IsGuideShowing(GuidesInfo::BackMain));
    EXPECT_EQ(count(Networking::ACTION_STAGE_RECORD), 0u);
    EXPECT_TRUE(results->isMenuOperable());
}

TEST_F(MenuResultTest, AFailedStageQueryLeavesTheMenuOperableForAnotherTap) {
    openFailed(GameMenu::MODE_STAGE);
    ASSERT_TRUE(runUntilOperable());
    // The reply has to be scripted before the tap, which sends the query.
    answer(Networking::ACTION_STAGE_RECORD, ScriptedServer::refusal("1"));
    tapResults();
    EXPECT_FALSE(results->isMenuOperable()) << "no second query while the first runs";
    // The menu becomes operable again after the failure message is dismissed.
    ASSERT_TRUE(dismissFailure());
    ASSERT_TRUE(runUntilOperable());
    // The refused query must leave this flag clear, or stage select would count as loaded.
    EXPECT_FALSE(sys().stageQueried());
    EXPECT_EQ(top(), "MenuResult");

    runFor(1);
    answer(Networking::ACTION_STAGE_RECORD,
           ScriptedServer::success(ScriptedServer::json(R"({"stage_info":[]})")));
    tapResults();
    runFor(0.5f);
    // The count includes the refused query: one for that and one for the second tap.
    EXPECT_EQ(count(Networking::ACTION_STAGE_RECORD), 2u);
}

TEST_F(MenuResultTest, ASuccessfulStageQueryHandsOverToStageSelectAndHidesTheResults) {
    openFailed(GameMenu::MODE_STAGE);
    ASSERT_TRUE(runUntilOperable());
    // An empty stage list is still a successful reply and is enough to move on.
    answer(Networking::ACTION_STAGE_RECORD,
           ScriptedServer::success(ScriptedServer::json(R"({"stage_info":[]})")));
    tapResults();
    ASSERT_TRUE(e().runUntil([&] { return top() == "MenuStageTest"; }, 180));
    EXPECT_TRUE(sys().stageQueried());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "MenuStageTest: setMenuType(1)"), journal.end())
        << "stage select keeps the background of the results";
    // For a short time both menus are active, so stage select is on top before the results
    // disappear.
    EXPECT_TRUE(results->object().activeSelf()) << "hidden only 0.1 s later";
    runFor(0.15f);
    EXPECT_FALSE(results->object().activeSelf());
}

TEST_F(MenuResultTest, ARankedGameGoesBackToTheWorldAndStartsTheButtonsGuide) {
    openFailed(GameMenu::MODE_SURVIVAL);
    ASSERT_TRUE(runUntilOperable());
    // The buttons guide starts only while its record is clear.
    e().prefs().setInt(GuidesInfo::RecordKey(GuidesInfo::MainButtons), 0);
    // Earlier sounds are dropped, so the count below belongs to the tap alone.
    sounds->plays.clear();
    tapResults();
    EXPECT_EQ(sounds->count("Sound/button3"), 1);
    runFor(0.5f);
    EXPECT_EQ(top(), "MenuResult") << "the banner, the panel and then the background leave first";
    // With the half second above this makes 1.5 s, by which all the leaving animations must have
    // ended.
    runFor(1.0f);
    EXPECT_EQ(top(), "hub");
    EXPECT_FALSE(results->object().activeSelf());
    EXPECT_TRUE(GuidesInfo::IsGuideShowing(GuidesInfo::MainButtons));
    EXPECT_EQ(count(Networking::ACTION_STAGE_RECORD), 0u);
}

// The world stays active under the results: a tap on the results over the world's stage button must
// not launch stage mode (its stage query) as well.
TEST_F(MenuResultTest, ATapOnTheResultsNeverReachesAWorldButtonBeneath) {
    openFailed(GameMenu::MODE_SURVIVAL);
    ASSERT_TRUE(runUntilOperable());
    ASSERT_NE(hub->menuWorld.get(), nullptr);
    // The button only supplies the place to tap; the results lie above it.
    const eng::Object& stageButton = *hub->menuWorld->btnStageObj;
    // With the flag clear, a tap that fell through to the button would have to show itself by a
    // stage query.
    sys().stageQueried(false);
    UiPointer(e()).tap(stageButton);
    ASSERT_TRUE(e().runUntil([&] { return top() == "hub"; }, 120)) << "the tap went to the results";
    EXPECT_EQ(count(Networking::ACTION_STAGE_RECORD), 0u);

    // Without this second tap the zero above would prove little: it shows that the point does lie
    // on the button and that the button works.
    UiPointer(e()).tap(stageButton);
    EXPECT_TRUE(e().runUntil([&] { return count(Networking::ACTION_STAGE_RECORD) == 1; }, 60))
        << "with the results gone the same point is the button's";
}

TEST_F(MenuResultTest, TheBannerDropsInAndCallsBackTwoAndAHalfSecondsLater) {
    openResults(GameMenu::MODE_CHALLENGE, std::nullopt);
    eng::Object* title = results->clearTitleObj.get();
    // The resting place is read before the animation moves the banner away from it.
    const eng::Vec3 origin = title->transform().localPosition();
    sys().gameMode = GameMenu::MODE_CHALLENGE;
    sounds->plays.clear();
    journal.clear();
    // The journal notes the calls made on this object, so it serves as the listener.
    eng::Object* listener = &stageSelect->object();
    results->clearAnimation(false, "TEXT_CLEAR_FAILED", listener, "onNext");
    EXPECT_TRUE(title->activeSelf());
    EXPECT_TRUE(results->clearFailedTitleObj->activeSelf());
    EXPECT_EQ(results->clearFailedTitleLabel->text(), sys().getText("TEXT_CLEAR_FAILED"));
    EXPECT_EQ(sounds->count("Sound/Fail_03A"), 1);
    // The banner starts 300 units above its resting place, and by 2.4 s it must be back there
    // exactly.
    EXPECT_FLOAT_EQ(title->transform().localPosition().y, origin.y + 300);
    runFor(2.4f);
    EXPECT_TRUE(journal.empty());
    EXPECT_FLOAT_EQ(title->transform().localPosition().y, origin.y);
    // This reaches 2.55 s, just past the 2.5 s after which the callback is due.
    runFor(0.15f);
    EXPECT_EQ(journal, std::vector<std::string>{"MenuStageTest: onNext()"});

    // The sub-title is still active from the failed run, so a success has to hide it and not
    // simply leave it alone.
    results->clearAnimation(true, "TEXT_CLEAR_RESULT", listener, "onNext");
    EXPECT_FALSE(results->clearFailedTitleObj->activeSelf()) << "the failure sub-title exactly on failure";
    EXPECT_EQ(results->clearTitleLabel->text(), sys().getText("TEXT_CLEAR_RESULT"));
}

TEST_F(MenuResultTest, TheLevelUpPlaysOnceWhenAskedTwiceAndSkipsTheEmptyLetter) {
    openResults(GameMenu::MODE_CHALLENGE, std::nullopt);
    sys().gameSylaRank = 2;
    sounds->plays.clear();
    journal.clear();
    eng::Object* listener = &stageSelect->object();
    // The second request comes while the first is still running. It must add neither a sound here
    // nor a second onNext in the journal at the end.
    results->levelUpAnimation(listener, "onNext");
    results->levelUpAnimation(listener, "onNext");
    EXPECT_EQ(sounds->count("Sound/LevelUp_02A"), 1);
    // Ranks count from 1 and the list from 0: rank 2 shows the object at index 1 and hides the
    // others.
    for (size_t i = 0; i < results->lvupGirlCharaObjs.size(); ++i)
        EXPECT_EQ(results->lvupGirlCharaObjs[i]->activeSelf(), i == 1) << "heroine " << i;
    size_t empty = 0;
    for (const auto& letter : results->levelUpLabels) {
        // An entry of the caption may be null, so code going through the letters has to test each
        // one.
        if (!letter) {
            ++empty;
            continue;
        }
        EXPECT_TRUE(letter->object().activeSelf());
        EXPECT_FLOAT_EQ(letter->alpha(), 0);
    }
    EXPECT_EQ(empty, 1u) << "the scene's caption has a gap";
    runFor(3.2f);
    EXPECT_EQ(journal, std::vector<std::string>{"MenuStageTest: onNext()"});
    // When the animation ends it hides its own object and every letter, ready to be played again.
    EXPECT_FALSE(results->levelUpObj->activeSelf());
    for (const auto& letter : results->levelUpLabels)
        if (letter) {
            EXPECT_FALSE(letter->object().activeSelf());
        }
}

} // namespace
} // namespace quiz::test
