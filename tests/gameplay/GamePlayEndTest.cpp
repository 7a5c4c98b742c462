// The end of a game: each mode's end condition and flags, the fever tally, the zone report, the hand-off
// and the menu scene; the settings dialog and the back key during play; and the time-left percentage,
// which never goes below 0.
#include "core/GameLoading.h"
#include "engine/native/FakePlugin.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuSetting.h"
#include "tests/gameplay/QuizScene.h"

#include <clocale>
#include <locale>

namespace quiz::test {
namespace {

// Cases play a game to its end, or leave it, and read what the screen left in sys() and in the
// fake platform plugin. animating() serves as the mark of locked input: it is true in the
// countdown and again from the moment the game is over.
class GamePlayEndTest : public QuizScene {
protected:
    // Runs until the screen has handed off (or given up waiting).
    bool untilHandOff(float seconds = 10) {
        return e().runUntil([&] { return sys().gameHasPlayed; }, static_cast<int>(seconds * 60));
    }
    bool loadsMenu() const { return GameLoading::Instance().nextScene == "GameMenu"; }
    // Stops at the lock that the end of the game sets. It needs unlocked input: during the
    // countdown the condition is met at once and nothing is answered.
    void answerAll() {
        while (!play->animating()) answer(true);
    }
};

TEST_F(GamePlayEndTest, EachModeEndsOnItsConditionWithItsFlags) {
    struct Case {
        const char* name;
        Game game;
        int rightFirst; // right answers before the last move
        enum { AllRight, OneWrong, Wait } last;
        bool answered, combo, correct;
    } cases[] = {
        {"stage: every question right", {CONST::MODE_STAGE}, 0, Case::AllRight, true, true, true},
        {"stage: one wrong, then on to the end", {CONST::MODE_STAGE}, 3, Case::OneWrong, true, false, false},
        {"stage: the clock runs out", {CONST::MODE_STAGE}, 2, Case::Wait, false, false, true},
        {"challenge: the clock runs out", {CONST::MODE_CHALLENGE}, 2, Case::Wait, false, false, true},
        {"time attack: the first wrong answer", {CONST::MODE_TIME}, 3, Case::OneWrong, false, false, false},
        {"survival: the first wrong answer", {CONST::MODE_SURVIVAL}, 3, Case::OneWrong, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        load(c.game);
        unlock();
        for (int i = 0; i < c.rightFirst; ++i) answer(true);
        // Stage goes on after a wrong answer and needs the rest answered; time attack and survival
        // are over with it.
        if (c.last == Case::OneWrong) {
            answer(false);
            if (c.game.mode == CONST::MODE_STAGE) answerAll();
        } else if (c.last == Case::AllRight) {
            answerAll();
        } else {
            EXPECT_TRUE(e().runUntil([&] { return play->animating(); }, 60 * 120));
            EXPECT_EQ(play->timeText(), "0");
            EXPECT_EQ(play->timeLabel->text(), "0.0");
        }
        EXPECT_TRUE(play->animating());
        ASSERT_TRUE(untilHandOff());
        EXPECT_TRUE(sys().gamePlayedToResultFlag);
        EXPECT_EQ(sys().gameAllAnsweredStamp, c.answered);
        // The combo and correct flags count in the hand-off only when the whole game was answered.
        // After a timeout no answer was wrong, yet the stamp is false.
        EXPECT_EQ(sys().gameAllComboStamp, c.answered && c.combo);
        EXPECT_EQ(sys().gameAllCorrectStamp, c.answered && c.correct);
        EXPECT_EQ(sys().gameScoreStamp, play->scoreText());
        EXPECT_TRUE(loadsMenu());
    }
}

TEST_F(GamePlayEndTest, HandOffCarriesScoreAndTimeLeftAndTheZoneGoesToThePlatform) {
    struct Case {
        const char* name;
        Game game;
        int zone;
    } cases[] = {{"stage 7", {CONST::MODE_STAGE, 7}, 7},
                 {"challenge", {CONST::MODE_CHALLENGE}, 2000},
                 {"time attack", {CONST::MODE_TIME}, 3000},
                 {"survival", {CONST::MODE_SURVIVAL}, 4000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(eng::PlatformKind::Android);
        load(c.game);
        unlock();
        for (int i = 0; i < 4; ++i) answer(true);
        runFor(1.5f);
        answer(false);
        answerAll(); // stage and challenge go on after a wrong answer
        const float clockAtEnd = clock();
        const float limit = parsed(play->limitText());
        ASSERT_TRUE(untilHandOff());
        const eng::FakePlugin::Call* call = eng::FakePlugin::current().last("completeZone");
        ASSERT_NE(call, nullptr);
        ASSERT_EQ(call->args.size(), 3u);
        EXPECT_EQ(call->args[1], eng::NativeValue(c.zone));
        EXPECT_EQ(call->args[2], eng::NativeValue(static_cast<double>(score())));
        EXPECT_EQ(sys().gameScoreStamp, std::to_string(score()));
        EXPECT_GT(score(), 0);
        // Time attack and survival count up and hand over seconds; the others count down and hand
        // over the percentage left. Stage 7 has 17 questions and a limit of 51 s, so 25.5 s left
        // would give 50.
        const float timeLeft = parsed(sys().gameTimeLeftStamp);
        if (c.game.mode == CONST::MODE_TIME || c.game.mode == CONST::MODE_SURVIVAL)
            EXPECT_NEAR(timeLeft, clockAtEnd, 1e-4f); // the elapsed seconds
        else
            EXPECT_NEAR(timeLeft, clockAtEnd * 100 / limit, 1e-3f);
    }
}

TEST_F(GamePlayEndTest, FeverStillOnAtTheEndCountsInTheHandedOffScore) {
    startWith([](eng::Json& t) {
        setting(t, CONST::KEY_FEVER_CONSUME, 0);
        stageCell(t, CONST::KEY_BONUS_PROBABILITY, "0");
    });
    load({});
    unlock();
    answer(true);
    answer(true); // 10 + 12
    play->addFever(100);
    answerAll(); // in fever: the rest score 1.5 times into the fever points
    ASSERT_TRUE(play->feverOn());
    // These points stay apart from the score, which keeps its 10 + 12, until the tally before the
    // hand-off adds them.
    const int feverPoints = feverScore();
    EXPECT_GT(feverPoints, 0);
    EXPECT_EQ(score(), 22);
    ASSERT_TRUE(untilHandOff());
    EXPECT_EQ(sys().gameScoreStamp, std::to_string(22 + feverPoints));
}

TEST_F(GamePlayEndTest, LeavingThroughTheSettingsLoadsTheMenuWithNoReportAndNoHandOff) {
    // The platform plugin receives zone reports on Android, so a count of zero below means that
    // leaving sent none, not that there was nowhere to send it.
    start(eng::PlatformKind::Android);
    load({});
    unlock();
    answer(true);
    UiPointer(e()).tap(*play->btnSettingObj);
    runFor(1);
    ASSERT_TRUE(play->menuSetting->object().activeInHierarchy());
    UiPointer(e()).tap(*play->menuSetting->btnLeaveObj);
    ASSERT_TRUE(e().runUntil([&] { return loadsMenu(); }, 60 * 2));
    EXPECT_TRUE(play->animating());
    EXPECT_FALSE(sys().gamePlayedToResultFlag);
    EXPECT_FALSE(sys().gameHasPlayed);
    EXPECT_EQ(eng::FakePlugin::current().count("completeZone"), 0u);
}

TEST_F(GamePlayEndTest, BackKeyOpensTheSettingsOnlyDuringPlayAndTheClockRunsOnUnderTheDialog) {
    startWith(stageOf(3));
    load({});
    runFor(1.5f); // in the countdown
    e().input().pressEscape();
    runFor(1);
    EXPECT_FALSE(play->menuSetting->object().activeInHierarchy());
    unlock();
    e().input().pressEscape();
    runFor(1);
    ASSERT_TRUE(play->menuSetting->object().activeInHierarchy());
    const float before = clock();
    runFor(2);
    EXPECT_NEAR(before - clock(), 2, 0.05f);
    // The answer buttons under the open dialog get nothing: a corner of the right button outside the
    // dialog's body, where only its mask lies (layout (-326, -548) on the 720 x 1280 screen).
    UiPointer(e()).tap(eng::Vec2{34, 92});
    // The screen's centre is (360, 640), so the layout point comes to (360 - 326, 640 - 548) =
    // (34, 92). No change in focusData means that the tap did not reach the button.
    EXPECT_EQ(play->focusData(), 0);
    e().input().pressEscape(); // the dialog's own back: cancel, play resumes
    runFor(1);
    EXPECT_FALSE(play->menuSetting->object().activeInHierarchy());
    EXPECT_FALSE(play->animating());
    UiPointer(e()).tap(eng::Vec2{34, 92}); // the same point, with the dialog gone, answers
    // Shows that the point does lie on the button, without which the blocked tap above would prove
    // nothing.
    EXPECT_EQ(play->focusData(), 1);
    answerAll();
    runFor(0.5f);
    e().input().pressEscape(); // after the end
    runFor(1);
    EXPECT_FALSE(play->menuSetting->object().activeInHierarchy());
}

TEST_F(GamePlayEndTest, APenaltyNeverTakesTheClockBelowZero) {
    struct Case {
        const char* name;
        int count;
        // Ten questions leave the game running after the penalty; with two, the right first answer
        // makes the wrong one the last, which ends the game by itself.
        int rightFirst;
    } cases[] = {{"mid-game: the next clock step ends it", 10, 0}, {"on the last question", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startWith(stageOf(c.count));
        load({});
        unlock();
        for (int i = 0; i < c.rightFirst; ++i) answer(true);
        // Leave less than the penalty on the clock.
        ASSERT_TRUE(e().runUntil([&] { return clock() < 4; }, 60 * 60));
        // With less than 4 s left, taking off the full 6 s would give a clock below -2.
        answer(false);
        EXPECT_GE(clock(), 0);
        ASSERT_TRUE(untilHandOff());
        EXPECT_EQ(sys().gameTimeLeftStamp, "0");
    }
}

TEST_F(GamePlayEndTest, ALimitOfZeroHandsOverZeroPercent) {
    // Ten questions at 0 ms make a limit of 0, and the percentage clock * 100 / limit would be 0 /
    // 0, so the hand-off needs a value of its own.
    startWith([](eng::Json& t) { stageCell(t, CONST::KEY_ANS_TIME, "0"); });
    load({});
    unlock();
    ASSERT_TRUE(untilHandOff());
    EXPECT_EQ(sys().gameTimeLeftStamp, "0");
}

TEST_F(GamePlayEndTest, NoQuestionsEndsTheGameAsAllAnsweredOnceTheCountdownIsOver) {
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        startWith([count](eng::Json& t) {
            modeCell(t, CONST::SHEET_MODE_SURVIVAL, CONST::KEY_QUES_BASE, std::to_string(count));
        });
        load({CONST::MODE_SURVIVAL});
        for (const auto& row : play->ring()) EXPECT_FALSE(row->object().activeSelf());
        // The start sign is the point at which an ordinary game unlocks. With no question to
        // answer, the input is found locked again already.
        ASSERT_TRUE(e().runUntil([&] { return play->countdownStartObj->activeSelf(); }, 60 * 10));
        EXPECT_TRUE(play->animating()); // unlocked and at once over
        ASSERT_TRUE(untilHandOff());
        EXPECT_TRUE(sys().gameAllAnsweredStamp);
    }
}

TEST_F(GamePlayEndTest, AFeverCapOfZeroLeavesTheGaugeEmpty) {
    // A fill computed as gauge over cap would divide by zero here; the expected result is a plain
    // 0.
    startWith([](eng::Json& t) { setting(t, CONST::KEY_FEVER_MAX, 0); });
    load({});
    unlock();
    answer(true);
    runFor(0.5f);
    EXPECT_EQ(play->feverFill(), 0);
    EXPECT_EQ(play->feverValueSprite->fillAmount(), 0);
}

// Held as text, the clock still keeps the float it counts: no rounding creeps in over a long game.
TEST_F(GamePlayEndTest, TheClockTextKeepsItsExactValueOverTenMinutes) {
    load({CONST::MODE_SURVIVAL});
    unlock();
    // One frame first, so that both sums start from a value the clock has already counted.
    frame();
    float expected = clock();
    for (int i = 0; i < 60 * 600; ++i) {
        frame();
        // The same float step added in the same order gives the same rounding, so the two can be
        // compared for equality after 36000 frames. Text that dropped a needed digit on the way
        // would make them drift apart. The looser check against 600 leaves room for the float
        // error of the sum itself.
        expected += 1.0f / 60.0f;
    }
    EXPECT_EQ(clock(), expected);
    EXPECT_NEAR(clock(), 600, 1);
}

TEST_F(GamePlayEndTest, ClockAndTimeLeftUseAPointUnderADecimalCommaLocale) {
    const char* comma = "de_DE.UTF-8";
    ASSERT_NE(std::setlocale(LC_ALL, comma), nullptr) << "the locale package is missing";
    // setlocale covers the C functions and the global locale covers C++ streams made afterwards,
    // so either way of formatting a number by locale would write a comma.
    std::locale::global(std::locale(comma));
    startWith(stageOf(3));
    load({});
    unlock();
    runFor(1.37f);
    const std::string clockText = play->timeText();
    EXPECT_EQ(clockText.find(','), std::string::npos) << clockText;
    EXPECT_NE(clockText.find('.'), std::string::npos) << clockText;
    EXPECT_NEAR(parsed(clockText), parsed(play->limitText()) - 1.37f, 0.05f);
    answer(true);
    answer(true);
    answer(true);
    ASSERT_TRUE(untilHandOff());
    const std::string left = sys().gameTimeLeftStamp;
    // The stamp is copied first, then both locales go back to the classic one before the checks
    // parse it and before later tests run.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    EXPECT_EQ(left.find(','), std::string::npos) << left;
    EXPECT_GT(parsed(left), 0);
    EXPECT_LT(parsed(left), 100);
}

} // namespace
} // namespace quiz::test
