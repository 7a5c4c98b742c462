/*
 * Makes quiz questions at random and plays one out on a row of five labels. createQuestion is
 * static and touches no row; the Question it returns can be given to createQuestionItem, which
 * resets the row, writes the texts and fades them in after a delay. showAnswerCorrect then marks
 * the row as answered, and later palette changes read that mark. The fade-in and the growing
 * strike-through are driven by tweens that call back into the row by method name.
 */
#include "gameplay/QuestionItem.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cstdlib>

namespace {

constexpr float kFadeInTime = 0.1f;
constexpr float kStrikeTime = 0.2f;
constexpr float kMarkFadeTime = 0.1f;

bool drawsBonus(int bonusProbability) {
    const GameSystem* sys = GameSystem::Sys();
    if (sys->gameMode == CONST::MODE_TIME) return false; // and no draw is made
    // The draw runs from 0 to 99, so the threshold is a percentage: 15 with the item in use gives
    // 35, and draws 0 to 34 win.
    const int threshold = bonusProbability + (sys->usingItemFeverPro ? 20 : 0);
    return eng::Random::Range(0, 100) < threshold;
}

std::string drawOperator(const std::string& mathOperator) {
    if (mathOperator == "+" || mathOperator == "-") return mathOperator;
    // Only this case uses up a draw; a fixed operator leaves the random sequence where it was.
    if (mathOperator == "+-") return eng::Random::Range(0, 2) == 0 ? "+" : "-";
    return {};
}

} // namespace

QuestionItem::Question QuestionItem::createQuestion(int min, int max, const std::string& mathOperator,
                                                    int bonusProbability) {
    Question q;
    q.hasBonus = drawsBonus(bonusProbability);
    if (GameSystem::Sys()->usingItemDiffHalf) {
        // Halving rounds away from zero: bounds 1 and 10 become 1 and 5, so operands run from 1 to
        // 4 instead of 1 to 9.
        min = halved(min);
        max = halved(max);
    }
    // An empty range (max <= min) gives min: the engine's draw does so.
    q.n1 = eng::Random::Range(min, max);
    q.n2 = eng::Random::Range(min, max);
    q.operatorStr = drawOperator(mathOperator);
    const int result = q.operatorStr == "+" ? q.n1 + q.n2 : q.n1 - q.n2;
    q.isQuestionCorrect = eng::Random::Range(0, 2) == 0;
    // The offset is drawn only for a wrong question. For 5 + 3 a right row shows 8, while an
    // offset of -2 shows 6.
    q.n3 = q.isQuestionCorrect ? result
                               : result + incorrectFloating[static_cast<size_t>(eng::Random::Range(
                                              0, static_cast<int>(incorrectFloating.size())))];
    return q;
}

std::array<std::string, 5> QuestionItem::labelTexts(const Question& q) {
    // "5 + -3" reads "5 - 3": same result, no sign to read.
    const std::string op = q.n2 >= 0 ? q.operatorStr : std::string(q.operatorStr == "+" ? "-" : "+");
    const std::string n1 = std::to_string(q.n1);
    const std::string n2 = std::to_string(std::abs(q.n2));
    const std::string n3 = std::to_string(q.n3);
    // With 5, -3 and a minus, a bonus row reads 8 = 5 + 3 and a plain one 5 + 3 = 8.
    if (q.hasBonus) return {n3, "=", n1, op, n2};
    return {n1, op, n2, "=", n3};
}

void QuestionItem::bindMethods(eng::ClassInfo& c) {
    c.bind("fadeQuestion", &QuestionItem::fadeQuestion);
    c.bind("fadeStrikeThroughWidth", &QuestionItem::fadeStrikeThroughWidth);
}

void QuestionItem::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("numLabel01", numLabel01, eng::FieldVisitor::Required);
    v("numLabel02", numLabel02, eng::FieldVisitor::Required);
    v("numLabel03", numLabel03, eng::FieldVisitor::Required);
    v("numLabel04", numLabel04, eng::FieldVisitor::Required);
    v("numLabel05", numLabel05, eng::FieldVisitor::Required);
    v("strikeThroughSprite", strikeThroughSprite, eng::FieldVisitor::Required);
    v("bonusMarkWidget", bonusMarkWidget, eng::FieldVisitor::Required);
    v("bonusParticle", bonusParticle, eng::FieldVisitor::Required);
}

std::array<ui::Label*, 5> QuestionItem::labels() const {
    return {numLabel01.get(), numLabel02.get(), numLabel03.get(), numLabel04.get(), numLabel05.get()};
}

void QuestionItem::start() {
    if (ui::Sprite* strike = strikeThroughSprite.get()) {
        strike->object().setActive(false);
        // The sprite's width at the start is the full length the strike-through grows to; it has
        // to be kept before showAnswerCorrect sets the width to 0.
        strikeThroughWidth = static_cast<float>(strike->width());
    }
    if (eng::ParticleSystem* particle = bonusParticle.get()) particle->object().setActive(false);
}

void QuestionItem::createQuestionItem(const Question& question, eng::Color color, float delay) {
    object().setActive(false);
    isAnswered = false;
    if (ui::Sprite* strike = strikeThroughSprite.get()) strike->object().setActive(false);
    hasBonus = question.hasBonus;
    if (ui::Widget* mark = bonusMarkWidget.get()) {
        mark->object().setActive(hasBonus);
        mark->setAlpha(1);
    }
    questionRight = question.isQuestionCorrect;

    const std::array<std::string, 5> texts = labelTexts(question);
    const std::array<ui::Label*, 5> cells = labels();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->setText(texts[i]);
    setQuestionColor(color);
    // Comes after the colour, which brings an alpha of its own and could make the labels show
    // before the fade-in.
    fadeQuestion(0);

    // The sequence runs on the first label's object and switches the row on itself. With a delay
    // of 0.5 the row comes on at 0.5 s and is fully shown at 0.6 s; without that label it stays
    // off.
    if (ui::Label* first = numLabel01.get())
        CocosAction::RunAction(
            &first->object(),
            CCSequence::create({CCDelayTime::create(delay), CCSetActive::create(&object(), true),
                                CCActionTween::create(kFadeInTime, &object(), "fadeQuestion", 0, 1, false)}));
}

void QuestionItem::setQuestionColor(eng::Color color) {
    for (ui::Label* label : labels())
        if (label) label->setColor(color);
}

void QuestionItem::fadeQuestion(float value) {
    for (ui::Label* label : labels())
        if (label) label->setAlpha(value);
    if (ui::Widget* mark = bonusMarkWidget.get()) mark->setAlpha(value);
}

void QuestionItem::selectQuestionColor(eng::Color beforeColor, eng::Color correctColor,
                                       eng::Color wrongColor) {
    const ui::Sprite* strike = strikeThroughSprite.get();
    // The strike-through doubles as the record of a wrong answer: showAnswerCorrect switches it on
    // and createQuestionItem off. Switching it elsewhere would change the colour picked here.
    const bool answeredWrong = strike && strike->object().activeSelf();
    eng::Color color = !isAnswered ? beforeColor : answeredWrong ? wrongColor : correctColor;
    // Keeps the present alpha, so a palette change in the middle of the fade-in does not make the
    // row jump to full opacity.
    color.a = numLabel01 ? numLabel01->alpha() : 1;
    setQuestionColor(color);
}

void QuestionItem::showAnswerCorrect(bool isCorrect, eng::Color color) {
    isAnswered = true;
    ui::Sprite* strike = strikeThroughSprite.get();
    if (strike) strike->object().setActive(!isCorrect);
    if (isCorrect) {
        setQuestionColor(color);
        if (hasBonus) playBonusBurst();
    } else {
        if (strike) {
            strike->setWidth(0);
            // The tween belongs to the sprite's object but reports to this row, so the sprite goes
            // along as an argument for fadeStrikeThroughWidth to pick up.
            CocosAction::RunAction(&strike->object(),
                                   CCActionTween::create(kStrikeTime, &object(), "fadeStrikeThroughWidth",
                                                         eng::Arg(eng::Ref<ui::Sprite>(strike)), 0,
                                                         strikeThroughWidth, false));
        }
        setQuestionColor(color);
    }
    // On a wrong answer to a bonus row this takes the mark away; a right answer has already hidden
    // it in playBonusBurst.
    if (ui::Widget* mark = bonusMarkWidget.get())
        CocosAction::RunAction(&mark->object(),
                               CCSequence::create({CCActionWidget::FadeWidget(kMarkFadeTime, mark, 1, 0),
                                                   CCSetActive::create(&mark->object(), false)}));
}

void QuestionItem::playBonusBurst() {
    if (ui::Widget* mark = bonusMarkWidget.get()) mark->object().setActive(false);
    eng::ParticleSystem* particle = bonusParticle.get();
    if (!particle) return;
    eng::Object& burst = particle->object();
    burst.setActive(true);
    particle->play();
    // A particle born at the very end of the emission still needs its lifetime: 1 s of duration
    // and 0.5 s of lifetime keep the burst on for 1.5 s.
    CocosAction::RunAction(
        &burst, CCSequence::create({CCDelayTime::create(particle->duration + particle->startLifetime),
                                    CCSetActive::create(&burst, false)}));
}

void QuestionItem::fadeStrikeThroughWidth(std::shared_ptr<CCActionTween::Parameter> parameter) {
    if (!parameter) return;
    // Widths are whole numbers, so a tween value of 33.7 gives 33; the last value came from a
    // whole width and is reached exactly.
    if (ui::Sprite* sprite = parameter->component<ui::Sprite>())
        sprite->setWidth(static_cast<int>(parameter->value));
}
