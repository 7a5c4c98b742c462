// Toggles: radio groups, change notification (clicks and code alike), and the click order.
#include "engine/ui/Toggle.h"

#include "tests/ui/UiTest.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Writes "name=value" for every change it hears of.
class ChangeLog : public eng::Component {
    ENG_COMPONENT(ChangeLog, eng::Component)
public:
    std::vector<std::string> seen;
    std::vector<ui::Toggle*> watched;
    static void bindMethods(eng::ClassInfo& c) { c.bind("onToggleChanged", &ChangeLog::onToggleChanged); }
    void onToggleChanged() {
        std::string line;
        for (ui::Toggle* t : watched) line += t->object().name() + "=" + (t->value() ? "1 " : "0 ");
        seen.push_back(line);
    }
};

class ToggleTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        build([&] {
            log = e().createObject("Log")->addComponent<ChangeLog>();
            for (const char* name : {"ZH", "EN", "JP"}) {
                ui::Toggle* t = ui::Builder::toggle(
                    top(), name, {0, 200.0f * static_cast<float>(toggles.size())}, {100, 100}, 1);
                t->onChange.push_back({log, "onToggleChanged"});
                toggles.push_back(t);
            }
            log->watched = toggles;
            return 0;
        });
        frames(1);
    }
    ChangeLog* log = nullptr;
    std::vector<ui::Toggle*> toggles;
};

TEST_F(ToggleTest, GroupKeepsOneOnAndNotifiesEveryChange) {
    toggles[0]->setValue(true); // from code: notified too
    pointer->tap(toggles[1]->object());
    pointer->tap(toggles[1]->object()); // the one that is on: stays on
    EXPECT_TRUE(toggles[1]->value());
    EXPECT_FALSE(toggles[0]->value());
    EXPECT_EQ(log->seen, (std::vector<std::string>{"ZH=1 EN=0 JP=0 ", "ZH=0 EN=0 JP=0 ", "ZH=0 EN=1 JP=0 "}));
    EXPECT_EQ(toggles[1]->activeSprite->alpha(), 1);
    EXPECT_EQ(toggles[0]->activeSprite->alpha(), 0);
}

TEST_F(ToggleTest, SettingTheSameValueIsNoChange) {
    toggles[2]->setValue(false);
    EXPECT_TRUE(log->seen.empty());
}

TEST_F(ToggleTest, ClickListenerRunsAfterTheValueFlipped) {
    ui::Toggle* t = build([&] { return ui::Builder::toggle(top(), "Booster", {300, 0}, {100, 100}, 0); });
    std::vector<bool> seen;
    // Added before the toggle's own click handling would run, had it no priority.
    ui::ClickListener::get(t->object()).setOnClick([&](eng::Object*) { seen.push_back(t->value()); });
    frames(1);
    pointer->tap(t->object());
    pointer->tap(t->object()); // group 0: a click switches it off again
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, OptionCanBeNoneLetsTheLastOneGoOff) {
    for (ui::Toggle* t : toggles) t->optionCanBeNone = true;
    toggles[0]->setValue(true);
    pointer->tap(toggles[0]->object());
    EXPECT_FALSE(toggles[0]->value());
}

} // namespace
} // namespace quiz::test
