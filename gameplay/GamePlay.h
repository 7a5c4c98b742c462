// The quiz screen, the one level of the scene "GamePlay". Set-up reads the chosen mode's settings, draws
// every question up front and builds a ring of eight equation rows; a countdown follows (after the
// first-time guide), then play: the clock, right and wrong answers, score with its combo factor, the fever
// gauge and fever score, the boosters, the scrolling ring. At the end it reports the zone score, hands the
// results to the game state and loads the menu scene.
#pragma once

#include "actions/CCActionInterval.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "gameplay/QuestionItem.h"
#include "toolkit/GLevel.h"

#include <memory>
#include <string>
#include <vector>

class MenuSetting;
namespace ui {
class Label;
class Sprite;
class Tweener;
class Widget;
} // namespace ui

class GamePlay : public GLevel {
    ENG_COMPONENT(GamePlay, GLevel)
public:
    static constexpr float ITEM_GAP = 90.0f;
    static constexpr int ONE_PAGE_COUNT = 5;
    static constexpr int RING_SIZE = 8;

    // What the chosen mode plays: read from its sheet of the configuration table.
    struct ModeSettings {
        int count = 0;
        int min = 0;
        int max = 0;
        std::string mathOperator;
        int answerTimeMs = 0;
        int bonusProbability = 0;
        float limitTime = 0; // seconds; stage and challenge only
        int stageRow = -1;   // the stage sheet's row in use (stage mode)
        int stageStep = 0;   // d: the stage's steps past its row's base (stage mode)
    };
    static ModeSettings readModeSettings(int gameMode, int currentLevel);

    // Scene-set.
    eng::Ref<MenuSetting> menuSetting;
    eng::Ref<eng::Object> btnSettingObj, btnRightObj, btnWrongObj;
    eng::Ref<QuestionItem> questionItem, feverQuestionItem;
    eng::Ref<ui::Label> timeLabel;
    eng::Ref<eng::Object> comboObj;
    eng::Ref<ui::Label> comboLabel, scoreLabel, correctCountLabel, wrongCountLabel, totalCountLabel,
        feverScoreLabel;
    eng::Ref<eng::Object> gameBookObj;
    eng::Ref<ui::Sprite> feverValueSprite;
    eng::Ref<eng::Object> itemFocusObj;
    eng::Ref<eng::Object> countdownObj;
    eng::Ref<ui::Sprite> countdownMaskSprite;
    std::vector<eng::Ref<eng::Object>> countdownNumberObjs;
    eng::Ref<eng::Object> countdownStartObj;
    eng::Ref<eng::Object> gameEndObj;
    eng::Ref<ui::Sprite> gameEndMaskSprite;
    eng::Ref<eng::Object> blackCatObj;
    eng::Ref<ui::Widget> gameEndTextWidget;
    eng::Ref<eng::Object> gameEndTextZHTWObj, gameEndTextENUSObj;
    std::vector<eng::Ref<eng::Object>> feverEffectOnObjs, feverEffectOffObjs;
    eng::Ref<eng::Object> battleUIObj;
    eng::Ref<ui::Widget> battleUIAdjustWidget01, battleUIAdjustWidget02;

    bool isTimeCountDown() const;
    void setTime(float seconds);
    void refreshValueLabel();
    void playSFX(std::string key);
    void onStartAnime01();
    void onStartAnime02();
    void onPlayCountdownStart();
    void onStartAnime03();

    void onBtnAnswerClicked(eng::Object* button);
    void onBtnSettingClicked(eng::Object* button);
    void onMenuSettingBack(int selection);
    void addScore(int points);
    void addFever(int units);
    void addFeverScore(int points);
    void playCombo(int combo);
    void resetPosition(int ringIndex);
    void shakeBook();
    void setFeverEffect(bool on);
    void gameEnd();
    void onFeverCountEnd();
    void onAnimateGameEnd();
    void scoreLabelAnimated(float value);
    void feverValueAnimated(float value);
    void feverScoreLabelAnimated(float value);

    // Read-only views for tests and tools.
    bool animating() const { return isAnimating; }
    const std::vector<QuestionItem::Question>& questions() const { return questionDataArray; }
    const std::vector<eng::Ref<QuestionItem>>& ring() const { return questionItemList; }
    const std::string& timeText() const { return timeCount; }
    const std::string& limitText() const { return totalLimitTime; }
    const std::string& scoreText() const { return totalScore; }
    const std::string& feverScoreText() const { return totalFeverScore; }
    int focusData() const { return focusDataIndex; }
    int focusItem() const { return focusItemIndex; }
    int combo() const { return comboCount; }
    float comboTime() const { return comboTimeCount; }
    float answerTime() const { return everyAnswerTime; }
    float penalty() const { return penaltyTime; }
    bool feverOn() const { return isFeverMode; }
    float fever() const { return totalFever; }
    float feverFill() const { return animatingFeverRate; }
    int correctCount() const { return ansCorrectCount; }
    int wrongCount() const { return ansWrongCount; }
    bool allAnswered() const { return allAnsweredFlag; }
    bool allCombo() const { return allComboFlag; }
    bool allCorrect() const { return allCorrectFlag; }
    eng::Color beforeColor() const { return ansBeforeColor; }
    eng::Color correctColor() const { return ansCorrectColor; }
    eng::Color wrongColor() const { return ansWrongColor; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;
    void onLevelInitialize() override;
    void onLevelUpdate() override;

private:
    void takePalettes();
    void buildRing();
    void resetCounters();
    void stepClock(float dt);
    void stepCombo(float dt);
    void stepFever(float dt);
    void answerRight(QuestionItem& row);
    void answerWrong();
    void updateCombo(bool right);
    void nextQuestion(bool right);
    void scrollRing(int next);
    void moveMarker();
    void pulseMarker();
    void feverLabelIn();
    void feverLabelOut();
    float feverFillOf(float fever) const;
    static std::string floatToText(float value);
    static float textToFloat(const std::string& text);
    static int textToInt(const std::string& text);
    static void setActive(const eng::Ref<eng::Object>& object, bool active);
    static std::shared_ptr<CCFiniteTimeAction> easeOut(std::shared_ptr<CCActionInterval> inner);
    void setCountLabel(ui::Label* label, int value);
    void writeHandOff();
    int zone() const;

    bool isAnimating = true;
    std::vector<QuestionItem::Question> questionDataArray;
    std::vector<eng::Ref<QuestionItem>> questionItemList;
    eng::Vec3 itemOrigin{0, 0, 0};
    eng::Vec3 focusItemOrigin{0, 0, 0};
    int focusDataIndex = 0;
    int focusItemIndex = 0;
    int dataToItemIndex = 0;
    std::string totalLimitTime = "0";
    std::string timeCount = "0";
    float penaltyTime = 0;
    int comboCount = 0;
    float comboTimeCount = 0;
    float everyAnswerTime = 0;
    std::vector<eng::Ref<ui::Tweener>> comboTweeners;
    std::string totalScore = "0";
    std::string animatingScore = "0";
    bool isFeverMode = false;
    float totalFever = 0;
    float animatingFeverRate = 0;
    std::string totalFeverScore = "0";
    std::string animatingFeverScore = "0";
    eng::Vec3 feverScoreOrigin{0, 0, 0};
    int ansCorrectCount = 0;
    int ansWrongCount = 0;
    eng::Color ansBeforeColor, ansCorrectColor, ansWrongColor;
    eng::Color normalBeforeColor, normalCorrectColor, normalWrongColor;
    eng::Color feverBeforeColor, feverCorrectColor, feverWrongColor;
    bool allAnsweredFlag = false;
    bool allComboFlag = true;
    bool allCorrectFlag = true;
    float countdownMaskAlpha = 1; // the mask's alpha as built, faded to
};
