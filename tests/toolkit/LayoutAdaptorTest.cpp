// The widget layout adaptors: fitting the UI root to the screen, the UI-event trigger, a widget on a
// box collider, and an object scaled with a widget.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Builder.h"
#include "engine/ui/TweenAlpha.h"
#include "tests/support/EngineFixture.h"
#include "toolkit/AnchorWithWidget.h"
#include "toolkit/WidgetAnchorCollider.h"
#include "toolkit/WidgetRootAdjust.h"
#include "toolkit/WidgetTrigger.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using Fill = WidgetRootAdjust::FillType;

// Checks components that tie UI widgets to the screen, to colliders and to other objects, each in
// a small scene built in code. RootFit is one row of a parameter table: a fill rule, a screen size
// and the manual height the UI root must end up with. The root's fit is read as soon as the batch
// that creates the component ends, while the followers are read after a frame, since they copy
// size or position during it. The trigger is driven by direct calls and by a message.
struct RootFit {
    Fill fill;
    int screenWidth, screenHeight;
    int manualHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RootFit. Without it a failing case would be printed as raw bytes.
void PrintTo(const RootFit& c, std::ostream* os) {
    *os << "fill " << static_cast<int>(c.fill) << " on " << c.screenWidth << "x" << c.screenHeight;
}

// Adds the parameter to the ordinary engine fixture, so each row of the table runs in a scene of
// its own.
class WidgetRootAdjustTest : public EngineFixture, public ::testing::WithParamInterface<RootFit> {};

// A 720 x 1280 design (aspect 0.5625) on a tall phone (0.5) and on a tablet (0.75).
TEST_P(WidgetRootAdjustTest, FitsTheDesignToTheScreenWhenItWakes) {
    const RootFit c = GetParam();
    // The screen size has to be in place before the component wakes, because it is measured then.
    e().platform().screenWidth = c.screenWidth;
    e().platform().screenHeight = c.screenHeight;
    // The component's fields are filled in between addComponent and endBatch. The height is
    // checked right after the batch with no frame in between, so the fit must already have used
    // these values.
    e().beginBatch();
    ui::UIRoot* root = ui::Builder::root(e());
    auto* adjust = e().createObject("Adjust")->addComponent<WidgetRootAdjust>();
    adjust->widgetRoot = root;
    adjust->targetResolution = {720, 1280};
    adjust->fillType = c.fill;
    e().endBatch();
    EXPECT_EQ(root->manualHeight(), c.manualHeight);
}

// Fitting the width gives 720 * screen height / screen width: 1440 on 1080 x 2160 and 960 on 1536
// x 2048. Fitting the height keeps 1280. The two conditional rules compare the screen's aspect
// with the design's 0.5625: at 0.75 the named rule applies, at 0.5 the opposite one does.
INSTANTIATE_TEST_SUITE_P(Screens, WidgetRootAdjustTest,
                         ::testing::Values(RootFit{Fill::FillWidth, 1080, 2160, 1440},
                                           RootFit{Fill::FillWidth, 1536, 2048, 960},
                                           RootFit{Fill::FillWidth, 720, 1280, 1280},
                                           RootFit{Fill::FillHeight, 1080, 2160, 1280},
                                           RootFit{Fill::FillHeight, 1536, 2048, 1280},
                                           RootFit{Fill::FillWidthWhenLargerThanAspect, 1080, 2160, 1280},
                                           RootFit{Fill::FillWidthWhenLargerThanAspect, 1536, 2048, 960},
                                           RootFit{Fill::FillHeightWhenLargerThanAspect, 1080, 2160, 1440},
                                           RootFit{Fill::FillHeightWhenLargerThanAspect, 1536, 2048, 1280}));

TEST(WidgetRootAdjustRule, RoundsToTheNearestAndSurvivesDegenerateSizes) {
    EXPECT_EQ(WidgetRootAdjust::manualHeightFor({720, 1280}, Fill::FillWidth, 1000, 1779), 1281); // 1280.88
    // A design height used as it stands loses its fraction, 1280.9 giving 1280, whereas the height
    // computed from the width in the line above is rounded.
    EXPECT_EQ(WidgetRootAdjust::manualHeightFor({720, 1280.9f}, Fill::FillHeight, 1000, 1777), 1280);
    // No screen to measure, or no design height: the design height, never a division by zero.
    EXPECT_EQ(WidgetRootAdjust::manualHeightFor({720, 1280}, Fill::FillWidth, 1080, 0), 1280);
    // A zero width would be the divisor in 720 * 1920 / 0.
    EXPECT_EQ(WidgetRootAdjust::manualHeightFor({720, 1280}, Fill::FillWidth, 0, 1920), 1280);
    // With a design height of 0 the design has no aspect to compare with. The 1280 expected here
    // equals the width fit, 720 * 1920 / 1080.
    EXPECT_EQ(WidgetRootAdjust::manualHeightFor({720, 0}, Fill::FillWidthWhenLargerThanAspect, 1080, 1920),
              1280);
}

class LayoutAdaptorTest : public EngineFixture {};

TEST_F(LayoutAdaptorTest, WithoutARootSetItFitsTheRootOnItsOwnObject) {
    e().platform().screenWidth = 1080;
    e().platform().screenHeight = 2160;
    e().beginBatch();
    ui::UIRoot* root = ui::Builder::root(e());
    // widgetRoot stays unset, so the component has to find the root on its own object. The design
    // resolution is left at its default, whose width must be 720 for 720 * 2160 / 1080 to give
    // 1440.
    root->object().addComponent<WidgetRootAdjust>()->fillType = Fill::FillWidth;
    e().endBatch();
    EXPECT_EQ(root->manualHeight(), 1440);
}

// The scale on each axis is the widget's size divided by originRange: 200 / 100 = 2 and 50 / 100 =
// 0.5. An axis with range 0 gets scale 0 in place of a division by zero.
TEST_F(LayoutAdaptorTest, AnchorWithWidgetScalesWithTheWidgetAndZeroRangeGivesZero) {
    struct Case {
        eng::Vec2 originRange;
        eng::Vec3 scale;
    };
    ui::UIRoot* root = ui::Builder::root(e());
    ui::Widget* widget = ui::Builder::widget(&root->object(), "Frame", {0, 0}, {200, 50});
    for (const Case c :
         {Case{{100, 100}, {2, 0.5f, 3}}, Case{{0, 100}, {0, 0.5f, 3}}, Case{{400, 0}, {0.5f, 0, 3}}}) {
        eng::Object* o = e().createObject("Follower");
        // The z scale of 3 is a marker: the adaptor sets x and y and has to leave z alone.
        o->transform().setLocalScale({1, 1, 3});
        auto* anchor = o->addComponent<AnchorWithWidget>();
        anchor->originRange = c.originRange;
        anchor->targetWidget = widget;
        frame();
        EXPECT_EQ(o->transform().localScale(), c.scale) << c.originRange.x << "," << c.originRange.y;
    }
    widget->setDimensions(300, 100);
    auto followers = e().findAll<AnchorWithWidget>();
    frame();
    // The first follower has the range (100, 100), so the resized widget gives 300 / 100 = 3 and
    // 100 / 100 = 1. This relies on findAll returning the followers in the order they were
    // created.
    EXPECT_EQ(followers.front()->transform().localScale(), eng::Vec3(3, 1, 3));
}

TEST_F(LayoutAdaptorTest, AWidgetFollowsItsBoxColliderAfterTheUpdates) {
    ui::UIRoot* root = ui::Builder::root(e());
    ui::Widget* widget = ui::Builder::widget(&root->object(), "Follow", {0, 0}, {10, 10});
    eng::Object* body = e().createObject("Body");
    body->transform().setPosition({100, 50, 7});
    body->transform().setLocalScale({2, 3, 1});
    auto* box = body->addComponent<eng::BoxCollider>();
    box->center = {10, 20, 0};
    box->size = {30.7f, 40.2f, 1};
    auto* anchor = e().createObject("Anchor")->addComponent<WidgetAnchorCollider>();
    anchor->targetWidget = widget;
    anchor->anchorCollider = box;
    frame();
    const eng::Vec3 at = widget->transform().position();
    // The collider's centre is scaled before it is added to the body's position: 100 + 10 * 2 =
    // 120 and 50 + 20 * 3 = 110, with z staying 7.
    EXPECT_NEAR(glm::distance(at, eng::Vec3(120, 110, 7)), 0, 1e-3);
    // The size is cut to whole pixels, 30.7 to 30 and 40.2 to 40, and does not include the body's
    // scale of 2 and 3.
    EXPECT_EQ(widget->width(), 30);
    EXPECT_EQ(widget->height(), 40);

    anchor->anchorCollider = nullptr; // half set: nothing moves
    widget->setDimensions(5, 5);
    frame();
    // The widget would be back at width 30 if the adaptor had still used the box.
    EXPECT_EQ(widget->width(), 5);
}

TEST_F(LayoutAdaptorTest, TheTriggerShowsHidesAndSwitchesTweenersWhenItsEventFires) {
    eng::Object* target = e().createObject("Target");
    auto* tweener = target->addComponent<ui::TweenAlpha>();
    tweener->duration = 1;
    auto* trigger = e().createObject("Trigger")->addComponent<WidgetTrigger>();
    trigger->target = target;
    // The tweener must be off before the trigger is tried, otherwise TweenerEnable would have
    // nothing to change.
    frames(90); // the tweener has run to its end and switched itself off
    ASSERT_FALSE(tweener->enabled());

    using A = WidgetTrigger::Action;
    trigger->action = A::TweenerEnable;
    // The method is looked up by its name as a string here, so renaming TriggerAction breaks this
    // path without a compile error.
    trigger->object().sendMessage("TriggerAction"); // as a UI event bound in the scene calls it
    EXPECT_TRUE(tweener->enabled());
    EXPECT_EQ(tweener->factor(), 0) << "enabling restarts the tween";
    trigger->action = A::TweenerDisable;
    trigger->TriggerAction();
    EXPECT_FALSE(tweener->enabled());
    trigger->action = A::ObjectInactive;
    trigger->TriggerAction();
    EXPECT_FALSE(target->activeSelf());
    trigger->action = A::ObjectActive;
    trigger->TriggerAction();
    EXPECT_TRUE(target->activeSelf());

    trigger->target = nullptr;
    trigger->action = A::ObjectInactive;
    trigger->TriggerAction(); // no target: nothing
}

} // namespace
} // namespace quiz::test
