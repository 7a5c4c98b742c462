// The shared animations of the sub-menu base, on a test menu under a bare UI root: the staggered item
// columns as one table of checkpoints, and the background's drop from above the screen.
#include "menus/MenuBehaviour.h"

#include "engine/ui/Builder.h"
#include "tests/menus/TestSubMenu.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Samples the sub-menu base's animations after chosen stretches of simulated time. menu() builds a
// new UI root with a test menu that writes each callback into journal as text, such as "Menu:
// onNext(7)". The column test turns the items' positions into one letter each and compares them
// with a table, while the other two compare positions, angles and texts directly. The journal
// belongs to the fixture and outlives a menu, so a test that builds several must clear it in
// between.
class MenuBehaviourTest : public EngineFixture {
protected:
    TestSubMenu* menu(int rootHeight = 1280) {
        e().beginBatch();
        ui::UIRoot* root = ui::Builder::root(e(), rootHeight);
        TestSubMenu* m = TestSubMenu::build(root->object(), "Menu", journal, {720, 400});
        m->object().setActive(true);
        e().endBatch();
        frame();
        return m;
    }

    std::vector<std::string> journal;
};

// Where each item is at a checkpoint: W waiting at its start, M on its way, D arrived, S never touched.
struct Checkpoint {
    // Seconds from the start of the slide, not from the previous checkpoint, so a case lists them
    // in rising order.
    float at;
    const char* items;
    // Whether the callback has come by this time; once true, it stays true for the rest of the
    // case.
    bool called;
};

TEST_F(MenuBehaviourTest, ItemColumnsMoveTheLeadingActiveItemsInTurn) {
    // The two differ so that an untouched item at 40 cannot be mistaken for one that has arrived
    // at 100.
    constexpr float kOriginX = 100, kStartX = 40; // the items as laid out, before a slide in
    struct Case {
        const char* name;
        const char* actives; // + active, - inactive
        bool moveIn;
        bool reverse;
        int itemMax;
        float itemDelay;
        std::vector<Checkpoint> checkpoints;
    };
    // A slide takes about 0.2 s and item i starts at i times the delay. At 0.65 s with a delay of
    // 0.1 s, items 0 to 4 have arrived, 5 and 6 are moving, and 7 to 9 wait. The cap of 7 makes
    // those last three start together at 0.7 s; without it, they start at 0.7, 0.8 and 0.9 s.
    const Case cases[] = {
        {"the first item inactive: nothing moves, next at once",
         "-++",
         true,
         false,
         -1,
         0.1f,
         {{0, "SSS", true}}},
        {"active items after the first inactive one stay",
         "++-+",
         true,
         false,
         -1,
         0.1f,
         {{0.05f, "MWSS", false}, {0.5f, "DDSS", true}}},
        {"capped at 7: the eighth and later start together at 0.7 s",
         "++++++++++",
         true,
         false,
         7,
         0.1f,
         {{0.65f, "DDDDDMMWWW", false},
          {0.75f, "DDDDDDMMMM", false},
          {0.85f, "DDDDDDDMMM", false},
          {0.95f, "DDDDDDDDDD", true}}},
        {"no cap: each waits its own turn",
         "++++++++++",
         true,
         false,
         -1,
         0.1f,
         {{0.75f, "DDDDDDMMWW", false}, {1.15f, "DDDDDDDDDD", true}}},
        {"reverse: the last starts first and the callback follows it",
         "+++",
         true,
         true,
         -1,
         0.2f,
         {{0.1f, "WWM", false}, {0.3f, "WMD", true}, {0.7f, "DDD", true}}},
        {"out: by a screen's width to the left, in turn",
         "+++",
         false,
         false,
         -1,
         0.2f,
         {{0.1f, "MWW", false}, {0.5f, "DDM", false}, {0.7f, "DDD", true}}},
        {"out, reverse", "++", false, true, -1, 0.2f, {{0.1f, "WM", false}, {0.3f, "MD", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        TestSubMenu* m = menu();
        std::vector<eng::Object*> items;
        for (size_t i = 0; c.actives[i]; ++i) {
            eng::Object* item = &ui::Builder::widget(&m->object(), "Item" + std::to_string(i),
                                                     {kStartX, 100.0f * i}, {100, 50})
                                     ->object();
            item->setActive(c.actives[i] == '+');
            items.push_back(item);
        }
        // Moving in ends at the origin passed to the call, whatever the layout was; moving out
        // starts from the laid-out place.
        const float start = c.moveIn ? kOriginX - MenuBehaviour::SLIDE_DISTANCE : kStartX;
        const float end = c.moveIn ? kOriginX : kStartX - MenuBehaviour::SLIDE_DISTANCE;
        if (c.moveIn)
            m->itemMoveIn(items, kOriginX, c.itemDelay, c.itemMax, c.reverse, "onNext", 7);
        else
            m->itemMoveOut(items, c.itemDelay, c.itemMax, c.reverse, "onNext", 7);
        float elapsed = 0;
        for (const Checkpoint& point : c.checkpoints) {
            SCOPED_TRACE(point.at);
            // Runs only the difference: going from the checkpoint at 0.65 to the one at 0.75
            // advances 0.1 s.
            e().runFor(point.at - elapsed);
            elapsed = point.at;
            std::string seen;
            for (const eng::Object* item : items) {
                const float x = item->transform().localPosition().x;
                const auto at = [x](float v) { return std::abs(x - v) < 0.01f; };
                // The order of the tests matters. On the way out, kStartX is also the starting
                // place, so 'S' is tried only when moving in; an item between the known places
                // counts as 'M'.
                seen += c.moveIn && at(kStartX) ? 'S' : at(start) ? 'W' : at(end) ? 'D' : 'M';
            }
            EXPECT_EQ(seen, point.items);
            // The journal must hold exactly one call, so a second callback would fail a checkpoint
            // that expects it called.
            EXPECT_EQ(journal == std::vector<std::string>{"Menu: onNext(7)"}, point.called);
        }
        // The menu's parent is the UI root, so the menu and its items go with it before the next
        // case builds its own.
        e().destroy(m->object().parent());
        frame();
    }
}

TEST_F(MenuBehaviourTest, TheBackgroundDropsFromJustAboveTheScreenOfTheFirstRoot) {
    struct Case {
        int rootHeight;
        float startAbove; // H / 2 + h / 2, h = 400
    };
    // 1280 / 2 + 400 / 2 = 840, and 1440 / 2 + 400 / 2 = 920.
    for (const Case c : {Case{1280, 840}, Case{1440, 920}}) {
        SCOPED_TRACE(c.rootHeight);
        // The drop is measured from the first root, so each height needs a new engine in which its
        // root is the first.
        engine = std::make_unique<eng::Engine>(headlessConfig());
        journal.clear();
        TestSubMenu* m = menu(c.rootHeight);
        const eng::Vec3 origin{0, -50, 0};
        m->animateBGIn(m->background, origin, "onNext", 3);
        // Checked before any time runs: the call itself puts the background at -50 + 840 = 790 for
        // the first case.
        EXPECT_FLOAT_EQ(m->background->transform().localPosition().y, origin.y + c.startAbove);
        e().runFor(0.55f);
        EXPECT_TRUE(journal.empty());
        e().runFor(0.1f);
        EXPECT_EQ(m->background->transform().localPosition(), origin);
        EXPECT_EQ(journal, std::vector<std::string>{"Menu: onNext(3)"});
    }
}

// A title change: the gear turns away, the plate slides out, the text changes and the menu hears of it,
// then the plate slides back in and the gear turns home before the callback.
TEST_F(MenuBehaviourTest, ATitleChangeSlidesThePlateOutAndBackWithTheNewText) {
    TestSubMenu* m = menu();
    eng::Object* plate = &ui::Builder::widget(&m->object(), "TitleItem", {0, 500}, {400, 80})->object();
    eng::Object* gear = &ui::Builder::widget(plate, "Gear", {-180, 0}, {60, 60})->object();
    ui::Label* title = ui::Builder::label(plate, "Title", {0, 0}, {300, 60}, {1, 1, 1, 1}, "Stages");
    const eng::Vec3 origin{0, 500, 0};
    // Both callbacks share a name, but only the final one carries the argument 5, so the journal
    // tells the text change from the end.
    m->animateTitleItemOutIn(plate, origin, gear, title, "Boosters", "onNext", "onNext", 5);
    e().runFor(0.25f);
    // The angle reads as a positive turn, so -120 appears as 240.
    EXPECT_NEAR(gear->transform().localEulerAngles().z, 240, 0.5f) << "turned to -120";
    EXPECT_EQ(title->text(), "Stages");
    // At 0.75 s in total, the text has changed out of sight and the plate is returning.
    e().runFor(0.5f);
    EXPECT_EQ(title->text(), "Boosters");
    EXPECT_EQ(journal, std::vector<std::string>{"Menu: onNext()"});
    EXPECT_GT(plate->transform().localPosition().x, 0) << "on its way back in from the right";
    EXPECT_FALSE(gear->activeSelf()) << "hidden while the plate moves";
    // At 1.5 s in total, the plate and the gear are both home.
    e().runFor(0.75f);
    EXPECT_EQ(plate->transform().localPosition(), origin);
    EXPECT_TRUE(gear->activeSelf());
    EXPECT_NEAR(std::fmod(gear->transform().localEulerAngles().z + 360, 360), 0, 0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Menu: onNext()", "Menu: onNext(5)"}));
}

} // namespace
} // namespace quiz::test
