// The equation row: what its five labels read, its delayed fade-in, the strike-through of a wrong answer,
// the burst of a right bonus row and the recolouring from a palette.
#include "gameplay/QuestionItem.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Builder.h"
#include "tests/gameplay/PlayFixture.h"

namespace quiz::test {
namespace {

using Question = QuestionItem::Question;

// A step of 0.05 s divides the row's times evenly: the fade in of 0.1 s takes two steps and the
// strike-through of 0.2 s takes four.
constexpr float kDt = 0.05f;
constexpr int kStrikeWidth = 600;
const eng::Color kInk{0.1f, 0.2f, 0.3f, 1};

// Builds one row by hand with everything it refers to, and steps it in coarse frames so that
// values in the middle of an animation can be checked exactly.
class QuestionItemTest : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // The row's references are filled inside the batch, before the first frame runs its start,
        // which already needs the strike-through and the burst.
        e().beginBatch();
        ui::UIRoot* root = ui::Builder::root(e());
        eng::Object* o = e().createObject("Row", &root->object());
        row = o->addComponent<QuestionItem>();
        // The addresses of the five references let one loop create the cells and assign them.
        eng::Ref<ui::Label>* cells[5] = {&row->numLabel01, &row->numLabel02, &row->numLabel03,
                                         &row->numLabel04, &row->numLabel05};
        for (int i = 0; i < 5; ++i)
            *cells[i] =
                ui::Builder::label(o, "Cell" + std::to_string(i), {100.0f * i, 0}, {90, 60}, kInk, "?");
        row->strikeThroughSprite = ui::Builder::sprite(o, "Strike", "strike", {0, 0}, {kStrikeWidth, 8});
        row->bonusMarkWidget = ui::Builder::sprite(o, "Mark", "mark", {300, 20}, {40, 40});
        eng::Object* burst = e().createObject("Burst", o);
        particle = burst->addComponent<eng::ParticleSystem>();
        // Duration and lifetime add up to 0.5 s, the time the burst stays active.
        particle->duration = 0.25f;
        particle->startLifetime = 0.25f;
        particle->loop = false;
        // The burst must play only when the row asks for it, not when its object becomes active.
        particle->playOnAwake = false;
        row->bonusParticle = particle;
        e().endBatch();
        frame(kDt); // the row starts
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (ui::Label* l : row->labels()) out.push_back(l->text());
        return out;
    }
    bool strikeShown() const { return row->strikeThroughSprite->object().activeSelf(); }
    bool markShown() const { return row->bonusMarkWidget->object().activeSelf(); }
    // The same row is used again and again, so each call also has to clear what the question
    // before it left behind.
    void show(const Question& q, float delay = 0) { row->createQuestionItem(q, kInk, delay); }

    QuestionItem* row = nullptr;
    eng::ParticleSystem* particle = nullptr;
};

TEST_F(QuestionItemTest, StartHidesTheStrikeThroughAndTheBurstAndTakesTheFullWidth) {
    EXPECT_FALSE(strikeShown());
    EXPECT_FALSE(particle->object().activeSelf());
    // The full width is remembered at the start because the drawing later sets the sprite's own
    // width to 0.
    EXPECT_EQ(row->strikeThroughWidth, kStrikeWidth);
}

TEST_F(QuestionItemTest, LabelsReadTheEquationMirroredOnABonusRowWithANegativeOperandFlipped) {
    // The values of a question are the two operands, the result, the bonus flag, whether it is
    // right, and the operator.
    struct Case {
        const char* name;
        Question question;
        std::vector<std::string> reads;
    } cases[] = {
        {"plain", {4, 5, 9, false, true, "+"}, {"4", "+", "5", "=", "9"}},
        {"bonus row", {4, 5, 9, true, true, "+"}, {"9", "=", "4", "+", "5"}},
        {"minus a negative", {7, -2, 9, false, true, "-"}, {"7", "+", "2", "=", "9"}},
        {"plus a negative", {5, -3, 2, false, true, "+"}, {"5", "-", "3", "=", "2"}},
        {"no operator", {8, 3, 5, false, true, ""}, {"8", "", "3", "=", "5"}},
        {"no operator, negative", {8, -3, 11, false, true, ""}, {"8", "+", "3", "=", "11"}},
        {"negative result, bonus", {2, 5, -4, true, false, "-"}, {"-4", "=", "2", "-", "5"}},
    };
    // A negative second operand is shown without its sign and the operator turns round: 7 minus -2
    // reads 7 + 2. With no operator it still shows a plus, since 8 less -3 is 11. A negative
    // result keeps its sign, and a bonus row puts the result first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.question);
        EXPECT_EQ(texts(), c.reads);
        EXPECT_EQ(row->isQuestionRight(), c.question.isQuestionCorrect);
        EXPECT_EQ(row->hasFeverBonus(), c.question.hasBonus);
        EXPECT_EQ(markShown(), c.question.hasBonus);
    }
}

TEST_F(QuestionItemTest, ARowHidesAtOnceAndFadesInAfterItsDelay) {
    show({1, 2, 3, true, true, "+"}, 0.2f);
    // The row's object is inactive during the delay, so the wait must not depend on the row being
    // active.
    EXPECT_FALSE(row->object().activeSelf());
    for (ui::Label* l : row->labels()) EXPECT_EQ(l->alpha(), 0);
    EXPECT_EQ(row->bonusMarkWidget->alpha(), 0);
    frames(4, kDt); // the delay's first step and 0.15 s
    EXPECT_FALSE(row->object().activeSelf());
    frame(kDt); // 0.2 s: shown, the fade starts at 0
    EXPECT_TRUE(row->object().activeSelf());
    frame(kDt);
    // One step gives half and the next gives full, so the fade in lasts 0.1 s.
    EXPECT_NEAR(row->numLabel03->alpha(), 0.5f, 1e-4f);
    frame(kDt);
    for (ui::Label* l : row->labels()) {
        EXPECT_EQ(l->alpha(), 1);
        EXPECT_EQ(l->color().r, kInk.r);
    }
    EXPECT_EQ(row->bonusMarkWidget->alpha(), 1);
}

TEST_F(QuestionItemTest, AWrongAnswerDrawsTheStrikeThroughFromLeftToRightOverAFifthOfASecond) {
    show({1, 2, 4, false, false, "+"});
    // Even with no delay the row needs a few frames to appear; the answer is given once the fade
    // in is over.
    frames(4, kDt);
    const eng::Color red{0.9f, 0.1f, 0.1f, 1};
    row->showAnswerCorrect(false, red);
    EXPECT_TRUE(row->isAnswered);
    EXPECT_TRUE(strikeShown());
    // The line starts at no width at all, so it is not seen at full length before it is drawn.
    EXPECT_EQ(row->strikeThroughSprite->width(), 0);
    EXPECT_EQ(row->numLabel01->color(), red);
    frame(kDt); // the tween's first step: still 0
    frame(kDt);
    // One counted step is 0.05 of 0.2 s, a quarter of the way: 150 of 600.
    EXPECT_EQ(row->strikeThroughSprite->width(), kStrikeWidth / 4);
    frames(3, kDt);
    EXPECT_EQ(row->strikeThroughSprite->width(), kStrikeWidth);

    // A new question hides the old line, and a right answer must not bring it back.
    show({1, 2, 3, false, true, "+"});
    EXPECT_FALSE(strikeShown());
    row->showAnswerCorrect(true, kInk);
    EXPECT_FALSE(strikeShown());
}

TEST_F(QuestionItemTest, ARightBonusRowBurstsForTheParticlesLengthAndTheMarkFadesOut) {
    show({4, 5, 9, true, true, "+"});
    frames(4, kDt);
    ASSERT_TRUE(markShown());
    row->showAnswerCorrect(true, kInk);
    // With a burst the mark goes at once, while its alpha still ends at 0.
    EXPECT_FALSE(markShown());
    EXPECT_TRUE(particle->object().activeSelf());
    EXPECT_TRUE(particle->isPlaying());
    // The first step counts as zero, so ten steps make 0.45 s and the eleventh reaches 0.5 s, when
    // the burst is switched off.
    frames(10, kDt); // duration + lifetime = 0.5 s, after the delay's first step
    EXPECT_TRUE(particle->object().activeSelf());
    frame(kDt);
    EXPECT_FALSE(particle->object().activeSelf());
    EXPECT_EQ(row->bonusMarkWidget->alpha(), 0);

    // A wrong answer on a bonus row fades the mark out too, with no burst.
    show({4, 5, 8, true, false, "+"});
    frames(4, kDt);
    row->showAnswerCorrect(false, kInk);
    EXPECT_FALSE(particle->object().activeSelf());
    // Here the mark fades instead of vanishing at once, and four steps must be enough for it to be
    // hidden.
    frames(4, kDt);
    EXPECT_FALSE(markShown());
}

TEST_F(QuestionItemTest, SelectQuestionColorTakesThePalettesColourByOutcomeAndKeepsTheRowsAlpha) {
    // None of these alphas is 0.5, so taking the alpha from the palette together with the colour
    // would be noticed.
    const eng::Color before{0.1f, 0.1f, 0.1f, 0.9f}, correct{0, 1, 0, 0.2f}, wrong{1, 0, 0, 1};
    struct Case {
        const char* name;
        int answer; // -1 none, 0 wrong, 1 right
        eng::Color rgb;
    } cases[] = {{"not answered", -1, before}, {"answered wrong", 0, wrong}, {"answered right", 1, correct}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Showing the question again clears the answer of the case before, which the row without
        // an answer depends on.
        show({1, 2, 3, false, true, "+"});
        // The answer is drawn in the ink colour, which is not in the palette, so the colour found
        // below can only come from selectQuestionColor.
        if (c.answer >= 0) row->showAnswerCorrect(c.answer == 1, kInk);
        // The alpha is set before the recolouring, which has to leave it as it is.
        row->fadeQuestion(0.5f);
        row->selectQuestionColor(before, correct, wrong);
        for (ui::Label* l : row->labels()) {
            EXPECT_EQ(l->color().r, c.rgb.r);
            EXPECT_EQ(l->color().g, c.rgb.g);
            EXPECT_EQ(l->color().b, c.rgb.b);
            EXPECT_EQ(l->alpha(), 0.5f);
        }
    }
}

} // namespace
} // namespace quiz::test
