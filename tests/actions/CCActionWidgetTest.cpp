// The widget adaptor: label count-ups, colour fades and sprite fills, on real widgets.
#include "actions/CCActionWidget.h"

#include "actions/CCEaseBack.h"
#include "actions/CocosAction.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"
#include "tests/actions/ActionProbe.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

class CCActionWidgetTest : public ActionFixture {
protected:
    // An eighth of a second is exact in binary: a 1 s action takes nine passes, with index 0 at
    // time 0, index 4 at the half and index 8 at the end. The indexes used in the tests below rest
    // on this.
    static constexpr float kStep = 0.125f;

    void SetUp() override {
        ActionFixture::SetUp();
        // The base set-up goes first because the root is looked up on the engine it prepares.
        root = &ui::Builder::root(e())->object();
    }
    ui::Label* label(std::string text = "") {
        return ui::Builder::label(root, "Label", {0, 0}, {400, 60}, {1, 1, 1, 1}, std::move(text));
    }
    // Runs the action on the object, one pass at a time, and records `read()` after each pass.
    template <class Read>
    auto play(eng::Object* target, std::shared_ptr<CCActionInterval> action, Read read) {
        // The lambdas passed in return by value, so each entry is a copy that later passes cannot
        // change.
        std::vector<decltype(read())> seen;
        CocosAction::RunAction(target, std::move(action));
        // The limit of 100 passes keeps an action that never ends from hanging the test.
        for (int i = 0; i < 100 && CocosAction::NumberOfRunningActions(target) > 0; ++i) {
            frame(kStep);
            seen.push_back(read());
        }
        return seen;
    }

    eng::Object* root = nullptr;
};

TEST_F(CCActionWidgetTest, ACountUpShowsItsFirstValueFirstAndExactlyItsLastValueLast) {
    ui::Label* l = label();
    const auto texts =
        play(&l->object(), CCActionWidget::TweenLabelText(1, l, 0, 1000), [&] { return l->text(); });
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts.front(), "0");
    // One eighth of the way from 0 to 1000 is 125.
    EXPECT_EQ(texts[1], "125");
    EXPECT_EQ(texts.back(), "1000");
}

TEST_F(CCActionWidgetTest, APlaceholderIsReplacedWhereverItStands) {
    struct Case {
        std::string text, placeholder;
        int from, to;
        std::string first, last;
    };
    // The cases cover a placeholder that occurs twice, one at the start of the text, a count down
    // through zero into negative numbers, and an empty placeholder, which leaves the text as it
    // is.
    const Case cases[] = {
        {"Score [value] / best [value]", "[value]", 5, 10, "Score 5 / best 5", "Score 10 / best 10"},
        {"num%", "num", 40, 73, "40%", "73%"},
        {"x[value]", "[value]", 3, -2, "x3", "x-2"},
        {"no placeholder", "", 1, 9, "no placeholder", "no placeholder"},
    };
    for (const Case& c : cases) {
        ui::Label* l = label();
        const auto texts =
            play(&l->object(), CCActionWidget::TweenLabelText(1, l, c.text, c.placeholder, c.from, c.to),
                 [&] { return l->text(); });
        // Calling front() or back() on an empty vector is undefined, so the test stops here if no
        // pass was played.
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), c.first);
        EXPECT_EQ(texts.back(), c.last);
    }
}

TEST_F(CCActionWidgetTest, TheFormattedCountIsGroupedByThousands) {
    ui::Label* l = label();
    const auto texts = play(&l->object(), CCActionWidget::TweenLabelTextWithFormat(1, l, 0, 1234567),
                            [&] { return l->text(); });
    EXPECT_EQ(texts.back(), "1,234,567");

    struct Case {
        int value;
        const char* text;
    };
    // 999, 1000 and 100000 sit where a separator first appears or must not lead the text. INT_MIN
    // has no positive counterpart in int, so a formatter that simply negated the value would
    // overflow.
    for (const Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{-45210, "-45,210"},
                         Case{100000, "100,000"}, Case{INT_MIN, "-2,147,483,648"}})
        EXPECT_EQ(CCActionWidget::formatThousands(c.value), c.text);
}

TEST_F(CCActionWidgetTest, AFadeKeepsTheColourTheWidgetHadWhenTheFadeWasMade) {
    ui::Label* l = label();
    l->setColor({1, 0.5f, 0.25f, 1});
    auto fade = CCActionWidget::FadeWidget(1, l, 0, 1);
    l->setColor({0, 1, 0, 0.3f}); // changed before the fade runs
    const auto colours = play(&l->object(), fade, [&] { return l->color(); });
    // Red, green and blue come from the colour set before the fade was made, and the alpha runs
    // from 0 to 1. The later green and its alpha of 0.3 leave no trace.
    EXPECT_EQ(colours.front(), (eng::Color{1, 0.5f, 0.25f, 0}));
    EXPECT_EQ(colours[4], (eng::Color{1, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(colours.back(), (eng::Color{1, 0.5f, 0.25f, 1}));
}

TEST_F(CCActionWidgetTest, AColourFadeBlendsAndNeverOvershootsItsEnds) {
    ui::Label* l = label();
    const eng::Color from{0, 0, 1, 1}, to{1, 1, 0, 0};
    // An ease that dips below 0 early must not push the colour past its start.
    const auto colours = play(&l->object(), CCEaseBackIn::create(CCActionWidget::FadeWidget(1, l, from, to)),
                              [&] { return l->color(); });
    ASSERT_EQ(colours.size(), 9u);
    // At index 2, a quarter of the way, the ease is still below 0. An unclamped blend would give a
    // red below 0 and an alpha above 1 instead of the start colour.
    EXPECT_EQ(colours[2], from);
    EXPECT_EQ(colours.back(), to);
}

TEST_F(CCActionWidgetTest, ASpriteFillFollowsTheTween) {
    ui::Sprite* s = ui::Builder::sprite(root, "Gauge", "gauge", {0, 0}, {300, 40});
    s->setType(ui::Sprite::Type::Filled);
    const auto fills =
        play(&s->object(), CCActionWidget::TweenSpriteFill(1, s, 0, 0.75f), [&] { return s->fillAmount(); });
    EXPECT_EQ(fills.front(), 0);
    // Half of 0.75 is 0.375, exact in binary, so no tolerance is needed.
    EXPECT_EQ(fills[4], 0.375f);
    EXPECT_EQ(fills.back(), 0.75f);
}

TEST_F(CCActionWidgetTest, AGoneWidgetIsLeftAloneAndTheTweenRunsOn) {
    ui::Label* l = label("kept");
    // The tween runs on an object of its own, so destroying the label does not take the running
    // action with it.
    eng::Object* target = object("Runner");
    CocosAction::RunAction(target, CCActionWidget::TweenLabelText(1, l, 0, 100));
    frame(kStep);
    e().destroy(&l->object());
    // Starts at 1 to count the frame played before the label was destroyed; the total is then the
    // usual nine.
    int passes = 1;
    while (CocosAction::NumberOfRunningActions(target) > 0 && passes < 100) {
        frame(kStep);
        ++passes;
    }
    EXPECT_EQ(passes, 9);
}

TEST_F(CCActionWidgetTest, EachSceneHasItsOwnAdaptorAndAnOldTweenSendsNothingAfterTheChange) {
    eng::SceneRegistry::addScene("WidgetTestNext", [](eng::Engine&) {});
    CCActionWidget* first = CCActionWidget::instance();
    EXPECT_EQ(first->object().name(), "_CCActionWidget");
    EXPECT_EQ(CCActionWidget::instance(), first);
    // The reference turns false once the adaptor is destroyed, which the raw pointer `first` could
    // not show; `first` must not be used after the scene change.
    const eng::Ref<CCActionWidget> old(first);

    ui::Label* l = label("before");
    // Keeping the root alive carries the label and its action into the next scene, so only the
    // adaptor between them goes away.
    e().dontDestroyOnLoad(root);
    // Ten seconds is far longer than the frames played here, about 2.6 s, so the action is still
    // running at the final count.
    CocosAction::RunAction(&l->object(), CCActionWidget::TweenLabelText(10, l, 0, 1000));
    frame(kStep);
    EXPECT_EQ(l->text(), "0");
    e().loadScene("WidgetTestNext");
    frame(kStep);
    // Read after the frame of the change, so that a value sent during that frame does not count as
    // a late one.
    const std::string atChange = l->text();
    frames(20, kStep);
    EXPECT_EQ(l->text(), atChange) << "the receiver went with the old scene";
    EXPECT_EQ(CocosAction::NumberOfRunningActions(&l->object()), 1);

    EXPECT_FALSE(old);
    EXPECT_NE(CCActionWidget::instance(), nullptr);
}

} // namespace
} // namespace quiz::test
