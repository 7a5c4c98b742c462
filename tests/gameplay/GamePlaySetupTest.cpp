// The quiz's set-up and countdown: the mode settings, the ring of rows, the palettes, the clock and the
// start animation that unlocks input.
#include "engine/ui/Label.h"
#include "tests/gameplay/QuizScene.h"

#include <cmath>

namespace quiz::test {
namespace {

// Adds nothing to QuizScene beyond a suite name of its own. Cases look at the game before the
// first answer: the settings alone, the screen right after load, or the countdown frame by frame
// until the start sign.
class GamePlaySetupTest : public QuizScene {};

TEST_F(GamePlaySetupTest, StageRowIsTheFirstWhoseThresholdExceedsTheStageAndTheStepGrowsTheGame) {
    // Fixture rows ("關卡", base count, count step, min, min step, max, max step, answer ms):
    // (10, 10, 1, 1, 0, 10, 1, 3000), (20, 15, 1, 5, 1, 20, 2, 3000), (30, 20, 2, 0, 1, 30, 1, 2000).
    struct Case {
        // The row is the first whose threshold is above the stage, so stage 10 falls in row 1. d
        // is the stage itself in row 0 and counts from 1 in later rows: 10 - 10 + 1 = 1, 29 - 20 +
        // 1 = 10. Past the last threshold row 2 stays in use and d keeps growing, to 26 at stage
        // 45.
        int stage, row, d, count, min, max;
        float limit;
    } cases[] = {
        {0, 0, 0, 10, 1, 10, 30},    {9, 0, 9, 19, 1, 19, 57},      {10, 1, 1, 16, 5, 22, 48},
        {19, 1, 10, 25, 0, 40, 75},  {20, 2, 1, 22, 0, 31, 44},     {29, 2, 10, 40, -5, 40, 80},
        {30, 2, 11, 42, -5, 41, 84}, {45, 2, 26, 72, -13, 56, 144},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        const GamePlay::ModeSettings s = GamePlay::readModeSettings(CONST::MODE_STAGE, c.stage);
        EXPECT_EQ(s.stageRow, c.row);
        EXPECT_EQ(s.stageStep, c.d);
        // Count and maximum rise by their steps with d, while the minimum drops by its step once
        // for two steps of d, rounded down. Stage 30 has d = 11: count 20 + 2 * 11 = 42, min 0 - 5
        // = -5, max 30 + 11 = 41.
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.min, c.min);
        EXPECT_EQ(s.max, c.max);
        // Questions times the row's answer time: at stage 30, 42 * 2 s = 84.
        EXPECT_FLOAT_EQ(s.limitTime, c.limit);
    }
}

TEST_F(GamePlaySetupTest, TheScreenDrawsTheStagesQuestionsAndSetsItsClock) {
    struct Case {
        const char* name;
        Game game;
        size_t count;
        // Stage limits are count times answer time, so 22 * 2 = 44, and the booster lifts stage 0
        // from 30 to 33. Challenge has a total time of 60 s that does not follow from its 200
        // questions.
        float limit;
    } cases[] = {
        {"stage 10", {CONST::MODE_STAGE, 10}, 16, 48},
        {"stage 20, answers of 2 s", {CONST::MODE_STAGE, 20}, 22, 44},
        {"stage 0 with the time booster", {CONST::MODE_STAGE, 0, true}, 10, 33},
        {"challenge: its total time", {CONST::MODE_CHALLENGE}, 200, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        load(c.game);
        EXPECT_EQ(play->questions().size(), c.count);
        EXPECT_EQ(play->totalCountLabel->text(), std::to_string(c.count));
        EXPECT_NEAR(parsed(play->limitText()), c.limit, 1e-4f);
        EXPECT_NEAR(clock(), c.limit, 1e-4f);
        EXPECT_EQ(play->timeLabel->text(), std::to_string(static_cast<int>(c.limit)) + "." +
                                               std::to_string(static_cast<int>(c.limit * 10) % 10));
    }
}

TEST_F(GamePlaySetupTest, ClockTextShowsTruncatedTenthsAndMinutesPastAThousandSeconds) {
    load({CONST::MODE_SURVIVAL});
    struct Case {
        // Cutting instead of rounding keeps 59.99 at 59.9 rather than 60.0. At 1000 s the label
        // has turned to minutes and seconds without tenths: 1000 = 16 * 60 + 40.
        float seconds;
        const char* shown;
    } cases[] = {{5.67f, "5.6"},    {0, "0.0"},      {59.99f, "59.9"},
                 {999.9f, "999.9"}, {1000, "16:40"}, {75.5f, "75.5"}};
    for (const Case& c : cases) {
        play->setTime(c.seconds);
        EXPECT_EQ(play->timeLabel->text(), c.shown) << c.seconds;
    }
}

TEST_F(GamePlaySetupTest, RingRowsStand90ApartAndOnlyRowsWithAQuestionShow) {
    // Fewer questions than the five slots, exactly as many, and more than the ring's eight rows.
    for (int count : {3, 5, 9}) {
        SCOPED_TRACE(std::to_string(count) + " questions");
        startWith(stageOf(count));
        load({});
        runFor(1);
        const auto& ring = play->ring();
        ASSERT_EQ(ring.size(), 8u);
        EXPECT_EQ(ring[0].get(), play->questionItem.get());
        EXPECT_EQ(ring[1].get(), play->feverQuestionItem.get());
        const eng::Vec3 origin = ring[0]->transform().localPosition();
        for (int i = 0; i < 8; ++i) {
            QuestionItem* row = ring[static_cast<size_t>(i)].get();
            EXPECT_EQ(row->object().parent(), play->questionItem->object().parent());
            EXPECT_EQ(row->transform().localScale(), eng::Vec3(1, 1, 1));
            EXPECT_EQ(row->transform().localPosition(), origin + eng::Vec3(0, -90.0f * i, 0));
            EXPECT_EQ(row->destStamp, origin + eng::Vec3(0, -90.0f * i, 0));
            // Five rows fit the page, so with nine questions rows 5 to 7 wait hidden even though
            // there are questions for them.
            const bool shown = i < std::min(count, 5);
            EXPECT_EQ(row->object().activeSelf(), shown) << i;
            if (shown) {
                EXPECT_EQ(row->numLabel05->text(), std::to_string(play->questions()[i].n3));
            }
        }
    }
}

TEST_F(GamePlaySetupTest, PalettesAreTheSceneRowsBuiltColoursAndRowsShowTheNormalOne) {
    e().loadScene("GamePlay");
    // The colours have to be read between this frame and the next: once started, the screen paints
    // the rows in its normal palette, and the scene's own colours are gone from the labels.
    frame(); // built, not yet started
    auto* screen = e().findFirst<GamePlay>();
    ASSERT_NE(screen, nullptr);
    const eng::Color before = screen->questionItem->numLabel01->color();
    const eng::Color correct = screen->questionItem->numLabel03->color();
    const eng::Color wrong = screen->questionItem->numLabel05->color();
    const eng::Color feverBefore = screen->feverQuestionItem->numLabel01->color();
    frame();
    // load() is bypassed here, so the fixture's pointer is set by hand.
    play = screen;
    auto rgb = [](eng::Color c) { return eng::Vec3(c.r, c.g, c.b); };
    EXPECT_EQ(play->beforeColor(), before);
    EXPECT_EQ(play->correctColor(), correct);
    EXPECT_EQ(play->wrongColor(), wrong);
    for (int i = 0; i < 5; ++i)
        for (ui::Label* l : play->ring()[static_cast<size_t>(i)]->labels())
            EXPECT_EQ(rgb(l->color()), rgb(before)) << i;
    play->setFeverEffect(true);
    EXPECT_EQ(rgb(play->beforeColor()), rgb(feverBefore));
    EXPECT_EQ(rgb(play->ring()[2]->numLabel01->color()), rgb(feverBefore));
}

TEST_F(GamePlaySetupTest, CountdownNumbersComeOneSecondApartAndInputStaysLockedUntilTheStartSign) {
    load({});
    // -1 marks a number that has not been seen yet, so that later frames do not overwrite its
    // first time.
    std::vector<double> shownAt(play->countdownNumberObjs.size(), -1);
    double startAt = -1;
    while (startAt < 0 && e().clock().time < 20) {
        for (size_t i = 0; i < shownAt.size(); ++i)
            if (shownAt[i] < 0 && play->countdownNumberObjs[i]->activeSelf()) shownAt[i] = e().clock().time;
        if (play->countdownStartObj->activeSelf()) {
            startAt = e().clock().time;
        } else {
            EXPECT_TRUE(play->animating()) << "unlocked before the start sign at " << e().clock().time;
        }
        if (e().clock().time > 1.5 && e().clock().time < 3.5) {
            // A press during the countdown (the numbers show from 1.1 s to 4.1 s) is ignored.
            UiPointer(e()).tap(*play->btnRightObj);
            // The tap runs frames of its own and so moves the countdown on; the other branch needs
            // frame() for that.
            EXPECT_EQ(play->focusData(), 0);
        } else {
            frame();
        }
    }
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_NEAR(shownAt[1] - shownAt[0], 1.0, 1.5 / 60);
    EXPECT_NEAR(shownAt[2] - shownAt[1], 1.0, 1.5 / 60);
    EXPECT_GT(startAt, shownAt[2]);
    EXPECT_FALSE(play->animating());
    EXPECT_EQ(play->correctCount() + play->wrongCount(), 0);
    runFor(2);
    EXPECT_FALSE(play->countdownObj->activeSelf());
}

TEST_F(GamePlaySetupTest, AGuideNotYetDoneHoldsTheCountdownUntilItIsDismissed) {
    load({}, /*guideDone=*/false);
    // With the guide done, the numbers would show from 1.1 s on, so a countdown still inactive
    // after 4 s is being held back.
    runFor(4);
    EXPECT_FALSE(play->countdownObj->activeSelf());
    EXPECT_TRUE(play->animating());
    UiPointer(e()).tap(eng::Vec2{360, 640});
    runFor(1);
    EXPECT_TRUE(play->countdownObj->activeSelf());
    unlock();
    EXPECT_EQ(e().prefs().getInt("GUIDE_PlayStart"), 1);
}

} // namespace
} // namespace quiz::test
