// Presses reach the colliders the engine lists as active, tested against their cached world boxes:
// a change made just before the frame that handles the press (the same frame) must already count.
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "tests/ui/UiTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace quiz::test {
namespace {

// "Below" (large, depth 0) and "Top" (depth 5, inside Group inside Holder) both over the screen's
// centre, in one panel.
struct Stack {
    eng::Object* panel;
    eng::Object* holder;
    eng::Object* group;
    ui::Button* below;
    ui::Button* top;
};

// What a case may use to change the screen.
struct Ctx {
    eng::Engine& engine;
    std::vector<std::string>& events;
    std::function<ui::Button*(eng::Object*, std::string)> twin; // a button of Top's size and rank
};

struct HitCase {
    const char* name;
    std::function<void(Ctx&, Stack&)> change;
    const char* firstTap;  // the object the first tap clicks, or "" for none
    const char* secondTap; // and the next one
};

class HitListTest : public UiTest, public ::testing::WithParamInterface<HitCase> {};

const eng::Vec2 kCentre{360, 640};

TEST_P(HitListTest, TapClicksWhatTheTreeShowsNow) {
    const HitCase& c = GetParam();
    Stack s = build([&] {
        ui::Panel* p = ui::Builder::panel(top(), "Panel", 0);
        eng::Object* holder = e().createObject("Holder", &p->object());
        eng::Object* group = e().createObject("Group", holder);
        ui::Button* below = button(&p->object(), "Below", {0, 0}, {400, 400}, 0);
        ui::Button* topButton = button(group, "Top", {0, 0}, {200, 100}, 5);
        return Stack{&p->object(), holder, group, below, topButton};
    });
    frames(1);
    const auto clicked = [&] {
        std::string who;
        for (const std::string& ev : events)
            if (ev.ends_with(":click")) who += (who.empty() ? "" : ",") + ev.substr(0, ev.size() - 6);
        events.clear();
        return who;
    };
    pointer->tap(kCentre); // every cache filled before the change
    ASSERT_EQ(clicked(), "Top");

    Ctx ctx{*engine, events, [&](eng::Object* parent, std::string name) {
                return build([&] { return button(parent, std::move(name), {0, 0}, {200, 100}, 5); });
            }};
    c.change(ctx, s);
    for (const char* want : {c.firstTap, c.secondTap}) {
        pointer->tap(kCentre);
        EXPECT_EQ(clicked(), want) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HitListTest,
    ::testing::Values(
        HitCase{"GrandParentDeactivated", [](Ctx&, Stack& s) { s.holder->setActive(false); }, "Below",
                "Below"},
        HitCase{"GrandParentDeactivatedAndReactivated",
                [](Ctx&, Stack& s) {
                    s.holder->setActive(false);
                    s.holder->setActive(true);
                },
                "Top", "Top"},
        HitCase{"ColliderDisabled",
                [](Ctx&, Stack& s) { s.top->object().getComponent<eng::Collider>()->setEnabled(false); },
                "Below", "Below"},
        // Destroyed at the end of the press frame: the press still lands on it, so that tap clicks
        // nothing; the next reaches what lay beneath.
        HitCase{"ColliderDestroyed",
                [](Ctx& t, Stack& s) { t.engine.destroy(s.top->object().getComponent<eng::Collider>()); }, "",
                "Below"},
        HitCase{"ObjectDestroyed", [](Ctx& t, Stack& s) { t.engine.destroy(&s.top->object()); }, "", "Below"},
        HitCase{"ColliderMovedAway",
                [](Ctx&, Stack& s) {
                    s.top->object().transform().setLocalPosition({0, 300, 0});
                },
                "Below", "Below"},
        HitCase{"GrandParentMovedAway",
                [](Ctx&, Stack& s) {
                    s.holder->transform().setLocalPosition({-300, 0, 0});
                },
                "Below", "Below"},
        HitCase{"GrandParentScaledToNothing",
                [](Ctx&, Stack& s) {
                    s.holder->transform().setLocalScale({0, 0, 1});
                },
                "Below", "Below"},
        HitCase{"MadeByInstantiateAndPressedInItsFirstFrame",
                [](Ctx& t, Stack& s) {
                    eng::Object* copy = t.engine.instantiate(&s.top->object(), s.panel);
                    copy->setName("Copy"); // same rank, later in the tree: on top
                    copy->getComponent<EventRecorder>()->events = &t.events;
                },
                "Copy", "Copy"},
        // Equal rank: the one later in the tree wins, whatever the order they were made in.
        HitCase{"EqualRankMadeLaterButEarlierInTheTree",
                [](Ctx& t, Stack& s) {
                    t.twin(s.panel, "Twin");
                    eng::Object* front = t.engine.createObject("Front", s.panel);
                    s.group->setParent(front);
                },
                "Top", "Top"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quiz::test
