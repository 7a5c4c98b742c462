// The quiz screen: its set-up, the start animation and the settings dialog during play.
#include "gameplay/GamePlay.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBounce.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweener.h"
#include "menus/MenuSetting.h"
#include "gameplay/GuidesInfo.h"
#include "toolkit/GAudio.h"

#include <charconv>
#include <system_error>

namespace {

constexpr float kMarkerPopTime = 0.2f;

const eng::Json* sheetRow(const eng::Json* sheet, int index) {
    return sheet && sheet->isArray() ? &sheet->at(static_cast<size_t>(index)) : nullptr;
}

} // namespace

// The clock, the limit and the scores are held as text: parsed for every change and written back in the
// invariant form, so that no locale can make them unreadable. The clock's text is the shortest that reads
// back as the same float: seven digits would round it every frame, and a long game's clock would drift.
std::string GamePlay::floatToText(float value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

float GamePlay::textToFloat(const std::string& text) {
    float value = 0;
    // from_chars ignores the locale, accepts no leading space or plus sign and stops at the first
    // character it cannot use: "1.5x" reads as 1.5. Empty, unreadable or out-of-range text gives
    // 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

int GamePlay::textToInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

void GamePlay::setActive(const eng::Ref<eng::Object>& object, bool active) {
    if (eng::Object* o = object.get()) o->setActive(active);
}

std::shared_ptr<CCFiniteTimeAction> GamePlay::easeOut(std::shared_ptr<CCActionInterval> inner) {
    return CCEaseOut::create(std::move(inner), 2);
}

// ---- set-up ----

void GamePlay::bindMethods(eng::ClassInfo& c) {
    // The start animation and the settings menu reach methods by these names, passed as strings,
    // so a method renamed here must be renamed in those calls too; the compiler does not see the
    // link.
    c.bind("refreshValueLabel", &GamePlay::refreshValueLabel);
    c.bind("playSFX", &GamePlay::playSFX);
    c.bind("onStartAnime01", &GamePlay::onStartAnime01);
    c.bind("onStartAnime02", &GamePlay::onStartAnime02);
    c.bind("onPlayCountdownStart", &GamePlay::onPlayCountdownStart);
    c.bind("onStartAnime03", &GamePlay::onStartAnime03);
    c.bind("onMenuSettingBack", &GamePlay::onMenuSettingBack);
    c.bind("addScore", &GamePlay::addScore);
    c.bind("onFeverCountEnd", &GamePlay::onFeverCountEnd);
    c.bind("onAnimateGameEnd", &GamePlay::onAnimateGameEnd);
    c.bind("scoreLabelAnimated", &GamePlay::scoreLabelAnimated);
    c.bind("feverValueAnimated", &GamePlay::feverValueAnimated);
    c.bind("feverScoreLabelAnimated", &GamePlay::feverScoreLabelAnimated);
}

void GamePlay::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("menuSetting", menuSetting, R);
    v("btnSettingObj", btnSettingObj, R);
    v("btnRightObj", btnRightObj, R);
    v("btnWrongObj", btnWrongObj, R);
    v("questionItem", questionItem, R);
    v("feverQuestionItem", feverQuestionItem, R);
    v("timeLabel", timeLabel, R);
    v("comboObj", comboObj, R);
    v("comboLabel", comboLabel, R);
    v("scoreLabel", scoreLabel, R);
    v("correctCountLabel", correctCountLabel, R);
    v("wrongCountLabel", wrongCountLabel, R);
    v("totalCountLabel", totalCountLabel, R);
    v("feverScoreLabel", feverScoreLabel, R);
    v("gameBookObj", gameBookObj, R);
    v("feverValueSprite", feverValueSprite, R);
    v("itemFocusObj", itemFocusObj, R);
    v("countdownObj", countdownObj, R);
    v("countdownMaskSprite", countdownMaskSprite, R);
    v("countdownNumberObjs", countdownNumberObjs, R);
    v("countdownStartObj", countdownStartObj, R);
    v("gameEndObj", gameEndObj, R);
    v("gameEndMaskSprite", gameEndMaskSprite, R);
    v("blackCatObj", blackCatObj, R);
    v("gameEndTextWidget", gameEndTextWidget, R);
    v("gameEndTextZHTWObj", gameEndTextZHTWObj, R);
    v("gameEndTextENUSObj", gameEndTextENUSObj, R);
    v("feverEffectOnObjs", feverEffectOnObjs, R);
    v("feverEffectOffObjs", feverEffectOffObjs, R);
    v("battleUIObj", battleUIObj, R);
    v("battleUIAdjustWidget01", battleUIAdjustWidget01, R);
    v("battleUIAdjustWidget02", battleUIAdjustWidget02, R);
}

void GamePlay::start() { Driver()->Next(this, false); }

// Stage play derives its numbers from the table row that covers the level and from how far the
// level lies into that row; the other modes read one fixed set from their own sheet. Only stage
// and challenge fill limitTime, the same modes that isTimeCountDown names.
GamePlay::ModeSettings GamePlay::readModeSettings(int gameMode, int currentLevel) {
    const GameSystem& sys = *GameSystem::Sys();
    ModeSettings s;
    if (gameMode == CONST::MODE_STAGE) {
        const char* sheetName = CONST::SHEET_MODE_STAGE;
        const eng::Json* sheet = sys.getTableSheet(sheetName);
        const int rows = sheet ? static_cast<int>(sheet->size()) : 0;
        int base = 0;
        int row = 0;
        // A row covers the levels below its own KEY_LEVEL, and the last row takes all that remain,
        // so its level is not compared. With levels 10, 20 and 30, level 12 passes row 0 (base 9)
        // and stops at row 1.
        for (; row < rows - 1; ++row) {
            const int level = sys.getTableInt(sheetName, row, CONST::KEY_LEVEL);
            if (level > currentLevel) break;
            base = level - 1;
        }
        if (!sheetRow(sheet, row)) return s;
        // The step counts from 1 within the row: level 12 with base 9 gives 3, level 10 gives 1.
        const int d = currentLevel - base;
        s.stageRow = row;
        s.stageStep = d;
        // With a base of 10 and an add of 2, step 3 gives 16 questions.
        s.count = sys.getTableInt(sheetName, row, CONST::KEY_QUES_BASE) +
                  d * sys.getTableInt(sheetName, row, CONST::KEY_QUES_ADD);
        s.max = sys.getTableInt(sheetName, row, CONST::KEY_NUM_MAX) +
                d * sys.getTableInt(sheetName, row, CONST::KEY_MAX_INCREASE);
        // Integer division lowers the minimum on every second step only: steps 2 and 3 both
        // subtract once.
        s.min = sys.getTableInt(sheetName, row, CONST::KEY_NUM_MIN) -
                (d / 2) * sys.getTableInt(sheetName, row, CONST::KEY_MIN_DECREASE);
        s.mathOperator = sys.getTableStr(sheetName, row, CONST::KEY_OPERATOR);
        s.answerTimeMs = sys.getTableInt(sheetName, row, CONST::KEY_ANS_TIME);
        s.bonusProbability = sys.getTableInt(sheetName, row, CONST::KEY_BONUS_PROBABILITY);
        // One answer's time for each question: 3000 ms and 16 questions give 48 seconds.
        s.limitTime = static_cast<float>(s.answerTimeMs) / 1000.0f * static_cast<float>(s.count);
        return s;
    }
    const char* sheetName = gameMode == CONST::MODE_CHALLENGE ? CONST::SHEET_MODE_CHALLENGE
                            : gameMode == CONST::MODE_TIME    ? CONST::SHEET_MODE_TIME_ATTACK
                                                              : CONST::SHEET_MODE_SURVIVAL;
    s.count = sys.getTableInt(sheetName, CONST::KEY_QUES_BASE);
    s.min = sys.getTableInt(sheetName, CONST::KEY_NUM_MIN);
    s.max = sys.getTableInt(sheetName, CONST::KEY_NUM_MAX);
    s.mathOperator = sys.getTableStr(sheetName, CONST::KEY_OPERATOR);
    s.answerTimeMs = sys.getTableInt(sheetName, CONST::KEY_ANS_TIME);
    s.bonusProbability = sys.getTableInt(sheetName, CONST::KEY_BONUS_PROBABILITY);
    if (gameMode == CONST::MODE_CHALLENGE)
        s.limitTime = static_cast<float>(sys.getTableInt(sheetName, CONST::KEY_ANS_TOTAL_TIME)) / 1000.0f;
    return s;
}

// Prepares a whole game in an order that matters: questions before the ring that shows them, rest
// positions and palettes before rows are moved or filled, and the ring before resetCounters, which
// recolours its rows. It ends by handing over to the guide, which is given the first step of the
// start animation.
void GamePlay::onLevelInitialize() {
    GameSystem& sys = *GameSystem::Sys();
    const ModeSettings mode = readModeSettings(sys.gameMode, sys.currentLevel);

    setActive(battleUIObj, false);
    for (ui::Widget* w : {battleUIAdjustWidget01.get(), battleUIAdjustWidget02.get()})
        if (w) w->setHeight(150);

    questionDataArray.clear();
    for (int i = 0; i < mode.count; ++i)
        questionDataArray.push_back(
            QuestionItem::createQuestion(mode.min, mode.max, mode.mathOperator, mode.bonusProbability));
    setCountLabel(totalCountLabel.get(), static_cast<int>(questionDataArray.size()));

    if (questionItem) itemOrigin = questionItem->transform().localPosition();
    if (itemFocusObj) focusItemOrigin = itemFocusObj->transform().localPosition();
    takePalettes();
    buildRing();
    focusDataIndex = 0;
    focusItemIndex = 0;

    float limit = mode.limitTime;
    // The bonus item adds a tenth: 48 seconds become 52.8.
    if (sys.usingItemTimeBonus) limit *= 1.1f;
    totalLimitTime = floatToText(limit);
    const float clock = isTimeCountDown() ? limit : 0.0f;
    timeCount = floatToText(clock);
    setTime(clock);

    comboTimeCount = 0;
    everyAnswerTime = static_cast<float>(mode.answerTimeMs) / 1000.0f;
    penaltyTime = everyAnswerTime * 2;
    comboTweeners.clear();
    if (comboLabel) {
        for (ui::Tweener* t : comboLabel->object().getComponents<ui::Tweener>())
            comboTweeners.emplace_back(t);
        comboLabel->object().setActive(false);
    }

    if (btnSettingObj)
        ui::ClickListener::get(*btnSettingObj).setOnClick(this, &GamePlay::onBtnSettingClicked);
    for (const eng::Ref<eng::Object>& button : {btnRightObj, btnWrongObj})
        if (button) ui::ClickListener::get(*button).setOnClick(this, &GamePlay::onBtnAnswerClicked);

    resetCounters();

    // Keeps the settings button dead until onPlayCountdownStart clears it.
    isAnimating = true;
    GAudio::playBGM("Sound/bgm_gameplay");

    if (eng::Object* marker = itemFocusObj.get()) {
        // Only the width starts at zero, so the marker opens sideways, after 0.5 s and over
        // kMarkerPopTime.
        marker->transform().setLocalScale({0, 1, 1});
        CocosAction::RunAction(marker, CCSequence::create({CCDelayTime::create(0.5f),
                                                           easeOut(CCScaleTo::create(kMarkerPopTime, 1))}));
    }

    GuidesInfo::StartGuide(GuidesInfo::PlayStart, &object(), "onStartAnime01");
}

// The scene's own labels serve as colour samples: numLabel01 gives the before colour, 03 the
// correct one and 05 the wrong one. A missing label gives a default Color, a missing row leaves
// its palette untouched. It has to run before createQuestionItem is handed a colour for the
// template row.
void GamePlay::takePalettes() {
    auto colorOf = [](const eng::Ref<ui::Label>& label) { return label ? label->color() : eng::Color{}; };
    if (QuestionItem* row = questionItem.get()) {
        normalBeforeColor = colorOf(row->numLabel01);
        normalCorrectColor = colorOf(row->numLabel03);
        normalWrongColor = colorOf(row->numLabel05);
    }
    if (QuestionItem* row = feverQuestionItem.get()) {
        feverBeforeColor = colorOf(row->numLabel01);
        feverCorrectColor = colorOf(row->numLabel03);
        feverWrongColor = colorOf(row->numLabel05);
    }
}

// Fills the ring with reused and copied rows, stacks them downwards and shows the first questions.
// Slot 0 is the template itself and slot 1 the fever row; from slot 2 on they are copies. Without
// a template the ring stays empty.
void GamePlay::buildRing() {
    questionItemList.clear();
    QuestionItem* tmpl = questionItem.get();
    if (!tmpl) return;
    questionItemList.emplace_back(tmpl);
    // Added even when null, so that slot numbers hold; the loop below skips empty slots.
    questionItemList.emplace_back(feverQuestionItem.get());
    eng::Object* parent = tmpl->object().parent();
    for (int i = 2; i < RING_SIZE; ++i) {
        // Copies are taken before any row is filled or hidden, so each starts from the untouched
        // template.
        eng::Object* copy = engine().instantiate(&tmpl->object(), parent);
        copy->transform().setLocalScale({1, 1, 1});
        questionItemList.emplace_back(copy->getComponent<QuestionItem>());
    }
    const int shown = std::min<int>(ONE_PAGE_COUNT, static_cast<int>(questionDataArray.size()));
    for (int i = 0; i < RING_SIZE; ++i) {
        QuestionItem* row = questionItemList[static_cast<size_t>(i)].get();
        if (!row) continue;
        // Row 0 keeps the template's place and row 3 sits three gaps below it; destStamp starts
        // out equal to the position.
        const eng::Vec3 position = itemOrigin + eng::Vec3(0, -ITEM_GAP * static_cast<float>(i), 0);
        row->transform().setLocalPosition(position);
        row->destStamp = position;
        if (i < shown) {
            // The last argument grows by 0.1 per row, 0.3 for row 3. The colour passed here is
            // provisional, as resetCounters recolours the rows afterwards.
            row->createQuestionItem(questionDataArray[static_cast<size_t>(i)], ansBeforeColor,
                                    0.1f * static_cast<float>(i));
            dataToItemIndex = i;
        } else {
            row->object().setActive(false);
        }
    }
}

// Puts scores, counters and fever back to their starting values. buildRing must have run before
// it, because the recolouring further down works on the rows made there.
void GamePlay::resetCounters() {
    totalScore = animatingScore = "0";
    if (scoreLabel) scoreLabel->setText("0");
    ansCorrectCount = ansWrongCount = 0;
    setCountLabel(correctCountLabel.get(), 0);
    setCountLabel(wrongCountLabel.get(), 0);
    allAnsweredFlag = false;
    allComboFlag = true;
    allCorrectFlag = true;
    totalFever = animatingFeverRate = 0;
    isFeverMode = false;
    if (feverScoreLabel) {
        feverScoreOrigin = feverScoreLabel->transform().localPosition();
        feverScoreLabel->object().setActive(false);
    }
    // Sets the normal palette and recolours every row: the rows' colours come from here.
    setFeverEffect(false);
    if (feverValueSprite) feverValueSprite->setFillAmount(0);
    setActive(gameEndObj, false);
    refreshValueLabel();
}

// These are the modes for which readModeSettings sets a time limit; in the others the clock starts
// at zero.
bool GamePlay::isTimeCountDown() const {
    const int mode = GameSystem::Sys()->gameMode;
    return mode == CONST::MODE_STAGE || mode == CONST::MODE_CHALLENGE;
}

void GamePlay::setTime(float seconds) {
    ui::Label* label = timeLabel.get();
    if (!label) return;
    if (seconds > 999.9f) {
        label->setText(GameSystem::ConvertTime(seconds));
        return;
    }
    // Tenths are cut off, not rounded: 12.39 shows as 12.3 and 0.05 as 0.0. For 12.39 the product
    // is cut to 123, whose remainder by 10 is the 3.
    const int whole = static_cast<int>(seconds);
    const int tenths = static_cast<int>(seconds * 10) % 10;
    label->setText(std::to_string(whole) + "." + std::to_string(tenths));
}

void GamePlay::refreshValueLabel() {
    const int language = GameSystem::Sys()->language();
    // Any language number but 0 and 1 hides both texts.
    setActive(gameEndTextZHTWObj, language == 0);
    setActive(gameEndTextENUSObj, language == 1);
}

void GamePlay::playSFX(std::string key) { GAudio::playSFX(key); }

void GamePlay::setCountLabel(ui::Label* label, int value) {
    if (label) label->setText(std::to_string(value));
}

// ---- start animation ----

void GamePlay::onStartAnime01() {
    setActive(countdownObj, true);
    for (const eng::Ref<eng::Object>& number : countdownNumberObjs) setActive(number, false);
    setActive(countdownStartObj, false);
    ui::Sprite* mask = countdownMaskSprite.get();
    if (!mask) return;
    // Taken before the alpha is zeroed, since it is the value the fade rises to.
    countdownMaskAlpha = mask->alpha();
    mask->object().setActive(true);
    mask->setAlpha(0);
    // After 0.7 s of waiting and 0.4 s of fading, onStartAnime02 follows at 1.1 s.
    CocosAction::RunAction(&object(),
                           CCSequence::create({CCDelayTime::create(0.7f),
                                               CCActionWidget::FadeWidget(0.4f, mask, 0, countdownMaskAlpha),
                                               CCCallFunc::create(&object(), "onStartAnime02")}));
}

// Gives every number its own sequence, all started now and set apart only by their opening delay
// of i seconds. A number bounces in for 0.5 s, holds 0.5 s and hides as the next one appears. The
// last one instead clears the mask and starts play: with three numbers, onPlayCountdownStart comes
// at 3 s and onStartAnime03 at 4.5 s.
void GamePlay::onStartAnime02() {
    ui::Sprite* mask = countdownMaskSprite.get();
    const size_t n = countdownNumberObjs.size();
    for (size_t i = 0; i < n; ++i) {
        eng::Object* number = countdownNumberObjs[i].get();
        if (!number) continue;
        number->transform().setLocalScale({0, 0, 0});
        std::vector<CCSequence::Action> steps{CCDelayTime::create(static_cast<float>(i)),
                                              CCSetActive::create(number, true),
                                              CCCallFunc::create(&object(), "playSFX", "Sound/decision13"),
                                              CCEaseBounceOut::create(CCScaleTo::create(0.5f, 1))};
        if (i + 1 < n) {
            steps.push_back(CCDelayTime::create(0.5f));
            steps.push_back(CCSetActive::create(number, false));
        } else {
            // Both branches last 0.5 s, so the mask has faded out just as the last number hides,
            // and the steps after the spawn wait for both.
            steps.push_back(CCSpawn::create(
                {CCSequence::create(
                     {CCDelayTime::create(0.1f),
                      CCEaseIn::create(CCActionWidget::FadeWidget(0.4f, mask, mask ? mask->alpha() : 0, 0),
                                       5)}),
                 CCSequence::create({CCDelayTime::create(0.5f), CCSetActive::create(number, false)})}));
            if (mask) steps.push_back(CCSetActive::create(&mask->object(), false));
            steps.push_back(CCCallFunc::create(&object(), "onPlayCountdownStart"));
            steps.push_back(CCDelayTime::create(1.5f));
            steps.push_back(CCCallFunc::create(&object(), "onStartAnime03"));
        }
        // The number is inactive during its opening delay, and the last one again before its final
        // steps, so the sequence relies on actions advancing on an inactive object.
        CocosAction::RunAction(number, CCSequence::create(steps));
    }
}

void GamePlay::onPlayCountdownStart() {
    GAudio::playSFX("Sound/gong-played1");
    if (eng::Object* sign = countdownStartObj.get()) {
        sign->setActive(true);
        sign->transform().setLocalScale({0, 0, 0});
        CocosAction::RunAction(sign, CCEaseBounceOut::create(CCScaleTo::create(0.5f, 1)));
        for (ui::Tweener* t : sign->getComponents<ui::Tweener>()) t->restart(true);
    }
    // Play opens here, while the sign is still showing; onStartAnime03 hides countdownObj 1.5 s
    // later.
    isAnimating = false;
    // With no questions there is nothing to answer: the game is over as soon as it starts.
    if (questionDataArray.empty()) {
        allAnsweredFlag = true;
        gameEnd();
    }
}

void GamePlay::onStartAnime03() { setActive(countdownObj, false); }

// ---- settings during play ----

void GamePlay::onBtnSettingClicked(eng::Object* /*button*/) {
    // Presses are dropped while isAnimating is set: from set-up to the end of the countdown, and
    // again once the level is being left.
    if (isAnimating || !menuSetting) return;
    // Both names must be bound in bindMethods; the first takes the menu's selection, the second
    // picks the end text again for the language.
    menuSetting->OpenMenu(&object(), "onMenuSettingBack", "refreshValueLabel");
}

void GamePlay::onMenuSettingBack(int selection) {
    // Only selection 0 leaves for the menu; any other value goes on with the game.
    if (selection != 0) return;
    isAnimating = true;
    GameLoading::LoadLevel("GameMenu");
}
