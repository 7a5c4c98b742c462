// One equation row of the quiz, and the generator of the questions rows show. The generator draws a
// question at random (bonus, operands, operator, right or wrong) in a fixed order of draws; a row shows
// one question as five labels, fades it in, marks the answer (a strike-through for a wrong one, a burst
// for a right bonus row) and recolours itself from a palette when the quiz switches palettes.
#pragma once

#include "actions/CCActionTween.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <string>

namespace eng {
class ParticleSystem;
}
namespace ui {
class Label;
class Sprite;
class Widget;
} // namespace ui

class QuestionItem : public eng::Component {
    ENG_COMPONENT(QuestionItem, eng::Component)
public:
    struct Question {
        int n1 = 0;
        int n2 = 0;
        int n3 = 0; // the result shown
        bool hasBonus = false;
        bool isQuestionCorrect = false;
        std::string operatorStr;
    };

    // The offsets a wrong result is made with: never 0, at most 3 away.
    static constexpr std::array<int, 6> incorrectFloating{-3, -2, -1, 1, 2, 3};

    // Operands in [min, max); the booster flags and the mode come from the game state.
    static Question createQuestion(int min, int max, const std::string& mathOperator, int bonusProbability);
    // What a row reads, left to right: mirrored on a bonus row, a negative n2 shown as its size with the
    // operator flipped.
    static std::array<std::string, 5> labelTexts(const Question& question);

    eng::Ref<ui::Label> numLabel01, numLabel02, numLabel03, numLabel04, numLabel05;
    eng::Ref<ui::Sprite> strikeThroughSprite;
    eng::Ref<ui::Widget> bonusMarkWidget;
    eng::Ref<eng::ParticleSystem> bonusParticle;

    eng::Vec3 destStamp{0, 0, 0};
    bool isAnswered = false;
    bool questionRight = false;
    bool hasBonus = false;
    float strikeThroughWidth = 0;

    void createQuestionItem(const Question& question, eng::Color color, float delay);
    void setQuestionColor(eng::Color color);
    void fadeQuestion(float value);
    void selectQuestionColor(eng::Color beforeColor, eng::Color correctColor, eng::Color wrongColor);
    bool isQuestionRight() const { return questionRight; }
    bool hasFeverBonus() const { return hasBonus; }
    void showAnswerCorrect(bool isCorrect, eng::Color color);
    void fadeStrikeThroughWidth(std::shared_ptr<CCActionTween::Parameter> parameter);

    // The five labels, left to right (null where the scene left one out).
    std::array<ui::Label*, 5> labels() const;

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;

private:
    static int halved(int bound) { return bound % 2 + bound / 2; }
    void playBonusBurst();
};
