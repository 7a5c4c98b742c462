// Tweeners at their ends, restarts, time scale, and the play-tween trigger's groups.
#include "engine/core/Time.h"
#include "engine/ui/PlayTween.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "tests/ui/UiTest.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using Style = ui::Tweener::Style;

// Steps frames and compares the alpha, scale or position a tween has written with the share of its
// run that has passed, at 60 frames to the second. The fixture's fade() makes an alpha tween on a
// new widget and remembers that widget, which the tests then read. FinishLog counts finished
// events, which reach it by method name. The last test drives two tweens through a play trigger
// instead, to show how group and direction pick what runs.
class FinishLog : public eng::Component {
    ENG_COMPONENT(FinishLog, eng::Component)
public:
    int finished = 0;
    // Events hold a target and a method name as text, so this string must match the one put into
    // onFinished.
    static void bindMethods(eng::ClassInfo& c) { c.bind("onTweenFinished", &FinishLog::onTweenFinished); }
    void onTweenFinished() { ++finished; }
};

class TweenTest : public UiTest {
protected:
    // An alpha tween 0 -> 1 over 1 s (60 frames) on a fresh widget.
    ui::TweenAlpha* fade(Style style, float delay = 0) {
        return build([&] {
            // The counter gives every widget its own name within a test. The duration is not set
            // below, so the one second is the tween's default.
            ui::Widget* w = ui::Builder::widget(top(), "W" + std::to_string(made++), {0, 0}, {10, 10});
            auto* t = w->object().addComponent<ui::TweenAlpha>();
            t->from = 0;
            t->to = 1;
            t->style = style;
            t->delay = delay;
            widget = w;
            return t;
        });
    }
    // Holds the widget of the latest fade() only; a test with two tweens must save the first
    // before making the second.
    ui::Widget* widget = nullptr;
    int made = 0;
};

// One run: how many frames to step, then the alpha, enabled state and direction expected
// afterwards.
struct EndCase {
    const char* name;
    Style style;
    int frames;
    float alpha;
    bool enabled;
    bool forward;
};

class TweenEnds : public TweenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TweenEnds, StyleDecidesWhatHappensAtTheEnd) {
    const EndCase& c = GetParam();
    ui::TweenAlpha* t = fade(c.style);
    EXPECT_FLOAT_EQ(widget->alpha(), 0); // restarted when enabled: the start value at once
    frames(c.frames);
    EXPECT_NEAR(widget->alpha(), c.alpha, 1e-3);
    EXPECT_EQ(t->enabled(), c.enabled);
    EXPECT_EQ(t->playsForward(), c.forward);
}

// 75 frames are 1.25 s. Once holds at 1 and switches itself off, Loop wraps to 0.25, and PingPong
// is a quarter of the way back, at 0.75. 135 frames are 2.25 s: up, down, and a quarter up again,
// hence forward.
INSTANTIATE_TEST_SUITE_P(
    Styles, TweenEnds,
    ::testing::Values(EndCase{"OnceStopsAtTheEnd", Style::Once, 75, 1, false, true},
                      EndCase{"OnceHalfway", Style::Once, 30, 0.5f, true, true},
                      EndCase{"LoopStartsOver", Style::Loop, 75, 0.25f, true, true},
                      EndCase{"PingPongComesBack", Style::PingPong, 75, 0.75f, true, false},
                      EndCase{"PingPongGoesAgain", Style::PingPong, 135, 0.25f, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, OnceTweenerRunsItsFinishedEventOnce) {
    ui::TweenAlpha* t = fade(Style::Once);
    auto* log = e().createObject("Log")->addComponent<FinishLog>();
    t->onFinished.push_back({log, "onTweenFinished"});
    // Twice the duration, so an event repeated after the end would push the count above 1.
    frames(120);
    EXPECT_EQ(log->finished, 1);
}

TEST_F(TweenTest, EnablingRestartsFromTheBeginning) {
    ui::TweenAlpha* t = fade(Style::Once);
    frames(30);
    // Disabling leaves the value where it stood; enabling starts over instead of resuming. After
    // 15 more frames alpha is therefore 0.25, not 0.75.
    t->setEnabled(false);
    EXPECT_NEAR(widget->alpha(), 0.5f, 1e-3);
    t->setEnabled(true);
    EXPECT_FLOAT_EQ(widget->alpha(), 0);
    frames(15);
    EXPECT_NEAR(widget->alpha(), 0.25f, 1e-3);
}

TEST_F(TweenTest, DelayHoldsTheStartValue) {
    fade(Style::Once, 0.5f);
    // The delay of 0.5 s takes these 30 frames, and the tween's own time starts after it: the next
    // 30 bring it to 0.5, not to the end.
    frames(30);
    EXPECT_NEAR(widget->alpha(), 0, 1e-3);
    frames(30);
    EXPECT_NEAR(widget->alpha(), 0.5f, 1e-3);
}

TEST_F(TweenTest, TimeScaleStopsOnlyTweenersThatHeedIt) {
    fade(Style::Once);
    // Saved because the next fade() replaces the remembered widget. This first tween keeps its
    // default and runs on while the time scale is 0.
    ui::Widget* realWidget = widget;
    ui::TweenAlpha* scaled = fade(Style::Once);
    scaled->ignoreTimeScale = false;
    eng::Time::setTimeScale(0);
    frames(30);
    EXPECT_NEAR(realWidget->alpha(), 0.5f, 1e-3);
    EXPECT_FLOAT_EQ(widget->alpha(), 0);
    // Paused at its start is not its end: it goes on once time runs again.
    EXPECT_TRUE(scaled->enabled());
    eng::Time::setTimeScale(1);
    frames(30);
    EXPECT_NEAR(widget->alpha(), 0.5f, 1e-3);
}

TEST_F(TweenTest, ResetToBeginningThenPlayForwardRestarts) {
    ui::TweenAlpha* t = fade(Style::Once);
    frames(120);
    // The run has ended by now. Resetting writes the start value at once, before playForward sets
    // the tween going again.
    t->resetToBeginning();
    EXPECT_FLOAT_EQ(widget->alpha(), 0);
    t->playForward();
    frames(30);
    EXPECT_NEAR(widget->alpha(), 0.5f, 1e-3);
}

TEST_F(TweenTest, PlayTweenRestartsOnlyItsGroupInTheGivenDirection) {
    auto [trigger, scale, move] = build([&] {
        ui::Widget* target = ui::Builder::widget(top(), "Heroine", {0, 0}, {10, 10});
        auto* s = target->object().addComponent<ui::TweenScale>();
        s->from = {1, 1, 1};
        s->to = {2, 2, 2};
        s->tweenGroup = 2;
        // Both tweens start disabled, so only the trigger can set them going. One sits on the
        // target and the other on its child, which play reaches through includeChildren.
        s->setEnabled(false);
        eng::Object* child = e().createObject("Face", &target->object());
        auto* m = child->addComponent<ui::TweenPosition>();
        m->to = {100, 0, 0};
        m->tweenGroup = 1;
        m->setEnabled(false);
        auto* p = e().createObject("Trigger", top())->addComponent<ui::PlayTween>();
        p->tweenTarget = &target->object();
        p->includeChildren = true;
        return std::tuple{p, s, m};
    });
    frames(1);
    trigger->tweenGroup = 2;
    // Playing backwards starts from the "to" value, so the scale jumps to 2 at once and is down to
    // 1.5 after half a second. The child's tween is in group 1 and stays off.
    trigger->play(false);
    EXPECT_EQ(scale->transform().localScale(), eng::Vec3(2, 2, 2));
    frames(30);
    EXPECT_NEAR(scale->transform().localScale().x, 1.5f, 1e-3);
    EXPECT_FALSE(move->enabled());

    trigger->tweenGroup = 1;
    trigger->play(true);
    // One frame more than the 60 of a full second, so that rounding in the summed frame times
    // cannot leave the tween just short of its end.
    frames(61);
    EXPECT_NEAR(move->transform().localPosition().x, 100, 1e-3);
    EXPECT_FALSE(move->enabled());
}

} // namespace
} // namespace quiz::test
