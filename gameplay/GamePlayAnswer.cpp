// The quiz screen in play: the clock, answers, score, combo, fever, the ring, and the end of the game.
#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBack.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCJumpTo.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/GameRules.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweener.h"
#include "menus/MenuSetting.h"
#include "gameplay/GamePlay.h"
#include "sdk/Tamberlyn2.h"
#include "toolkit/GAudio.h"

#include <algorithm>

namespace {

// Tags are looked up on one object at a time, so the marker and the fever label can both use 100
// and 200. On the same object the two must differ, or stopping a slide would also cut off the
// pulse.
constexpr int kMarkerMoveTag = 100;
constexpr int kMarkerPulseTag = 200;
constexpr int kFeverPulseTag = 100;
constexpr int kFeverSlideTag = 200;
constexpr float kMoveTime = 0.2f;
constexpr float kFeverSlide = 720;
constexpr const char* kFeverLoop = "Sound/space1";
constexpr const char* kFeverText = "FeverTime!";

} // namespace

// ---- play ----

void GamePlay::onLevelUpdate() {
    // The flag gates play as a whole: while it is set the clock, combo and fever stand still, and
    // onBtnAnswerClicked ignores presses. gameEnd sets it, so the steps below must not run once
    // the game has ended.
    if (isAnimating) return;
    const float dt = engine().clock().deltaTime;
    stepClock(dt);
    if (isAnimating) return; // the clock ran out
    stepCombo(dt);
    stepFever(dt);
    if (GameSystem::AndroidBackKey()) onBtnSettingClicked(nullptr);
}

// The time is kept as text, so each frame parses it, moves it by dt and writes it back. With a
// countdown, 0.01 left and a dt of 0.016 give -0.006, which is clamped to 0 and ends the game in
// the same frame. allAnsweredFlag is not touched on this path.
void GamePlay::stepClock(float dt) {
    float clock = textToFloat(timeCount);
    if (isTimeCountDown()) {
        clock -= dt;
        if (clock <= 0) clock = 0;
    } else {
        clock += dt;
    }
    timeCount = floatToText(clock);
    setTime(clock);
    if (isTimeCountDown() && clock <= 0) gameEnd();
}

// Drops the combo when no answer comes within everyAnswerTime. The timer then starts again at 0,
// so with a window of 3 seconds an answer at 3.5 sees 0.5 on the timer and begins a new combo. One
// lapse is enough to lose the all-combo result, even if no combo was running.
void GamePlay::stepCombo(float dt) {
    comboTimeCount += dt;
    if (comboTimeCount < everyAnswerTime) return;
    comboCount = 0;
    comboTimeCount = 0;
    if (comboLabel) comboLabel->object().setActive(false);
    allComboFlag = false;
}

// Drains the gauge by a per-second setting while fever is on: 100 units at 10 a second last ten
// seconds. Reaching zero switches the effect off, and that in turn pays the fever score into the
// main score through feverLabelOut.
void GamePlay::stepFever(float dt) {
    if (!isFeverMode) return;
    totalFever -= static_cast<float>(GameSystem::Sys()->getSettingInt(CONST::KEY_FEVER_CONSUME)) * dt;
    if (totalFever <= 0) {
        isFeverMode = false;
        setFeverEffect(false);
    }
    // The rate is stored as well as shown, because addFever starts its next tween from this value.
    animatingFeverRate = feverFillOf(totalFever);
    if (feverValueSprite) feverValueSprite->setFillAmount(animatingFeverRate);
}

float GamePlay::feverFillOf(float fever) const {
    const int cap = GameSystem::Sys()->getSettingInt(CONST::KEY_FEVER_MAX);
    return cap > 0 ? fever / static_cast<float>(cap) : 0.0f;
}

// Question k is expected in ring row k % RING_SIZE, so question 10 is read from row 2. A press of
// anything but btnRightObj, null included, counts as the answer "wrong".
void GamePlay::onBtnAnswerClicked(eng::Object* button) {
    if (isAnimating || questionItemList.size() != RING_SIZE) return;
    QuestionItem* row = questionItemList[static_cast<size_t>(focusDataIndex % RING_SIZE)].get();
    if (!row) return;
    const bool pressedRight = button && button == btnRightObj.get();
    // The answer is right when the press agrees with the equation: calling a false equation wrong
    // compares false with false and scores.
    const bool right = pressedRight == row->isQuestionRight();
    row->showAnswerCorrect(right, right ? ansCorrectColor : ansWrongColor);
    if (right)
        answerRight(*row);
    else
        answerWrong();
    // The combo is updated after scoring, so an answer is paid with the combo built before it.
    // nextQuestion comes last because it may end the game.
    updateCombo(right);
    nextQuestion(right);
}

void GamePlay::answerRight(QuestionItem& row) {
    const GameSystem& sys = *GameSystem::Sys();
    const float base = static_cast<float>(sys.getSettingInt(CONST::KEY_BASE_SCORE));
    // Each combo step adds a fifth of the base score, and fractions are cut off. A base of 100 at
    // combo 5 gives 100 * (1.0 + 1.0) = 200, and fever raises that to 300.
    const int score = static_cast<int>(base * (static_cast<float>(comboCount) * 0.2f + 1.0f));
    // Fever is tested before addFever below, so the answer that fills the gauge still earns normal
    // points. Otherwise its points would go to a fever score that feverLabelIn has just reset.
    if (isFeverMode) {
        addFeverScore(static_cast<int>(static_cast<float>(score) * 1.5f));
        shakeBook();
    } else {
        addScore(score);
    }
    addFever(sys.getSettingInt(CONST::KEY_FEVER_OBTAIN));
    if (row.hasFeverBonus()) {
        addFever(sys.getSettingInt(CONST::KEY_FEVER_BONUS));
        if (!isFeverMode) shakeBook();
    }
    setCountLabel(correctCountLabel.get(), ++ansCorrectCount);
    GAudio::playSFX("Sound/correct2");
}

void GamePlay::answerWrong() {
    GameSystem& sys = *GameSystem::Sys();
    if (sys.sound()) engine().platform().vibrate();
    // Time is taken off in countdown modes alone. Without the item the penalty is certain and no
    // random number is drawn; with it, the penalty applies about half the time.
    if (isTimeCountDown() && (!sys.usingItemTimePunish || eng::Random::Range(0, 100) >= 50)) {
        // Never below 0: the clock's next step then ends the game, and the time left stays a percentage.
        const float clock = std::max(textToFloat(timeCount) - penaltyTime, 0.0f);
        timeCount = floatToText(clock);
        setTime(clock);
    }
    setCountLabel(wrongCountLabel.get(), ++ansWrongCount);
    allCorrectFlag = false;
    GAudio::playSFX("Sound/incorrect1");
}

// A right answer in time raises the combo by one, or by two in about half the cases with the
// doubling item, so 4 becomes 5 or 6. A wrong or late answer clears it, hides the label and gives
// up the all-combo result. Either way the answer window starts afresh.
void GamePlay::updateCombo(bool right) {
    if (!right || comboTimeCount >= everyAnswerTime) {
        comboCount = 0;
    } else {
        ++comboCount;
        if (GameSystem::Sys()->usingItemComboDouble && eng::Random::Range(0, 100) < 50) ++comboCount;
    }
    comboTimeCount = 0;
    if (comboCount > 0) {
        playCombo(comboCount);
    } else {
        if (comboLabel) comboLabel->object().setActive(false);
        allComboFlag = false;
    }
}

void GamePlay::nextQuestion(bool right) {
    // Without a countdown the first wrong answer ends the game, and the focus stays on the
    // question that was missed.
    if (!right && !isTimeCountDown()) {
        allAnsweredFlag = false;
        gameEnd();
        return;
    }
    const int n = static_cast<int>(questionDataArray.size());
    ++focusDataIndex;
    if (focusDataIndex >= n) {
        allAnsweredFlag = true;
        gameEnd();
        return;
    }
    const int b = focusDataIndex;
    // The marker moves near both ends of the list and the ring scrolls in between, which keeps the
    // focus in the middle of the five visible rows. With 10 questions, indices 1, 2, 8 and 9 move
    // the marker and 3 to 7 scroll the ring.
    if (2 < b && b < n - 2)
        scrollRing(b);
    else
        moveMarker();
    pulseMarker();
}

// Works in two passes: first every row is stopped and any that has left the top is wrapped to the
// bottom, then all move up one gap. Wrapping reads the neighbour's position and target, so it must
// finish before the second pass changes the targets.
void GamePlay::scrollRing(int next) {
    for (int i = 0; i < RING_SIZE; ++i) {
        if (QuestionItem* row = questionItemList[static_cast<size_t>(i)].get())
            CocosAction::StopAllActions(&row->object());
        resetPosition(i);
    }
    for (const eng::Ref<QuestionItem>& ref : questionItemList) {
        QuestionItem* row = ref.get();
        if (!row) continue;
        // The target is carried in destStamp and not taken from the current position. A row
        // stopped at 40 on its way to 90 is therefore sent on to 180, and fast answers leave no
        // drift.
        row->destStamp += eng::Vec3(0, ITEM_GAP, 0);
        CocosAction::RunAction(&row->object(), easeOut(CCMoveTo::create(kMoveTime, row->destStamp)));
    }
    dataToItemIndex = (dataToItemIndex + 1) % RING_SIZE;
    // The row entering at the bottom is two places past the focus, so moving to question 3 loads
    // question 5. dataToItemIndex must stay in step with the question index modulo RING_SIZE,
    // since onBtnAnswerClicked finds its row that way.
    const size_t question = static_cast<size_t>(next + 2);
    if (QuestionItem* row = questionItemList[static_cast<size_t>(dataToItemIndex)].get();
        row && question < questionDataArray.size())
        row->createQuestionItem(questionDataArray[question], ansBeforeColor, kMoveTime);
}

void GamePlay::moveMarker() {
    eng::Object* marker = itemFocusObj.get();
    if (!marker) return;
    ++focusItemIndex;
    CocosAction::StopActionByTag(marker, kMarkerMoveTag);
    // The slot is worked out from the origin, so an interrupted move cannot add up to an offset:
    // index 2 lies 180 below the origin. Stopping by tag leaves the marker's pulse alone.
    const eng::Vec3 slot = focusItemOrigin + eng::Vec3(0, -ITEM_GAP * static_cast<float>(focusItemIndex), 0);
    auto move = easeOut(CCMoveTo::create(kMoveTime, slot));
    move->setTag(kMarkerMoveTag);
    CocosAction::RunAction(marker, move);
}

void GamePlay::pulseMarker() {
    eng::Object* marker = itemFocusObj.get();
    if (!marker) return;
    CocosAction::StopActionByTag(marker, kMarkerPulseTag);
    // The marker opens from zero width each time, whether it moved or the ring scrolled beneath
    // it.
    marker->transform().setLocalScale({0, 1, 1});
    auto pulse = easeOut(CCScaleTo::create(kMoveTime, 1));
    pulse->setTag(kMarkerPulseTag);
    CocosAction::RunAction(marker, pulse);
}

// Sends a row that has risen at least one gap above the origin to the place below its predecessor
// in the ring; for row 0 that is row 7. Rows that are still in place are left as they are.
void GamePlay::resetPosition(int ringIndex) {
    if (questionItemList.size() != RING_SIZE || ringIndex < 0 || ringIndex >= RING_SIZE) {
        eng::Log::write("resetPosition: no ring row " + std::to_string(ringIndex));
        return;
    }
    QuestionItem* row = questionItemList[static_cast<size_t>(ringIndex)].get();
    const QuestionItem* previous =
        questionItemList[static_cast<size_t>((ringIndex + RING_SIZE - 1) % RING_SIZE)].get();
    if (!row || !previous) return;
    if (row->transform().localPosition().y < itemOrigin.y + ITEM_GAP) return;
    row->transform().setLocalPosition(previous->transform().localPosition() - eng::Vec3(0, ITEM_GAP, 0));
    // The target has to follow the position, because scrollRing adds one gap to it next and moves
    // the row there. The row is hidden since it still holds an answered question.
    row->destStamp = previous->destStamp - eng::Vec3(0, ITEM_GAP, 0);
    row->object().setActive(false);
}

// The total changes at once and the label catches up, so the final result does not depend on the
// animation. If the label shows 140 on its way to 200 when 100 points arrive, the old roll stops
// and a new one runs from 140 to 300.
void GamePlay::addScore(int points) {
    totalScore = std::to_string(textToInt(totalScore) + points);
    ui::Label* label = scoreLabel.get();
    if (!label) return;
    CocosAction::StopAllActions(&label->object());
    CocosAction::RunAction(&label->object(),
                           CCActionTween::create(kMoveTime, &object(), "scoreLabelAnimated",
                                                 static_cast<float>(textToInt(animatingScore)),
                                                 static_cast<float>(textToInt(totalScore)), false));
}

// Gains are ignored during fever and in time mode. The total is capped before the gauge tween is
// built: 95 plus 10 with a cap of 100 becomes 100, so the gauge stops at exactly full.
void GamePlay::addFever(int units) {
    if (isFeverMode || GameSystem::Sys()->gameMode == CONST::MODE_TIME) return;
    totalFever += static_cast<float>(units);
    const float cap = static_cast<float>(GameSystem::Sys()->getSettingInt(CONST::KEY_FEVER_MAX));
    if (totalFever >= cap) {
        totalFever = cap;
        isFeverMode = true;
        setFeverEffect(true);
    }
    ui::Sprite* gauge = feverValueSprite.get();
    if (!gauge) return;
    CocosAction::StopAllActions(&gauge->object());
    CocosAction::RunAction(&gauge->object(),
                           CCActionTween::create(kMoveTime, &object(), "feverValueAnimated",
                                                 animatingFeverRate, feverFillOf(totalFever), false));
}

// Fever points are kept apart from the main score until feverLabelOut or gameEnd pays them in.
// Only the pulse is stopped here, so a slide-in continues, and the scale is reset because a pulse
// cut short may leave the label enlarged.
void GamePlay::addFeverScore(int points) {
    totalFeverScore = std::to_string(textToInt(totalFeverScore) + points);
    ui::Label* label = feverScoreLabel.get();
    if (!label) return;
    eng::Object& o = label->object();
    CocosAction::StopActionByTag(&o, kFeverPulseTag);
    o.transform().setLocalScale({1, 1, 1});
    auto pulse =
        CCSpawn::create({CCSequence::create({easeOut(CCScaleTo::create(0.1f, 1.1f, 1.1f, 1)),
                                             CCEaseIn::create(CCScaleTo::create(0.1f, 1), 2)}),
                         CCActionTween::create(kMoveTime, &object(), "feverScoreLabelAnimated",
                                               static_cast<float>(textToInt(animatingFeverScore)),
                                               static_cast<float>(textToInt(totalFeverScore)), false)});
    pulse->setTag(kFeverPulseTag);
    CocosAction::RunAction(&o, pulse);
}

void GamePlay::playCombo(int combo) {
    if (!comboLabel) return;
    comboLabel->object().setActive(true);
    comboLabel->setText("COMBO" + std::to_string(combo));
    for (const eng::Ref<ui::Tweener>& t : comboTweeners)
        if (t) t->restart(true);
}

void GamePlay::shakeBook() {
    eng::Object* book = gameBookObj.get();
    if (!book) return;
    CocosAction::StopAllActions(book);
    // These are fixed positions around zero and not offsets, so restarting a shake halfway cannot
    // shift the book. It also means that the book must rest at local position zero.
    CocosAction::RunAction(
        book, CCSequence::create({CCMoveTo::create(0.05f, {0, 6, 0}), CCMoveTo::create(0.1f, {0, -12, 0}),
                                  CCMoveTo::create(0.05f, {0, 0, 0}), CCMoveTo::create(0.025f, {0, 3, 0}),
                                  CCMoveTo::create(0.05f, {0, -6, 0}), CCMoveTo::create(0.025f, {0, 0, 0})}));
}

void GamePlay::setFeverEffect(bool on) {
    for (const eng::Ref<eng::Object>& o : feverEffectOnObjs) setActive(o, on);
    for (const eng::Ref<eng::Object>& o : feverEffectOffObjs) setActive(o, !on);
    // The active palette is switched before it is pushed to the rows. Questions that scrollRing
    // loads later take ansBeforeColor too, and so match the rows already on screen.
    ansBeforeColor = on ? feverBeforeColor : normalBeforeColor;
    ansCorrectColor = on ? feverCorrectColor : normalCorrectColor;
    ansWrongColor = on ? feverWrongColor : normalWrongColor;
    for (const eng::Ref<QuestionItem>& row : questionItemList)
        if (row) row->selectQuestionColor(ansBeforeColor, ansCorrectColor, ansWrongColor);
    if (feverValueSprite)
        if (ui::Tweener* pulse = feverValueSprite->object().getComponent<ui::Tweener>()) {
            // Rewound before it is switched, so the gauge is not left frozen partway through a
            // pulse.
            pulse->resetToBeginning();
            pulse->setEnabled(on);
        }
    if (on)
        feverLabelIn();
    else
        feverLabelOut();
}

void GamePlay::feverLabelIn() {
    ui::Label* label = feverScoreLabel.get();
    if (label) {
        eng::Object& o = label->object();
        o.setActive(true);
        // Both the real and the displayed score start from zero, so points from an earlier fever
        // are not paid twice.
        totalFeverScore = animatingFeverScore = "0";
        label->setText(std::string(kFeverText) + "0");
        o.transform().setLocalPosition(feverScoreOrigin + eng::Vec3(-kFeverSlide, 0, 0));
        CocosAction::StopActionByTag(&o, kFeverSlideTag);
        auto slide = CCEaseBackOut::create(CCMoveTo::create(0.4f, feverScoreOrigin));
        slide->setTag(kFeverSlideTag);
        CocosAction::RunAction(&o, slide);
    }
    GAudio::playSFX(kFeverLoop, true);
}

void GamePlay::feverLabelOut() {
    ui::Label* label = feverScoreLabel.get();
    // A hidden label means there is nothing to pay out, and only the loop sound is stopped.
    if (label && label->object().activeSelf()) {
        eng::Object& o = label->object();
        // Put at its origin first, since the exit below is a relative move and would otherwise
        // start from wherever an unfinished slide-in stood.
        o.transform().setLocalPosition(feverScoreOrigin);
        CocosAction::StopActionByTag(&o, kFeverSlideTag);
        const int points = textToInt(totalFeverScore);
        // The points join the main score after half a second, then the label counts down to 0,
        // waits and slides away. Just the displayed value is emptied; totalFeverScore keeps its
        // amount until the next fever begins.
        auto out = CCSequence::create(
            {CCDelayTime::create(0.5f), CCCallFunc::create(&object(), "addScore", points),
             CCActionTween::create(kMoveTime, &object(), "feverScoreLabelAnimated",
                                   static_cast<float>(points), 0, false),
             CCDelayTime::create(0.3f), CCEaseBackIn::create(CCMoveBy::create(0.4f, {-kFeverSlide, 0, 0})),
             CCSetActive::create(&o, false)});
        out->setTag(kFeverSlideTag);
        CocosAction::RunAction(&o, out);
    }
    GAudio::stopLoopSFX(kFeverLoop);
}

void GamePlay::scoreLabelAnimated(float value) {
    // Stored without thousands separators, because addScore parses this text to find where its
    // next roll starts.
    animatingScore = std::to_string(CCActionTween::wholePart(value));
    if (scoreLabel) scoreLabel->setText(CCActionWidget::formatThousands(CCActionTween::wholePart(value)));
}

void GamePlay::feverValueAnimated(float value) {
    animatingFeverRate = value;
    if (feverValueSprite) feverValueSprite->setFillAmount(value);
}

void GamePlay::feverScoreLabelAnimated(float value) {
    animatingFeverScore = std::to_string(CCActionTween::wholePart(value));
    if (feverScoreLabel) feverScoreLabel->setText(kFeverText + animatingFeverScore);
}

// ---- end of the game ----

void GamePlay::gameEnd() {
    isAnimating = true;
    if (menuSetting) menuSetting->CloseMenu();
    // Fever still running means its points are unpaid, and with play frozen stepFever can no
    // longer end it, so they are paid here. Both branches take one second (0.5 + 0.2 + 0.3), long
    // enough for a payout that feverLabelOut has just started at 0.5 to land before the result is
    // read.
    if (isFeverMode) {
        const int points = textToInt(totalFeverScore);
        CocosAction::RunAction(
            &object(), CCSequence::create(
                           {CCDelayTime::create(0.5f), CCCallFunc::create(&object(), "addScore", points),
                            CCActionTween::create(kMoveTime, &object(), "feverScoreLabelAnimated",
                                                  static_cast<float>(points), 0, false),
                            CCDelayTime::create(0.3f), CCCallFunc::create(&object(), "onFeverCountEnd")}));
    } else {
        CocosAction::RunAction(&object(),
                               CCSequence::create({CCDelayTime::create(1.0f),
                                                   CCCallFunc::create(&object(), "onFeverCountEnd")}));
    }
}

void GamePlay::onFeverCountEnd() {
    setActive(gameEndObj, true);
    if (gameEndTextWidget) gameEndTextWidget->setAlpha(0);
    ui::Sprite* mask = gameEndMaskSprite.get();
    // The mask's built alpha is noted before it is cleared, as it is the value the fade returns
    // to.
    const float maskAlpha = mask ? mask->alpha() : 1;
    if (mask) mask->setAlpha(0);
    GAudio::playSFX("Sound/gong-played2");
    eng::Object* cat = blackCatObj.get();
    if (!cat) {
        onAnimateGameEnd();
        return;
    }
    const eng::Vec3 p = cat->transform().localPosition();
    // The cat starts 603 to the right and hops in to +200, +75 and its own place in 0.9 seconds.
    // The text then fades in for 0.6 and stays for 1.0 before the results are handed over.
    cat->transform().setLocalPosition(p + eng::Vec3(603, 0, 0));
    CocosAction::RunAction(
        cat,
        CCSequence::create(
            {CCSpawn::create({CCActionWidget::FadeWidget(0.4f, mask, 0, maskAlpha),
                              CCSequence::create({CCJumpTo::create(0.4f, p + eng::Vec3(200, 0, 0), 150, 1),
                                                  CCJumpTo::create(0.3f, p + eng::Vec3(75, 0, 0), 100, 1),
                                                  CCJumpTo::create(0.2f, p, 50, 1)})}),
             CCActionWidget::FadeWidget(0.6f, gameEndTextWidget.get(), 0, 1), CCDelayTime::create(1.0f),
             CCCallFunc::create(&object(), "onAnimateGameEnd")}));
}

int GamePlay::zone() const {
    const GameSystem& sys = *GameSystem::Sys();
    switch (sys.gameMode) {
    case CONST::MODE_CHALLENGE:
        return 2000;
    case CONST::MODE_TIME:
        return 3000;
    case CONST::MODE_SURVIVAL:
        return 4000;
    default:
        return sys.currentLevel;
    }
}

void GamePlay::onAnimateGameEnd() {
    Tamberlyn2::CompleteZone(zone(), static_cast<double>(textToInt(totalScore)));
    // The results must be in the game state before the menu scene is loaded.
    writeHandOff();
    GameLoading::LoadLevel("GameMenu");
}

void GamePlay::writeHandOff() {
    GameSystem& sys = *GameSystem::Sys();
    sys.gamePlayedToResultFlag = true;
    sys.gameScoreStamp = totalScore;
    sys.gameAllAnsweredStamp = allAnsweredFlag;
    // Both flags are cleared only by a lapse or a mistake, so a game that ran out of time after a
    // few good answers could still hold them. Requiring every question answered rules that out.
    sys.gameAllComboStamp = allAnsweredFlag && allComboFlag;
    sys.gameAllCorrectStamp = allAnsweredFlag && allCorrectFlag;
    const float clock = textToFloat(timeCount);
    if (isTimeCountDown()) {
        const float limit = textToFloat(totalLimitTime);
        // Countdown modes hand over the share of time left: 15 of 60 seconds gives 25, and a limit
        // of zero gives 0. The other modes hand over the elapsed seconds.
        sys.gameTimeLeftStamp = GameRules::NumberText(limit > 0 ? std::max(clock, 0.0f) * 100 / limit : 0.0f);
    } else {
        sys.gameTimeLeftStamp = GameRules::NumberText(clock);
    }
    sys.gameHasPlayed = true;
}
