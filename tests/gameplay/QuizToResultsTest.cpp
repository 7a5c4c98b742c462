// A whole game of the quiz, played from the screen, then the road back to the hub: the results open on
// the mode's panel and upload exactly what the quiz handed over.
#include "apps/game/QuizPlayer.h"
#include "core/CONST.h"
#include "core/GameRules.h"
#include "core/Networking.h"
#include "engine/prefs/PrefStore.h"
#include "menus/GameMenu.h"
#include "tests/gameplay/ResultFixture.h"

#include <cmath>

namespace quiz::test {
namespace {

// Adds nothing to ResultFixture but the suite's name. The test leaves openResults aside, because
// here the hand-off in GameSystem has to come from a quiz that was really played, not from values
// a test wrote into it.
class QuizToResultsTest : public ResultFixture {};

// A payload number, sent as a number or as its decimal text.
float numberIn(const eng::Json& field) {
    // The decimal form is narrowed to float so that both forms compare at the precision of
    // ParseNumber, which also reads the stamps.
    return field.isString() ? GameRules::ParseNumber(field.asString()) : static_cast<float>(field.asDouble());
}

TEST_F(QuizToResultsTest, TheResultsUploadWhatTheQuizHandedOver) {
    const struct {
        const char* name;
        int mode;
        const char* panel;
        QuizPlayer::Options options;
        bool allAnswered;
    } cases[] = {
        {"stage 0, all right", CONST::MODE_STAGE, "ResultStage", {}, true},
        {"time attack ended by a wrong answer", CONST::MODE_TIME, "ResultTimeAttack", {.wrongAt = 4}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        GameSystem& s = sys();
        s.gameMode = c.mode;
        s.currentLevel = 0;
        // Set before the scene loads, so that the quiz starts as if its guide had been seen
        // already.
        e().prefs().setInt("GUIDE_PlayStart", 1);
        // The loader's queries on the way to the hub; the upload waits unanswered.
        for (const char* action : {Networking::ACTION_DAILY_MISSION, Networking::ACTION_ACHIEVE_INFO,
                                   Networking::ACTION_RANKING_DURATION})
            answer(action, ScriptedServer::success());
        e().loadScene("GamePlay");
        frame();
        QuizPlayer player(e(), [this](const eng::Object& button) { UiPointer(e()).tap(button); });
        const QuizPlayer::Report report = player.play(c.options);
        ASSERT_TRUE(report.ended);

        // Waits up to 1200 frames, twenty seconds at sixty a second. The three checks follow the
        // order in which things appear: the hub, the menu open in it, then the panel open in that
        // menu.
        ASSERT_TRUE(e().runUntil(
            [&] {
                const GameMenu* menu = GameMenu::Instance();
                return menu && menu->Current() && menu->Current()->Current();
            },
            60 * 20));
        // openResults normally fills in these fixture members; they are set by hand here because
        // textAt reads its labels through results.
        hub = GameMenu::Instance();
        results = dynamic_cast<MenuResult*>(hub->menuResult.get());
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->Current()->object().name(), c.panel);
        EXPECT_FALSE(s.gamePlayedToResultFlag) << "the hub opened the results once";

        const std::string action = endActionOf(c.mode);
        ASSERT_TRUE(e().runUntil([&] { return count(action) == 1; }, 60));
        eng::Json payload = payloadOf(action);
        // The upload carries the whole part of the score, so a stamp of 1234.5 would have to
        // arrive as 1234.
        EXPECT_EQ(numberIn(payload["basic_score"]), std::trunc(GameRules::ParseNumber(s.gameScoreStamp)));
        EXPECT_EQ(payload["all_answer"].asBool(), c.allAnswered);
        // The one stamp has two meanings: the percentage of time left in a stage game, where 0 is
        // allowed, and the length of the game in a time attack, which has to be above 0.
        const float timeStamp = GameRules::ParseNumber(s.gameTimeLeftStamp);
        if (c.mode == CONST::MODE_STAGE) {
            // The stage case gives no wrong answer, so allAnswered also serves as the expected
            // value of the all-correct and all-combo flags.
            EXPECT_EQ(payload["all_correct"].asBool(), c.allAnswered);
            EXPECT_EQ(payload["all_combo"].asBool(), c.allAnswered);
            EXPECT_FLOAT_EQ(numberIn(payload["time_left_percent"]), timeStamp);
            EXPECT_GE(timeStamp, 0);
            EXPECT_EQ(textAt("ResultStage/TimeBonusRate"), std::to_string(static_cast<int>(timeStamp)) + "%");
        } else {
            EXPECT_GT(timeStamp, 0) << "the time the game lasted";
            EXPECT_FLOAT_EQ(numberIn(payload["time"]), timeStamp);
        }
    }
}

} // namespace
} // namespace quiz::test
