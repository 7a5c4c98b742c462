// The UI camera's event dispatch: which collider a press reaches, when a press becomes a click, and
// what blocks it; on the mouse path and on the touch path.
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UICamera.h"
#include "tests/ui/UiTest.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::PlatformKind;

// One overlap to resolve: the panel and widget depths of buttons A and B, and which should win.
// The name becomes the test's suffix.
struct OverlapCase {
    const char* name;
    int panelA, widgetA, panelB, widgetB;
    const char* winner;
};

class TopmostHit : public UiTest, public ::testing::WithParamInterface<OverlapCase> {};

// A is built before B, so B comes later in the tree, which the equal-rank case relies on. Both
// buttons have click listeners, so a click delivered to the wrong one, or to both, shows up.
TEST_P(TopmostHit, TopmostOfTwoOverlappingButtonsGetsTheClick) {
    const OverlapCase& c = GetParam();
    auto [a, b] = build([&] {
        ui::Panel* pa = ui::Builder::panel(top(), "PanelA", c.panelA);
        ui::Panel* pb = ui::Builder::panel(top(), "PanelB", c.panelB);
        return std::pair{button(&pa->object(), "A", {0, 0}, {200, 100}, c.widgetA),
                         button(&pb->object(), "B", {50, 20}, {200, 100}, c.widgetB)};
    });
    countClicks(a->object());
    countClicks(b->object());
    frames(1);
    // The default screen is 720 x 1280 at 1280 layout units, so one unit is one pixel and this is
    // layout point (25, 10). A spans x -100..100 and y -50..50; B spans x -50..150 and y -30..70.
    pointer->tap(eng::Vec2(360 + 25, 640 + 10)); // inside both
    const bool aWins = std::string(c.winner) == "A";
    EXPECT_EQ(clicksOn(a->object()), aWins ? 1 : 0);
    EXPECT_EQ(clicksOn(b->object()), aWins ? 0 : 1);
}

// Panel depth is compared first: panel 1 with widget 0 beats panel 0 with widget 9. Widget depth
// decides only within equal panels, and tree order only when both are equal.
INSTANTIATE_TEST_SUITE_P(Order, TopmostHit,
                         ::testing::Values(OverlapCase{"HigherWidgetDepth", 0, 5, 0, 2, "A"},
                                           OverlapCase{"PanelDepthBeforeWidgetDepth", 1, 0, 0, 9, "A"},
                                           OverlapCase{"HigherPanelLater", 0, 9, 2, 0, "B"},
                                           OverlapCase{"EqualRankLaterInTreeIsOnTop", 0, 3, 0, 3, "B"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same behaviour must hold whether input arrives as touches or as the mouse.
class UiPath : public UiTest, public ::testing::WithParamInterface<PlatformKind> {
protected:
    // Replaces the fixture's default start, so each test runs once per platform; the screen keeps
    // its default size.
    void SetUp() override { start({GetParam()}); }
};

// The recorder sees the press at once but no click until the release. Release and click are both
// expected straight after the release call, in that order, without the test stepping a frame in
// between.
TEST_P(UiPath, PressAndReleaseOnOneObjectClickInTheReleaseFrame) {
    ui::Button* b = build([&] { return button(top(), "Btn", {0, 0}); });
    countClicks(b->object());
    frames(1);
    pointer->press(b->object());
    EXPECT_EQ(events, (std::vector<std::string>{"Btn:press"}));
    pointer->release();
    EXPECT_EQ(events, (std::vector<std::string>{"Btn:press", "Btn:release", "Btn:click"}));
    EXPECT_EQ(clicksOn(b->object()), 1);
}

// The buttons are 100 high and 300 apart, so they don't overlap: A ends at y 50 and B starts at
// 250. A click needs press and release on the same object, so neither listener may fire; the
// shared list covers both.
TEST_P(UiPath, ReleasingOverAnotherObjectIsNoClick) {
    auto [a, b] = build([&] { return std::pair{button(top(), "A", {0, 0}), button(top(), "B", {0, 300})}; });
    countClicks(a->object());
    countClicks(b->object());
    frames(1);
    pointer->press(a->object());
    // A slow move that stays under the drag threshold the whole way would still be a drag here.
    pointer->dragTo(UiPointer::screenPointOf(b->object()));
    pointer->release();
    EXPECT_TRUE(clicks.empty());
}

// The pointer ends where it was pressed, so what costs the click is the distance it moved on the
// way, not the place of release. Once a drag has started, coming back doesn't restore the click.
TEST_P(UiPath, DragPastTheThresholdCancelsTheClickAndGoesToDragHandlers) {
    ui::Button* b = build([&] { return button(top(), "Btn", {0, 0}); });
    countClicks(b->object());
    frames(1);
    pointer->press(b->object());
    pointer->dragBy({0, 30}, 3);
    pointer->dragBy({0, -30}, 3); // back over the button
    pointer->release();
    EXPECT_EQ(clicksOn(b->object()), 0);
    // The full order matters to handlers: the object still gets its release, and the drag end
    // follows it.
    EXPECT_EQ(events, (std::vector<std::string>{"Btn:press", "Btn:dragstart", "Btn:release", "Btn:dragend"}));
}

TEST_P(UiPath, JitterBelowTheThresholdStillClicks) {
    ui::Button* b = build([&] { return button(top(), "Btn", {0, 0}); });
    countClicks(b->object());
    frames(1);
    pointer->press(b->object());
    // About 2.2 pixels of movement, the kind of wobble a finger makes during a tap.
    pointer->dragBy({2, 1}, 1);
    pointer->release();
    EXPECT_EQ(clicksOn(b->object()), 1);
}

TEST_P(UiPath, TapHelperClicksUnderAnOffsetScaledPanelAndAScaledRoot) {
    // 1600 layout units on a 1280-pixel screen: one unit is 0.8 pixels.
    start({GetParam(), 720, 1280, 1600});
    // SetUp has already started a default engine, and the second start replaced engine, root and
    // pointer. Anything built before that point would belong to the old engine, so the tree is
    // built only now.
    ui::Button* b = build([&] {
        ui::Panel* p = ui::Builder::panel(top(), "Panel", 0);
        p->transform().setLocalPosition({150, -200, 0});
        p->transform().setLocalScale({0.5f, 0.5f, 1});
        return button(&p->object(), "Btn", {100, 50}, {80, 40});
    });
    countClicks(b->object());
    frames(1);
    // The button's centre: panel (150, -200) + 0.5 x (100, 50) = (200, -175) units from the centre.
    const eng::Vec2 at = UiPointer::screenPointOf(b->object());
    // In pixels that is (520, 500): 360 + 160 across, and 640 - 140 because the y offset is
    // negative.
    EXPECT_NEAR(at.x, 360 + 200 * 0.8f, 1e-3);
    EXPECT_NEAR(at.y, 640 - 175 * 0.8f, 1e-3);
    pointer->tap(b->object());
    EXPECT_EQ(clicksOn(b->object()), 1);
    // Its edge: the button is 80 x 40 units at half scale, so 16 pixels wide.
    pointer->tap(at + eng::Vec2(17, 0));
    // 80 units x 0.5 x 0.8 is 32 pixels across, so the edge lies 16 from the centre. A tap at 17
    // just misses and the count stays at 1, which shows that the hit area is scaled along with the
    // button.
    EXPECT_EQ(clicksOn(b->object()), 1);
}

INSTANTIATE_TEST_SUITE_P(Paths, UiPath, ::testing::Values(PlatformKind::Other, PlatformKind::Android),
                         [](const auto& info) {
                             // The parameter picks the input path, so a failure's name tells which
                             // one broke.
                             return info.param == PlatformKind::Android ? "Touch" : "Mouse";
                         });

// The region is centred on the panel and reaches 200 units each way. The outside button covers y
// 250..350, wholly beyond it. The second tap shows that the panel still lets presses through
// inside the region.
TEST_F(UiTest, ButtonOutsideItsPanelsClipRegionGetsNoClick) {
    auto [inside, outside] = build([&] {
        ui::Panel* p = ui::Builder::panel(top(), "Clip", 0);
        p->setClipping(ui::Panel::Clipping::SoftClip);
        p->setBaseClipRegion({0, 0, 400, 400});
        return std::pair{button(&p->object(), "Inside", {0, 0}), button(&p->object(), "Outside", {0, 300})};
    });
    countClicks(inside->object());
    countClicks(outside->object());
    frames(1);
    pointer->tap(outside->object());
    pointer->tap(inside->object());
    EXPECT_EQ(clicksOn(outside->object()), 0);
    EXPECT_EQ(clicksOn(inside->object()), 1);
}

// The lower button is larger and lies under the whole of the upper one. If disabling took the
// upper button out of the hit test, the press would fall through and Below would record it.
TEST_F(UiTest, DisabledButtonReceivesNothingAndStillCoversWhatIsBelow) {
    auto [below, b] = build([&] {
        return std::pair{button(top(), "Below", {0, 0}, {400, 400}, 0),
                         button(top(), "Btn", {0, 0}, {200, 100}, 5)};
    });
    countClicks(below->object());
    countClicks(b->object());
    b->setEnabled(false);
    frames(1);
    pointer->tap(b->object());
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(events.empty());

    // Enabling takes effect for the next tap; the test steps no frame of its own first.
    b->setEnabled(true);
    pointer->tap(b->object());
    EXPECT_EQ(clicksOn(b->object()), 1);
}

// The blocker is a bare widget with a collider and no handler. Being the topmost hit is enough to
// use up the press: the button beneath doesn't even see a press event.
TEST_F(UiTest, FullScreenBlockerSwallowsPresses) {
    auto [b, blocker] = build([&] {
        ui::Button* btn = button(top(), "Btn", {0, 0});
        ui::Widget* w = ui::Builder::widget(top(), "Blocker", {0, 0}, {720, 1280}, 1000);
        ui::Builder::collider(*w);
        return std::pair{btn, w};
    });
    countClicks(b->object());
    frames(1);
    pointer->tap(b->object());
    EXPECT_TRUE(events.empty());

    // Deactivating the object takes its collider out of the hit test, so the same tap now gets
    // through.
    blocker->object().setActive(false);
    pointer->tap(b->object());
    EXPECT_EQ(clicksOn(b->object()), 1);
}

// Stands in for a game component that handles clicks. It can be wired by member pointer or by
// bound name, and it keeps each object it is handed, so tests can check both the argument and the
// number of calls.
struct ClickTarget : eng::Component {
    ENG_COMPONENT(ClickTarget, eng::Component)
public:
    std::vector<eng::Object*> seen;
    // Scene-wired events find the method by this string, so it must match the name used in the
    // button's event entry.
    static void bindMethods(eng::ClassInfo& c) { c.bind("onClicked", &ClickTarget::onClicked); }
    void onClicked(eng::Object* o) { seen.push_back(o); }
};

// A listener holds one click handler, and setting another drops the first. Each list ends with
// exactly one entry: the first tap went to the owner and the second to the recorder.
TEST_F(UiTest, ClickListenerReceivesTheClickedObjectAndCanBeReplaced) {
    auto [b, owner] = build([&] {
        return std::pair{button(top(), "Btn", {0, 0}),
                         e().createObject("Owner")->addComponent<ClickTarget>()};
    });
    frames(1);
    ui::ClickListener::get(b->object()).setOnClick(owner, &ClickTarget::onClicked);
    pointer->tap(b->object());
    countClicks(b->object()); // replaces the owner's handler
    pointer->tap(b->object());
    EXPECT_EQ(owner->seen, (std::vector<eng::Object*>{&b->object()}));
    EXPECT_EQ(clicks, (std::vector<eng::Object*>{&b->object()}));
}

TEST_F(UiTest, HandlerBoundToADestroyedComponentIsDropped) {
    auto [b, owner] = build([&] {
        return std::pair{button(top(), "Btn", {0, 0}),
                         e().createObject("Owner")->addComponent<ClickTarget>()};
    });
    ui::ClickListener::get(b->object()).setOnClick(owner, &ClickTarget::onClicked);
    e().destroy(&owner->object());
    frames(1);
    pointer->tap(b->object()); // would touch freed memory if the handler kept a raw pointer
    // Only the dead handler is skipped. The button's own events still arrive in full.
    EXPECT_EQ(events, (std::vector<std::string>{"Btn:press", "Btn:release", "Btn:click"}));
}

TEST_F(UiTest, SceneWiredButtonEventCallsTheMethodWithItsArgument) {
    auto [b, owner] = build([&] {
        ui::Button* btn = button(top(), "Btn", {0, 0});
        auto* t = e().createObject("Owner")->addComponent<ClickTarget>();
        // Target, method name and argument, resolved by name through bindMethods. The argument is
        // whatever the entry stores; here it is the button's own object.
        btn->onClick.push_back({t, "onClicked", &btn->object()});
        return std::pair{btn, t};
    });
    frames(1);
    pointer->tap(b->object());
    EXPECT_EQ(owner->seen, (std::vector<eng::Object*>{&b->object()}));
}

TEST_F(UiTest, HigherUiCameraCoversALowerOne) {
    ui::Button* low = build([&] { return button(top(), "Low", {0, 0}); });
    ui::UIRoot* popupRoot = build([&] { return ui::Builder::root(e(), 1280, "Popup Root"); });
    // The camera's depth ranks whole roots, ahead of the panel and widget depths inside them; both
    // buttons here have widget depth 0.
    popupRoot->object().find("Camera")->getComponent<eng::Camera>()->depth = 5;
    ui::Button* high = build([&] { return button(&popupRoot->object(), "High", {0, 0}); });
    countClicks(low->object());
    countClicks(high->object());
    frames(1);
    // Aimed at the lower button, but both sit at the centre of the same screen, so the point hits
    // the popup's button as well.
    pointer->tap(low->object());
    EXPECT_EQ(clicksOn(high->object()), 1);
    EXPECT_EQ(clicksOn(low->object()), 0);
}

} // namespace
} // namespace quiz::test
