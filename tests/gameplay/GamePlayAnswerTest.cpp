// Answering: the score with its combo factor, the combo timer, the penalty, vibration, the fever gauge
// and the fever score, the palette switch, and the ring that scrolls or lets the marker walk.
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweener.h"
#include "tests/gameplay/QuizScene.h"

#include <algorithm>

namespace quiz::test {
namespace {

// Frames of a quarter second: sums of them are exact.
constexpr float kQuarter = 0.25f;

// Cases that edit the tables do so through startWith, ahead of load. Input stays locked through
// the countdown, so unlock comes before the first answer, and effects are measured as differences
// around an answer.
class GamePlayAnswerTest : public QuizScene {
protected:
    // Fever that never drains, and no bonus rows to move the gauge.
    static void steadyFever(eng::Json& t) {
        // Zero consumption keeps a full gauge full, so fever started with addFever(100) lasts
        // until the test ends it.
        setting(t, CONST::KEY_FEVER_CONSUME, 0);
        // A right answer on a bonus row adds 20 to the gauge on top of the usual 5, so a random
        // one would shift the numbers.
        stageCell(t, CONST::KEY_BONUS_PROBABILITY, "0");
    }
    void answerRightTimes(int n) {
        for (int i = 0; i < n; ++i) answer(true);
    }
    // What each of `answers` right answers adds to the score, or to the fever points.
    std::vector<int> gainsOver(int answers, bool feverPoints) {
        std::vector<int> gains;
        for (int i = 0; i < answers; ++i) {
            // Differences are taken, not totals, so entry n is the worth of the answer at combo n
            // + 1. The 0.3 s waits stay far below the 3 s answer time, so the combo holds across
            // the whole run.
            const int before = feverPoints ? feverScore() : score();
            answer(true);
            runFor(0.3f); // the label counts up meanwhile
            gains.push_back((feverPoints ? feverScore() : score()) - before);
        }
        return gains;
    }
};

TEST_F(GamePlayAnswerTest, ScoreGrowsAFifthPerComboStepAndFeverPointsAreHalfAsMuchAgain) {
    startWith([](eng::Json& t) {
        stageCell(t, CONST::KEY_BONUS_PROBABILITY, "0");
        setting(t, CONST::KEY_FEVER_OBTAIN, 0); // the gauge stays empty
        // Stage 0 of the fixture has ten questions, and the tenth answer would end the game before
        // the eleventh gain is measured.
        stageCell(t, CONST::KEY_QUES_BASE, "30");
    });
    load({});
    unlock();
    const std::vector<int> normal = gainsOver(11, false);
    // A right answer is worth 10 * (1 + 0.2 * (combo - 1)): combo 1 gives 10, combo 6 gives 10 * 2
    // = 20 and combo 11 gives 10 * 3 = 30.
    EXPECT_EQ(normal[0], 10);
    EXPECT_EQ(normal[5], 20);
    EXPECT_EQ(normal[10], 30);
    EXPECT_EQ(play->scoreLabel->text(), std::to_string(score()));

    startWith([](eng::Json& t) {
        steadyFever(t);
        stageCell(t, CONST::KEY_QUES_BASE, "30");
    });
    load({});
    unlock();
    play->addFever(100);
    ASSERT_TRUE(play->feverOn());
    const std::vector<int> fever = gainsOver(11, true);
    // Half as much again as the normal gains: 10, 20 and 30 become 15, 30 and 45. They go to the
    // fever points, so the score stays at 0 while fever lasts.
    EXPECT_EQ(fever[0], 15);
    EXPECT_EQ(fever[5], 30);
    EXPECT_EQ(fever[10], 45);
    EXPECT_EQ(score(), 0);
    EXPECT_EQ(play->feverScoreLabel->text(), "FeverTime!" + std::to_string(feverScore()));
}

TEST_F(GamePlayAnswerTest, ComboBreaksAtExactlyOneAnswerTimeAlsoBeforeTheFirstAnswer) {
    load({});
    unlock(kQuarter);
    ASSERT_FLOAT_EQ(play->answerTime(), 3.0f);
    while (play->comboTime() < 2.75f) frame(kQuarter);
    // At 2.75 s with no answer the combo flag still holds; one more quarter makes exactly 3.0 s,
    // which must already break it. A sum that fell just short of 3.0 would move the break one
    // frame later.
    EXPECT_TRUE(play->allCombo());
    frame(kQuarter);
    EXPECT_EQ(play->comboTime(), 0);
    EXPECT_FALSE(play->allCombo());

    // A combo of two, then a wait of one answer time: gone, and a late right answer starts again.
    start();
    load({});
    unlock(kQuarter);
    answer(true);
    answer(true);
    EXPECT_EQ(play->combo(), 2);
    EXPECT_TRUE(play->comboLabel->object().activeSelf());
    EXPECT_EQ(play->comboLabel->text(), "COMBO2");
    EXPECT_TRUE(play->allCombo());
    for (int i = 0; i < 12; ++i) frame(kQuarter);
    EXPECT_EQ(play->combo(), 0);
    EXPECT_FALSE(play->comboLabel->object().activeSelf());
    EXPECT_FALSE(play->allCombo());
    const int before = score();
    answer(true);
    // A combo that had survived would make this third answer worth 14; 10 shows that the count
    // began again at one. The all-combo flag stays lost, since it speaks for the whole game.
    EXPECT_EQ(score() - before, 10);
    EXPECT_EQ(play->combo(), 1);
    EXPECT_FALSE(play->allCombo());
}

TEST_F(GamePlayAnswerTest, AWrongAnswerCostsTwoAnswerTimesAndWithTheBoosterOnlyOnAHighDraw) {
    load({});
    unlock(kQuarter);
    ASSERT_FLOAT_EQ(play->penalty(), 6.0f);
    float before = clock();
    answer(false);
    EXPECT_NEAR(before - clock(), 6.0f + 2 * (1.0f / 60), 1e-4f); // the tap's two frames count too
    EXPECT_FALSE(play->allCorrect());
    EXPECT_EQ(play->wrongCount(), 1);
    EXPECT_EQ(play->combo(), 0);

    // Forty questions at 3 s give a clock of 120 s, and twelve wrong answers can cost at most 72
    // s. With the fixture's ten questions the game would be over before the twelfth draw.
    startWith(stageOf(40));
    load({CONST::MODE_STAGE, 0, false, /*timePunish=*/true});
    unlock();
    int paid = 0, spared = 0;
    // Clicked directly, so that no frame runs between the replay's copy and the draw.
    for (int i = 0; i < 12; ++i) {
        // A copy of the engine's generator gives the same next number as the click will draw,
        // without advancing the engine's own sequence. A frame in between could draw from it and
        // put the two out of step.
        eng::Random replay = e().random();
        // A draw of 50 or more costs the full 6 s and a lower one costs nothing.
        const bool pays = replay.range(0, 100) >= 50;
        before = clock();
        play->onBtnAnswerClicked(current().isQuestionCorrect ? play->btnWrongObj.get()
                                                             : play->btnRightObj.get());
        EXPECT_NEAR(before - clock(), pays ? 6.0f : 0.0f, 1e-4f) << i;
        (pays ? paid : spared)++;
        frame();
    }
    // Both outcomes have to turn up in the twelve draws, or one branch would go unchecked.
    EXPECT_GT(paid, 0);
    EXPECT_GT(spared, 0);
}

TEST_F(GamePlayAnswerTest, AWrongAnswerVibratesOnlyWithSoundOn) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        start();
        sys().sound(sound);
        load({});
        unlock();
        answer(true);
        EXPECT_EQ(e().platform().vibrations(), 0);
        answer(false);
        EXPECT_EQ(e().platform().vibrations(), sound ? 1 : 0);
    }
}

TEST_F(GamePlayAnswerTest, FeverStartsAtExactlyTheCapGainsNothingAndEndsWithTheDrain) {
    startWith([](eng::Json& t) {
        stageCell(t, CONST::KEY_BONUS_PROBABILITY, "0");
        stageCell(t, CONST::KEY_QUES_BASE, "40");
    });
    load({});
    unlock();
    // Nineteen answers at 5 points bring the gauge to 95; the twentieth makes it 100, and reaching
    // the cap is enough to start fever.
    answerRightTimes(19);
    EXPECT_FALSE(play->feverOn());
    EXPECT_FLOAT_EQ(play->fever(), 95);
    EXPECT_TRUE(play->feverEffectOffObjs[0]->activeSelf());
    answer(true);
    ASSERT_TRUE(play->feverOn());
    EXPECT_TRUE(play->feverEffectOnObjs[0]->activeSelf());
    EXPECT_FALSE(play->feverEffectOffObjs[0]->activeSelf());
    EXPECT_TRUE(play->feverScoreLabel->object().activeSelf());
    ui::Tweener* pulse = play->feverValueSprite->object().getComponent<ui::Tweener>();
    EXPECT_TRUE(pulse->enabled());
    // Read after fever has begun: outside fever the next right answer would add 5, so a lower
    // level afterwards means that the gain was dropped and the drain went on.
    const float level = play->fever();
    answer(true);
    EXPECT_LT(play->fever(), level); // drained a little, gained nothing
    runFor(0.3f);                    // past the gauge's last tween: the drain alone sets the fill
    EXPECT_NEAR(play->feverFill(), play->fever() / 100, 1e-6f);
    ASSERT_TRUE(e().runUntil([&] { return !play->feverOn(); }, 60 * 11));
    EXPECT_FALSE(pulse->enabled());
    EXPECT_TRUE(play->feverEffectOffObjs[0]->activeSelf());
    EXPECT_LE(play->feverFill(), 0);
}

TEST_F(GamePlayAnswerTest, TheGaugeNeverMovesInTimeAttackAndARightBonusRowAddsItsBonus) {
    load({CONST::MODE_TIME});
    unlock();
    // In stage mode these five answers would have put 25 in the gauge.
    answerRightTimes(5);
    EXPECT_EQ(play->fever(), 0);
    EXPECT_EQ(play->feverFill(), 0);

    startWith([](eng::Json& t) { stageCell(t, CONST::KEY_BONUS_PROBABILITY, "100"); });
    load({});
    unlock();
    ASSERT_TRUE(current().hasBonus);
    answer(true);
    EXPECT_FLOAT_EQ(play->fever(), 5 + 20);
    runFor(0.3f);
    EXPECT_FLOAT_EQ(play->feverFill(), 0.25f);
    EXPECT_FLOAT_EQ(play->feverValueSprite->fillAmount(), 0.25f);
}

TEST_F(GamePlayAnswerTest, FeverPointsReachTheScoreHalfASecondAfterFeverEnds) {
    startWith([](eng::Json& t) {
        setting(t, CONST::KEY_FEVER_CONSUME, 100); // a full gauge lasts one second
        stageCell(t, CONST::KEY_BONUS_PROBABILITY, "0");
    });
    load({});
    unlock();
    play->addFever(100);
    answer(true);
    EXPECT_EQ(feverScore(), 15);
    ASSERT_TRUE(e().runUntil([&] { return !play->feverOn(); }, 120));
    EXPECT_EQ(score(), 0);
    // Together with the next wait this brackets the half second: nothing at 0.45 s, the 15 points
    // by 0.55 s.
    runFor(0.45f);
    EXPECT_EQ(score(), 0);
    runFor(0.1f);
    EXPECT_EQ(score(), 15);
    runFor(1.5f);
    EXPECT_FALSE(play->feverScoreLabel->object().activeSelf());
}

TEST_F(GamePlayAnswerTest, PaletteSwitchRecoloursAnsweredRowsByTheirOutcome) {
    startWith(steadyFever);
    load({});
    unlock();
    QuestionItem* rightRow = play->ring()[0].get();
    QuestionItem* wrongRow = play->ring()[1].get();
    QuestionItem* openRow = play->ring()[2].get();
    answer(true);
    answer(false);
    // Copies are needed because these getters return the palette now in use, which changes when
    // fever starts.
    const eng::Color normalCorrect = play->correctColor(), normalWrong = play->wrongColor();
    const eng::Color normalBefore = play->beforeColor();
    auto rgb = [](const QuestionItem* row) {
        const eng::Color c = row->numLabel02->color();
        return eng::Vec3(c.r, c.g, c.b);
    };
    auto of = [](eng::Color c) { return eng::Vec3(c.r, c.g, c.b); };
    EXPECT_EQ(rgb(rightRow), of(normalCorrect));
    EXPECT_EQ(rgb(wrongRow), of(normalWrong));
    play->addFever(100);
    EXPECT_EQ(rgb(rightRow), of(play->correctColor()));
    EXPECT_EQ(rgb(wrongRow), of(play->wrongColor()));
    EXPECT_EQ(rgb(openRow), of(play->beforeColor()));
    // If both palettes had the same colour, the checks above would pass even without a switch.
    EXPECT_NE(of(play->correctColor()), of(normalCorrect));
    EXPECT_EQ(openRow->numLabel02->alpha(), 1); // recoloured, still shown
    play->setFeverEffect(false);
    EXPECT_EQ(rgb(rightRow), of(normalCorrect));
    EXPECT_EQ(rgb(openRow), of(normalBefore));
}

TEST_F(GamePlayAnswerTest, RingScrollsWhileTheMarkerHoldsTheThirdSlotAndEveryQuestionShowsInItsPlace) {
    // The marker walks to slot 2, stays there while the ring scrolls, then walks the last two
    // slots. The scrolls number n - 5: none for five questions, one for six and seven for twelve.
    struct Case {
        int n;
        std::vector<int> slots; // the marker's slot for each question
    } cases[] = {{5, {0, 1, 2, 3, 4}},
                 {6, {0, 1, 2, 2, 3, 4}},
                 {8, {0, 1, 2, 2, 2, 2, 3, 4}},
                 {12, {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 3, 4}}};
    for (const Case& c : cases) {
        const int n = c.n;
        SCOPED_TRACE(std::to_string(n) + " questions");
        startWith(stageOf(n));
        load({});
        unlock();
        const eng::Vec3 markerOrigin = play->itemFocusObj->transform().localPosition();
        std::vector<int> slots;
        for (int b = 0; b < n; ++b) {
            runFor(0.5f);
            const int slot = play->focusItem();
            slots.push_back(slot);
            ASSERT_EQ(play->focusData(), b);
            EXPECT_EQ(play->itemFocusObj->transform().localPosition(),
                      markerOrigin - eng::Vec3(0, 90.0f * slot, 0));
            // From the marker down, as far as the page goes: question k in ring row k mod 8, 90 apart.
            for (int k = b; k < std::min(n, b + 5 - slot); ++k) {
                // Five slots are on the page, so with question 3 in slot 2 the rows checked are
                // those of questions 3 to 5. Question 8 reuses row 0, which must have been moved
                // down and given new labels by then.
                const QuestionItem* row = play->ring()[static_cast<size_t>(k % 8)].get();
                EXPECT_TRUE(row->object().activeSelf()) << "question " << k << " at " << b;
                EXPECT_NEAR(row->transform().localPosition().y, markerOrigin.y - 90.0f * (slot + k - b),
                            1e-3f)
                    << "question " << k << " at " << b;
                const auto texts = QuestionItem::labelTexts(play->questions()[static_cast<size_t>(k)]);
                EXPECT_EQ(row->numLabel05->text(), texts[4]) << "question " << k << " at " << b;
                EXPECT_EQ(row->numLabel01->text(), texts[0]) << "question " << k << " at " << b;
            }
            answer(true);
        }
        EXPECT_EQ(slots, c.slots);
        EXPECT_TRUE(play->allAnswered());
    }
}

TEST_F(GamePlayAnswerTest, ARecycledRowGoesNinetyBelowItsPredecessorAndWaitsHidden) {
    startWith(stageOf(12));
    load({});
    const float top = play->ring()[0]->transform().localPosition().y;
    unlock();
    // The marker's slots run 0, 1, 2, so the third answer is the first that scrolls, by one row of
    // 90.
    for (int b = 0; b < 3; ++b) {
        answer(true);
        runFor(0.5f);
    }
    // One scroll: row 0 has left the top.
    QuestionItem* row0 = play->ring()[0].get();
    const QuestionItem* row7 = play->ring()[7].get();
    ASSERT_NEAR(row0->transform().localPosition().y, top + 90, 1e-3f);
    // In the ring, row 7 comes before row 0, so the recycled row lands 90 below row 7. Its
    // destStamp moves along with its position, and the row stays hidden.
    play->resetPosition(0);
    EXPECT_FALSE(row0->object().activeSelf());
    EXPECT_EQ(row0->transform().localPosition(), row7->transform().localPosition() - eng::Vec3(0, 90, 0));
    EXPECT_EQ(row0->destStamp, row7->destStamp - eng::Vec3(0, 90, 0));
    // A row that has not left the top stays where it is, and shown.
    const eng::Vec3 at = play->ring()[3]->transform().localPosition();
    play->resetPosition(3);
    EXPECT_EQ(play->ring()[3]->transform().localPosition(), at);
    EXPECT_TRUE(play->ring()[3]->object().activeSelf());
}

} // namespace
} // namespace quiz::test
