// Stage select through the real "GameMenu" scene, logged in over the scripted server, with the stage
// record of a canned "game_stage_get_all_record": the way in from the world's stage button, the two
// lists and their stagger, the states as one table, the booster page and the start of a stage.
#include "menus/MenuStage.h"

#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Builder.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "gameplay/GuidesInfo.h"
#include "menus/MenuWorld.h"
#include "menus/StructStageItem.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"

#include <algorithm>
#include <cmath>

namespace quiz::test {
namespace {

// Taken from the game's constant, so a record can fill a parent exactly whatever the count is. A
// stage's place in the record is parent * kStagesPerParent + child, both counted from 0.
constexpr int kStagesPerParent = GameSystem::CHILD_STAGE_COUNT;
// The shipped prices of the eight boosters, by booster id.
constexpr int kPrice[8] = {300, 300, 200, 200, 500, 500, 400, 800};

// The helpers go one level deeper at a time and depend on that order: loadWith, then open for the
// parent list, openChildList, and the page. openPage goes through the child list itself, so it
// starts from the parent list. Tests with a table call loadWith once per case, which loads the
// scene again and fetches the menu anew.
class MenuStageTest : public GameMenuFixture {
protected:
    // Logged in, in English, with the record's stars (one per stage played) answering the first query.
    void loadWith(const std::vector<int>& stars, const std::function<void(GameMenu&)>& fill = {}) {
        // Loading comes first because the menu is fetched from the hub it sets up. The record's
        // answer is scripted here, before any press, since the first tap on the stage button sends
        // the query.
        load(fill);
        sys().language(1);
        answerRecord(stars);
        // Like any fatal GoogleTest assertion in a helper, the check below returns from the helper
        // alone; the calling test carries on with its next line.
        stage = dynamic_cast<MenuStage*>(hub->menuStage.get());
        ASSERT_NE(stage, nullptr);
    }
    // Entries go out in stage order, so an entry's position is its stage's index. The stage after
    // the last entry is open but unplayed: three stars in the list give four child rows under the
    // first parent.
    void answerRecord(const std::vector<int>& stars) {
        eng::Json list = eng::Json::array();
        for (int star : stars) {
            eng::Json entry = eng::Json::object();
            entry.set("star", star);
            entry.set("score", 100);
            list.push_back(entry);
        }
        eng::Json payload = eng::Json::object();
        payload.set("stage_all_record", list);
        payload.set("magic_tree_uncollect_exp", 0);
        answer(Networking::ACTION_STAGE_RECORD, success(payload));
    }
    // The world's stage button, then the entrance until the parent list takes input.
    void open() {
        // Needs the hub on top, with the world's button free to be pressed.
        tapStageButton();
        ASSERT_TRUE(e().runUntil([&] { return stage->state() == MenuStage::STATE_PARENT_STAGE; }, 60 * 5));
    }
    void tapStageButton() { UiPointer(e()).tap(*hub->menuWorld->btnStageObj); }
    // Waits for the state and then a tenth of a second more, so that checks read the screen a
    // little after the change and not on the frame it happens.
    void settle(int state) {
        ASSERT_TRUE(e().runUntil([&] { return stage->state() == state; }, 60 * 5)) << "state " << state;
        runFor(0.1f);
    }
    // The press goes to the row's button at its place on screen, so the row has to be visible and
    // in reach. An index outside the list throws through at() instead of reading past the end.
    void tapRow(const std::vector<eng::Ref<StructStageItem>>& rows, int index) {
        UiPointer(e()).tap(*rows.at(static_cast<size_t>(index))->btnObj);
    }
    void openChildList(int parent) {
        tapRow(stage->parentRows(), parent);
        settle(MenuStage::STATE_CHILD_STAGE);
    }
    // Starts from the parent list. The sounds of the two row presses are dropped at the end, so a
    // later count holds just what was pressed on the page.
    void openPage(int parent, int child) {
        openChildList(parent);
        tapRow(stage->childRows(), child);
        settle(MenuStage::STATE_ITEM_PAGE);
        sounds->plays.clear();
    }
    ui::Toggle* toggle(int item) const {
        return stage->btnItemObjs.at(static_cast<size_t>(item))->getComponent<ui::Toggle>();
    }
    void tapToggle(int item) { UiPointer(e()).tap(*stage->btnItemObjs.at(static_cast<size_t>(item))); }
    // Collects ids in rising order, not in the order of the taps: tapping 2 and then 1 yields {1,
    // 2}. Expected lists must be written sorted.
    std::vector<int> togglesOn() const {
        std::vector<int> on;
        for (int i = 0; i < 8; ++i)
            if (toggle(i)->value()) on.push_back(i);
        return on;
    }
    std::string summary() const { return stage->itemSummaryLabel->text(); }
    // The first argument is the number of stages played, not of stars: starred(3) is three stages
    // with three stars each, which leaves a fourth one open.
    static std::vector<int> starred(int stages, int star = 3) {
        return std::vector<int>(static_cast<size_t>(stages), star);
    }
    // Height relative to the list's origin. Up is positive, so rows below the origin have negative
    // offsets.
    static float rowOffset(const StructStageItem& row, eng::Vec3 origin) {
        return row.transform().localPosition().y - origin.y;
    }

    // Borrowed from the hub, which holds the menu. Null until loadWith has run, and set again by
    // each further loadWith.
    MenuStage* stage = nullptr;
};

// ---- the way in ----

TEST_F(MenuStageTest, TheWorldsStageButtonQueriesAStaleRecordFirstAndOpensAFreshOneAtOnce) {
    loadWith(starred(3));
    open();
    EXPECT_EQ(gameActions(), std::vector<std::string>{Networking::ACTION_STAGE_RECORD});
    EXPECT_EQ(top(), "MenuStage");

    // Back on the parent list goes home. The short wait after the hub is on top is needed because
    // the menu's object is switched off a little later than the menu leaves the stack.
    UiPointer(e()).tap(*stage->btnBackObj);
    ASSERT_TRUE(e().runUntil([&] { return top() == "hub"; }, 60 * 5));
    runFor(0.2f);
    EXPECT_FALSE(stage->object().activeSelf());

    tapStageButton();
    frame();
    EXPECT_EQ(count(Networking::ACTION_STAGE_RECORD), 1u) << "a fresh record is not asked for again";
    EXPECT_EQ(top(), "MenuStage");
    EXPECT_TRUE(hub->isLocked());
    // Brackets the one-second lock: a frame plus 0.9 s is still short of it, and 0.15 s more takes
    // the total past 1.05 s.
    runFor(0.9f);
    EXPECT_TRUE(hub->isLocked());
    runFor(0.15f);
    EXPECT_FALSE(hub->isLocked()) << "the hub unlocks a second after the push";
}

TEST_F(MenuStageTest, FromTheWorldTheBackgroundDropsInAndFromTheResultsItStays) {
    for (const bool fromResult : {false, true}) {
        SCOPED_TRACE(fromResult ? "from the results" : "from the world");
        loadWith(starred(3));
        // Read before the menu opens, while the background is at its resting place; later heights
        // are compared with this one.
        const eng::Vec3 origin = stage->backgroundWidget->transform().localPosition();
        // The results path has no button in this scene, so the test makes the two calls itself.
        // The menu has to be told where it comes from before it is pushed, because that decides
        // whether the background drops in.
        if (fromResult) {
            stage->onComeFromAnotherMenu(nullptr);
            hub->Next(stage, false);
        } else {
            tapStageButton();
        }
        // Two frames let the push take effect and are too short for the drop to get far, so the
        // background is still more than 500 units up when it comes from the world.
        frame();
        frame();
        const float y = stage->backgroundWidget->transform().localPosition().y;
        if (fromResult)
            EXPECT_FLOAT_EQ(y, origin.y);
        else
            EXPECT_GT(y, origin.y + 500) << "it starts above the screen";
        // Both ways in must end at the same height, whether or not the background moved.
        settle(MenuStage::STATE_PARENT_STAGE);
        EXPECT_FLOAT_EQ(stage->backgroundWidget->transform().localPosition().y, origin.y);
    }
}

// The world stays active beneath an open sub menu: a press on its challenge button's point launches
// that mode, but not through stage select.
TEST_F(MenuStageTest, APressOverTheWorldBeneathStopsAtTheMenu) {
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "stage select open" : "the world alone");
        loadWith(starred(3));
        if (covered) open();
        // Waiting out the hub's lock matters for the covered case: otherwise the press could be
        // stopped by the lock, and the test would prove nothing about the menu lying over the
        // world.
        runFor(1); // the hub unlocks
        const size_t requests = gameActions().size();
        UiPointer(e()).tap(*hub->menuWorld->btnChallengeObj);
        runFor(0.5f);
        EXPECT_EQ(count(Networking::ACTION_CHALLENGE_INFO), covered ? 0u : 1u);
        // Comparing the total number of requests also catches a press that reaches some other
        // button and sends a different action; the popup and state checks catch one that sends
        // nothing.
        if (covered) {
            EXPECT_EQ(gameActions().size(), requests);
            EXPECT_FALSE(PopupDriver(e()).open());
            EXPECT_EQ(stage->state(), MenuStage::STATE_PARENT_STAGE);
        }
    }
}

// ---- the lists ----

TEST_F(MenuStageTest, ParentRowsStandNewestOnTopWithTheirMarks) {
    for (const bool hasNew : {true, false}) {
        SCOPED_TRACE(hasNew ? "a new stage" : "no new stage");
        loadWith(starred(2 * kStagesPerParent)); // two full parents and the third's first stage open
        // Set by hand for both cases, because the new mark on the third row depends on this flag
        // and not just on the record.
        sys().hasNewStage(hasNew);
        open();
        const auto& rows = stage->parentRows();
        ASSERT_GE(rows.size(), 3u);
        // Rows stand 140 apart with the last open one at the origin: row i of n sits at 140 * (i +
        // 1 - n), so with three rows the first is at 140 * -2 = -280.
        const float offsets[] = {-280, -140, 0};
        const char* titles[] = {"World 1", "World 2", "World 3"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const StructStageItem& row = *rows[static_cast<size_t>(i)];
            EXPECT_TRUE(row.object().activeSelf());
            EXPECT_FLOAT_EQ(rowOffset(row, stage->parentOrigin()), offsets[i]);
            EXPECT_FLOAT_EQ(row.transform().localPosition().x, stage->parentOrigin().x);
            EXPECT_EQ(row.titleLabel->text(), titles[i]);
            // Clear needs a full parent: the first two have every stage played, the third has none
            // played yet. The new mark belongs to the third alone, and only while the flag is set.
            EXPECT_EQ(row.clearMarkObj->activeSelf(), i < 2);
            EXPECT_EQ(row.newMarkObj->activeSelf(), i == 2 && hasNew);
        }
        // The list may hold more row objects than there are open parents; the spare ones must stay
        // hidden.
        for (size_t i = 3; i < rows.size(); ++i) EXPECT_FALSE(rows[i]->object().activeSelf());
        EXPECT_EQ(stage->titleLabel->text(), "Stage Mode");
    }
}

TEST_F(MenuStageTest, ChildRowsShowTheRecordsStarsAndTheirMarks) {
    // The first parent full, with 0 to 3 stars in turn; the second with four stages played.
    std::vector<int> stars;
    // The cycle includes 0 stars on purpose: a stage played without earning a star still counts as
    // cleared.
    for (int j = 0; j < kStagesPerParent + 4; ++j) stars.push_back(j % 4);
    // Gives the last played stage two stars whatever the cycle put there.
    stars.back() = 2;
    struct Case {
        int parent;
        int rows;
        int newRow; // -1: none
    };
    // The full first parent shows all its stages and no new one. The second has four played plus
    // the next one open, which makes five rows, with the new mark on row 4.
    for (const Case c : {Case{0, kStagesPerParent, -1}, Case{1, 5, 4}}) {
        SCOPED_TRACE(c.parent);
        loadWith(stars);
        open();
        openChildList(c.parent);
        const auto& rows = stage->childRows();
        ASSERT_GE(rows.size(), static_cast<size_t>(c.rows));
        for (int j = 0; j < c.rows; ++j) {
            SCOPED_TRACE(j);
            const StructStageItem& row = *rows[static_cast<size_t>(j)];
            const size_t index = static_cast<size_t>(c.parent * kStagesPerParent + j);
            // The open but unplayed stage has no entry in the record. For the second parent's row
            // 4 the index equals the record's size, so no stars are expected.
            const int star = index < stars.size() ? stars[index] : 0;
            EXPECT_EQ(row.starObj01->activeSelf(), star >= 1);
            EXPECT_EQ(row.starObj02->activeSelf(), star >= 2);
            EXPECT_EQ(row.starObj03->activeSelf(), star >= 3);
            EXPECT_EQ(row.clearMarkObj->activeSelf(), j != c.newRow);
            EXPECT_EQ(row.newMarkObj->activeSelf(), j == c.newRow);
            // The same spacing as in the parent list, last row at the origin: with five rows, row
            // 0 is at 140 * (0 + 1 - 5) = -560 and row 4 at 0.
            EXPECT_FLOAT_EQ(rowOffset(row, stage->childOrigin()),
                            140.0f * static_cast<float>(j + 1 - c.rows));
            EXPECT_EQ(row.titleLabel->text(),
                      "Stage " + std::to_string(c.parent + 1) + "-" + std::to_string(j + 1));
        }
        EXPECT_EQ(stage->titleLabel->text(), "World " + std::to_string(c.parent + 1));
        EXPECT_FALSE(stage->parentStageItemRootObj->activeSelf());
        EXPECT_TRUE(stage->childStageItemRootObj->activeSelf());
    }
}

// Row objects are reused between parents, so opening a shorter list has to hide what the longer
// one left behind.
TEST_F(MenuStageTest, AParentWithFewerStagesAfterOneWithMoreLeavesTheExtraRowsInactive) {
    loadWith(starred(kStagesPerParent + 1)); // the second parent has two stages open
    open();
    openChildList(0);
    UiPointer(e()).tap(*stage->btnBackObj);
    settle(MenuStage::STATE_PARENT_STAGE);
    openChildList(1);
    const auto& rows = stage->childRows();
    // The number of row objects stays at the longer list's size; what changes is which are active.
    // With one stage played in the second parent, rows 0 and 1 show and the rest do not.
    ASSERT_EQ(rows.size(), static_cast<size_t>(kStagesPerParent));
    for (size_t j = 0; j < rows.size(); ++j) EXPECT_EQ(rows[j]->object().activeSelf(), j < 2) << j;
}

TEST_F(MenuStageTest, ALanguageChangeRetextsTheTitleOfTheListOnScreen) {
    // A full first parent opens the second, which the test enters further down.
    loadWith(starred(kStagesPerParent));
    open();
    sys().language(0);
    // After the language is set, the test asks for the refresh itself. The same call must retext
    // whichever list is showing: the mode's name on the parents, the parent's number, counted from
    // 1, on the children.
    stage->refreshValue();
    EXPECT_EQ(stage->titleLabel->text(), "闖關模式");
    sys().language(1);
    openChildList(1);
    sys().language(0);
    stage->refreshValue();
    EXPECT_EQ(stage->titleLabel->text(), "第2大關");
}

// The first visit: each step's guide shows while the player is at it and is done once they move on.
TEST_F(MenuStageTest, TheFirstVisitGuidesEachStepAndEndsItWhenThePlayerMovesOn) {
    loadWith(starred(3));
    sys().coin(5000);
    for (GuidesInfo::GuidesType guide :
         {GuidesInfo::StageParent, GuidesInfo::StageChild, GuidesInfo::StageItem})
        e().prefs().setInt(GuidesInfo::RecordKey(guide), 0);
    // Returns the guides on screen in step order. Comparing with a list of exactly one shows both
    // that the right guide is up and that the other two are not.
    const auto showing = [] {
        std::vector<GuidesInfo::GuidesType> on;
        for (GuidesInfo::GuidesType guide :
             {GuidesInfo::StageParent, GuidesInfo::StageChild, GuidesInfo::StageItem})
            if (GuidesInfo::IsGuideShowing(guide)) on.push_back(guide);
        return on;
    };
    open();
    runFor(0.5f);
    EXPECT_EQ(showing(), std::vector{GuidesInfo::StageParent});
    openChildList(0);
    EXPECT_TRUE(GuidesInfo::IsGuideDone(GuidesInfo::StageParent));
    EXPECT_EQ(showing(), std::vector{GuidesInfo::StageChild});
    // openPage would press a parent row first, and the child list is already open here, so the
    // child row is pressed directly.
    tapRow(stage->childRows(), 0);
    settle(MenuStage::STATE_ITEM_PAGE);
    runFor(0.5f);
    EXPECT_TRUE(GuidesInfo::IsGuideDone(GuidesInfo::StageChild));
    EXPECT_EQ(showing(), std::vector{GuidesInfo::StageItem});
    tapToggle(2);
    EXPECT_TRUE(toggle(2)->value()) << "the page takes presses under its guide";
    // The answer must be scripted before Play is pressed, since the press leads to the request.
    answer(Networking::ACTION_NEW_STAGE, success(json(R"({"game_id": 77})")));
    UiPointer(e()).tap(*stage->btnItemPlayObj);
    ASSERT_TRUE(e().runUntil([] { return GameLoading::Instance().nextScene == CONST::SCENE_GAME; }, 60 * 3));
    runFor(1); // the loader's fade: the guide's own fade ends under it
    EXPECT_TRUE(GuidesInfo::IsGuideDone(GuidesInfo::StageItem)) << "it is not shown again next time";
}

// ---- the stagger ----

TEST_F(MenuStageTest, TenRowsStartTopFirstAndTheBottomFourTogether) {
    loadWith(starred(9)); // one parent with ten stages open
    open();
    tapRow(stage->parentRows(), 0);
    const auto& rows = stage->childRows();
    // The rows begin to move once their root is shown. Measuring starts from there, so the parent
    // list's exit is not part of the times.
    ASSERT_TRUE(e().runUntil([&] { return stage->childStageItemRootObj->activeSelf(); }, 60 * 3));
    ASSERT_EQ(rows.size(), 10u);
    // Child rows come in from 720 units left of their resting place.
    const float startX = stage->childOrigin().x - 720;
    // The time each row leaves its start, stepped finely.
    constexpr float kStep = 0.002f;
    // -1 stands for a row that has not moved yet. One that never moves keeps it and fails the
    // comparison below.
    std::vector<float> started(rows.size(), -1);
    for (float t = 0; t < 0.6f; t += kStep) {
        // The time is noted before the step, the first time a row is a hair past its start. Steps
        // of 2 ms tell delays of 50 ms apart clearly, and the tolerance is three of them.
        for (size_t j = 0; j < rows.size(); ++j)
            if (started[j] < 0 && rows[j]->transform().localPosition().x > startX + 0.01f) started[j] = t;
        e().step(kStep);
    }
    // Row 9 is the top one and starts first. Measuring the others against it cancels whatever
    // delay they all share.
    const float first = started[9];
    for (int j = 0; j < 10; ++j) {
        const int r = 9 - j;
        // r counts rows from the top. Delays grow by 0.05 s up to r = 5 at 0.25 s; from r = 6 on
        // they stay at 0.3 s, so rows 3, 2, 1 and 0 start together.
        const float expected = r < 6 ? 0.05f * static_cast<float>(r) : 0.3f;
        EXPECT_NEAR(started[static_cast<size_t>(j)] - first, expected, 3 * kStep) << "row " << j;
    }
}

TEST_F(MenuStageTest, TheExitsCallbackFollowsTheTitlePlateNotTheRows) {
    loadWith(starred(2)); // three stages in one parent
    open();
    openChildList(0);
    UiPointer(e()).tap(*stage->btnBackObj); // the gear turns 0.2 s, then rows and plate leave
    // At 0.55 s the three rows are already out on the left while the parent list is still hidden.
    // At 0.75 s it is shown, so the switch falls between the two and cannot be tied to the last
    // row's arrival.
    runFor(0.55f);
    const float outX = stage->childOrigin().x - 720;
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(stage->childRows()[static_cast<size_t>(j)]->transform().localPosition().x, outX, 0.5f)
            << j;
    EXPECT_FALSE(stage->parentStageItemRootObj->activeSelf()) << "the plate is still on its way";
    runFor(0.2f);
    EXPECT_TRUE(stage->parentStageItemRootObj->activeSelf());
}

// ---- the states ----

TEST_F(MenuStageTest, EachStateAnswersItsInputs) {
    // Where the menu is when the input comes. Entering means its entrance is still running and it
    // takes no input.
    enum class At { Entering, Parents, Children, Page };
    enum class Input { BackButton, BackKey, ParentRow, ChildRow, Home, OtherMenu };
    struct Case {
        const char* name;
        At at;
        Input input;
        const char* topAfter;
        int stateAfter; // -1: the menu is gone
        int weakSounds, strongSounds;
    };
    // States are written as numbers here: 1 is the parent list, 2 the child list and 3 the booster
    // page. An ignored input must also be silent, hence the zero sounds in those rows; stepping
    // back to the parents is weak, leaving the menu is strong. Home on the page is heard twice.
    const Case cases[] = {
        {"back while entering: nothing", At::Entering, Input::BackButton, "MenuStage", 1, 0, 0},
        {"a row while entering: nothing", At::Entering, Input::ParentRow, "MenuStage", 1, 0, 0},
        {"back on the parents: home", At::Parents, Input::BackButton, "hub", -1, 0, 1},
        {"the back key on the parents: home", At::Parents, Input::BackKey, "hub", -1, 0, 1},
        {"back on the children: the parents again", At::Children, Input::BackButton, "MenuStage", 1, 1, 0},
        {"the back key on the children: the parents again", At::Children, Input::BackKey, "MenuStage", 1, 1,
         0},
        {"a parent row while the children show: nothing", At::Children, Input::ParentRow, "MenuStage", 2, 0,
         0},
        {"back on the page: nothing", At::Page, Input::BackButton, "MenuStage", 3, 0, 0},
        {"the back key on the page: nothing", At::Page, Input::BackKey, "MenuStage", 3, 0, 0},
        {"Home on the page: home through the child list", At::Page, Input::Home, "hub", -1, 0, 2},
        {"another bar menu on the page: it replaces the menu", At::Page, Input::OtherMenu, "MenuMissionTest",
         -1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSubMenu* mission = nullptr;
        loadWith(starred(3), [&](GameMenu& h) { h.menuMission = mission = slotMenu(h, "MenuMission"); });
        if (c.at == At::Entering) {
            // 0.3 s after the press the entrance is still running; the assertion makes sure the
            // input really arrives during it.
            tapStageButton();
            runFor(0.3f);
            ASSERT_EQ(stage->state(), MenuStage::STATE_ANIMATING);
        } else {
            open();
            // The bar's buttons belong to the hub, so its lock has to run out before Home or
            // another menu is pressed.
            runFor(1); // the hub unlocks
            if (c.at == At::Children) openChildList(0);
            if (c.at == At::Page) openPage(0, 0);
        }
        // Forgets the sounds made on the way here, so the counts below cover the one input under
        // test.
        sounds->plays.clear();
        // A parent row as it stands; while the child list shows it is hidden, so its press comes in code.
        switch (c.input) {
        case Input::BackButton:
            UiPointer(e()).tap(*stage->btnBackObj);
            break;
        case Input::BackKey:
            backKey();
            break;
        case Input::ParentRow:
            if (c.at == At::Children)
                stage->onParentStageButtonClicked(stage->parentRows()[0]->btnObj.get());
            else
                tapRow(stage->parentRows(), 0);
            break;
        case Input::ChildRow:
            tapRow(stage->childRows(), 0);
            break;
        case Input::Home:
            UiPointer(e()).tap(*hub->btnMenuHomeObj);
            break;
        case Input::OtherMenu:
            UiPointer(e()).tap(*hub->btnMenuMissionObj);
            break;
        }
        // Long enough for the slowest way out, from the page through the child list to the hub,
        // and for an interrupted entrance to finish: an ignored input there still ends in state 1.
        runFor(2.5f);
        const std::vector<std::string> heard = sounds->plays;
        EXPECT_EQ(top(), c.topAfter);
        if (c.stateAfter >= 0) {
            EXPECT_EQ(stage->state(), c.stateAfter);
        }
        EXPECT_EQ(stage->object().activeSelf(), c.stateAfter >= 0);
        EXPECT_EQ(std::ranges::count(heard, std::string(CONST::SFX_BTN_WEAK)), c.weakSounds);
        EXPECT_EQ(std::ranges::count(heard, std::string(CONST::SFX_BTN_STRONG)), c.strongSounds);
        if (c.at == At::Page && c.stateAfter == MenuStage::STATE_ITEM_PAGE) {
            EXPECT_TRUE(stage->itemPageObj->activeSelf());
        }
    }
}

TEST_F(MenuStageTest, HomeOnThePageLeavesThroughTheChildListAndThePageIsHiddenNextTime) {
    loadWith(starred(3));
    open();
    runFor(1);
    openPage(0, 1);
    UiPointer(e()).tap(*hub->btnMenuHomeObj);
    runFor(0.6f); // past the gear's turn and the four rows' slide, before the plate's end
    const float outX = stage->childOrigin().x - 720;
    // Three stages played leave four open, so four rows have to be out. This shows that Home takes
    // the child list off screen instead of dropping it with the page.
    for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(stage->childRows()[static_cast<size_t>(j)]->transform().localPosition().x, outX, 0.5f)
            << j;
    ASSERT_TRUE(e().runUntil([&] { return top() == "hub"; }, 60 * 5));

    tapStageButton();
    // Checked one frame after the press, before the entrance has run: the page and its dark
    // background must be hidden at the start, or they would show over the parent list as it comes
    // in.
    frame();
    EXPECT_FALSE(stage->itemPageObj->activeSelf());
    EXPECT_FALSE(stage->itemBackgroundWidget->object().activeSelf());
    settle(MenuStage::STATE_PARENT_STAGE);
    EXPECT_TRUE(stage->parentStageItemRootObj->activeSelf());
}

TEST_F(MenuStageTest, AnotherBarMenuReplacesItAndTheObjectGoesATenthOfASecondLater) {
    TestSubMenu* mission = nullptr;
    loadWith(starred(3), [&](GameMenu& h) { h.menuMission = mission = slotMenu(h, "MenuMission"); });
    open();
    runFor(1);
    UiPointer(e()).tap(*hub->btnMenuMissionObj);
    // Still the way the menu was opened this time; the last line of the test shows it changing.
    EXPECT_EQ(stage->type(), MenuStage::TYPE_FROM_WORLD);
    ASSERT_TRUE(e().runUntil([&] { return top() == "MenuMissionTest"; }, 60 * 5));
    EXPECT_TRUE(stage->object().activeSelf());
    // The list and the scroll bar are already hidden when the other menu is on top, although the
    // menu's object itself is still active.
    EXPECT_FALSE(stage->parentStageItemRootObj->activeSelf());
    EXPECT_FALSE(stage->scrollBarObj->activeSelf());
    // 0.08 s is inside the tenth of a second, 0.13 s beyond it.
    runFor(0.08f);
    EXPECT_TRUE(stage->object().activeSelf());
    runFor(0.05f);
    EXPECT_FALSE(stage->object().activeSelf());

    // Back from the other menu the background is already on screen.
    stage->onComeFromAnotherMenu(mission);
    EXPECT_EQ(stage->type(), MenuStage::TYPE_FROM_RESULT);
}

// ---- the booster page ----

TEST_F(MenuStageTest, ThePageOpensWithItsPricesAllOffAndAZeroTotal) {
    loadWith(starred(3));
    open();
    openPage(0, 2);
    EXPECT_EQ(stage->childSelection(), 2);
    EXPECT_TRUE(stage->itemPageObj->activeSelf());
    EXPECT_NEAR(stage->itemBackgroundWidget->alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(stage->itemPageMainObj->transform().localScale().x, 1, 1e-4f);
    EXPECT_EQ(stage->itemPageTitleLabel->text(), sys().getText(CONST::TEXT_ITEM_PAGE_TITLE));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(stage->itemPriceLabels[static_cast<size_t>(i)]->text(), std::to_string(kPrice[i]));
    EXPECT_EQ(togglesOn(), std::vector<int>{});
    EXPECT_EQ(summary(), "0");

    // The page has its own close button, which leads back to the child list; the menu's back
    // button does nothing here.
    UiPointer(e()).tap(*stage->btnItemCloseObj);
    settle(MenuStage::STATE_CHILD_STAGE);
    EXPECT_FALSE(stage->itemPageObj->activeSelf());
    EXPECT_FALSE(stage->itemBackgroundWidget->object().activeSelf());
}

TEST_F(MenuStageTest, BoostersAreRefusedBeyondTheCoins) {
    struct Case {
        const char* name;
        int coins;
        std::vector<int> taps;
        std::vector<int> on;
        const char* total;
        bool refused;
    };
    // Booster 2 costs 200 and booster 1 costs 300, together 500. With 500 coins both stay on,
    // since equal is enough. With 499 the second tap is undone and the total falls back to 200. In
    // the last case the third tap takes booster 2 off again and leaves 300.
    const Case cases[] = {
        {"coins equal to the total: the last stays on", 500, {2, 1}, {1, 2}, "500", false},
        {"a coin short: the last goes off again, the total without it", 499, {2, 1}, {2}, "200", true},
        {"switching one off only lowers the total", 500, {2, 1, 2}, {1}, "300", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadWith(starred(3));
        sys().coin(c.coins);
        open();
        openPage(0, 0);
        for (int item : c.taps) tapToggle(item);
        // The total counts up over a fifth of a second, so it is read after that.
        runFor(0.25f);
        EXPECT_EQ(togglesOn(), c.on);
        EXPECT_EQ(summary(), c.total);
        // One weak sound per tap, the refused one included; the menu switching the booster off
        // again must not add another.
        EXPECT_EQ(sounds->count(CONST::SFX_BTN_WEAK), static_cast<int>(c.taps.size()));
        PopupDriver popup(e());
        EXPECT_EQ(popup.open(), c.refused);
        if (c.refused) {
            EXPECT_EQ(popup.message(), sys().getText(CONST::TEXT_INFO_COIN_NOT_ENOUGH));
            EXPECT_EQ(popup.buttons(), std::vector<std::string>{sys().getText(CONST::TEXT_BTN_OK)});
            // The popup is closed before the state is checked: a refusal leaves the player on the
            // page.
            EXPECT_TRUE(popup.press(0));
        }
        EXPECT_EQ(stage->state(), MenuStage::STATE_ITEM_PAGE);
    }
}

TEST_F(MenuStageTest, ThePageTitleTellsTheBoosterJustBought) {
    loadWith(starred(3));
    sys().coin(5000);
    open();
    openPage(0, 0);
    for (int item : {6, 3}) {
        tapToggle(item);
        EXPECT_EQ(stage->itemPageTitleLabel->text(),
                  sys().getText(CONST::ITEM_INFOS[static_cast<size_t>(item)]));
    }
    // Guards the loop above: if the two texts were the same, the second check would pass even with
    // a title that never changed.
    EXPECT_NE(sys().getText(CONST::ITEM_INFOS[6]), sys().getText(CONST::ITEM_INFOS[3]));
}

TEST_F(MenuStageTest, TheTotalCountsUpInAFifthOfASecondAfterTheLastToggle) {
    loadWith(starred(3));
    sys().coin(5000);
    open();
    openPage(0, 0);
    tapToggle(7); // 800
    runFor(0.05f);
    // The second toggle must take over from the running count-up and aim at 800 + 500 = 1300.
    tapToggle(4); // +500, while the first count-up still runs
    runFor(0.1f);
    // Halfway through, the exact figure depends on the curve, so the check just asks for a value
    // strictly between 0 and the goal.
    const int midway = std::stoi(summary());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1300);
    // 0.22 s after the second tap the count has ended. The further 0.3 s would reveal a first
    // count-up still running and writing 800 over it.
    runFor(0.12f);
    EXPECT_EQ(summary(), "1300");
    runFor(0.3f);
    EXPECT_EQ(summary(), "1300") << "no earlier count-up comes back";
}

TEST_F(MenuStageTest, AToggleFlippedWhileThePageTakesNoInputIsPutBack) {
    loadWith(starred(3));
    sys().coin(5000);
    open();
    openChildList(0);
    tapRow(stage->childRows(), 0);
    // The press has to land while the page is visible but still animating, which the assertion
    // confirms. The toggle flips by itself on a press, so the menu has to undo it, and the total
    // must not move.
    runFor(0.2f); // the page is still opening
    ASSERT_EQ(stage->state(), MenuStage::STATE_ANIMATING);
    tapToggle(5);
    EXPECT_FALSE(toggle(5)->value());
    settle(MenuStage::STATE_ITEM_PAGE);
    EXPECT_EQ(summary(), "0");
}

// ---- the start ----

TEST_F(MenuStageTest, PlaySendsTheStageAndTheBoostersOnAndSetsTheFlags) {
    loadWith(starred(kStagesPerParent + 2)); // the newest stage is the second parent's third
    sys().coin(5000);
    open();
    // The second parent's second stage, so not the newest one. The indices count from 0, while the
    // request carries the stage as text.
    openPage(1, 1);
    for (int item : {1, 4, 7}) tapToggle(item);
    answer(Networking::ACTION_NEW_STAGE, success(json(R"({"game_id": 77})")));
    UiPointer(e()).tap(*stage->btnItemPlayObj);
    EXPECT_EQ(sounds->count(CONST::SFX_BTN_STRONG), 1);
    ASSERT_TRUE(e().runUntil([&] { return count(Networking::ACTION_NEW_STAGE) == 1; }, 60 * 3));
    // The payload names just the three boosters switched on; those left off have no key at all,
    // not a false one.
    EXPECT_EQ(payloadOf(Networking::ACTION_NEW_STAGE),
              json(R"({"stage": "17", "use_time_inc_10_props": true, "use_time_punish_desc_50_props": true,
                       "use_diff_desc_50_props": true})"));
    const GameSystem& s = sys();
    EXPECT_TRUE(s.usingItemTimeBonus);
    EXPECT_TRUE(s.usingItemTimePunish);
    EXPECT_FALSE(s.usingItemComboDouble);
    EXPECT_FALSE(s.usingItemFeverPro);
    EXPECT_TRUE(s.usingItemDiffHalf);
}

TEST_F(MenuStageTest, ASuccessfulStartLoadsTheGameAndClearsTheNewMarkOnlyForTheNewest) {
    struct Case {
        int parent, child;
        bool hasNewAfter;
    };
    // With kStagesPerParent + 2 stages played, the newest is parent 1, child 2. Starting the stage
    // before it, or one in the first parent, must leave the mark for the newest in place.
    for (const Case c : {Case{1, 2, false}, Case{1, 1, true}, Case{0, 13, true}}) {
        SCOPED_TRACE(std::to_string(c.parent) + "-" + std::to_string(c.child));
        loadWith(starred(kStagesPerParent + 2));
        sys().hasNewStage(true);
        open();
        openPage(c.parent, c.child);
        answer(Networking::ACTION_NEW_STAGE, success(json(R"({"game_id": 77})")));
        UiPointer(e()).tap(*stage->btnItemPlayObj);
        ASSERT_TRUE(
            e().runUntil([] { return GameLoading::Instance().nextScene == CONST::SCENE_GAME; }, 60 * 3));
        // The level is kept as the index over all parents, counted from 0.
        EXPECT_EQ(sys().currentLevel, c.parent * kStagesPerParent + c.child);
        EXPECT_EQ(sys().hasNewStage(), c.hasNewAfter);
    }
}

TEST_F(MenuStageTest, ARefusedStartReturnsToThePageWithItsToggles) {
    loadWith(starred(3));
    sys().coin(5000);
    open();
    openPage(0, 0);
    for (int item : {0, 5}) tapToggle(item);
    // Lets the count-up to 300 + 500 = 800 finish before Play is pressed.
    runFor(0.3f);
    // The player has coins enough on this side, yet the server may still refuse. The menu must go
    // by the answer and not by its own count.
    answer(Networking::ACTION_NEW_STAGE, refusal(Networking::ERROR_STAGE_COIN_NOT_ENOUGH));
    UiPointer(e()).tap(*stage->btnItemPlayObj);
    // The page takes no input during the request, so this press must leave no trace: booster 6 is
    // missing from the list below and its 400 from the total.
    tapToggle(6); // while the request is under way
    PopupDriver popup(e());
    ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 60 * 3));
    EXPECT_TRUE(popup.press(0));
    settle(MenuStage::STATE_ITEM_PAGE);
    EXPECT_EQ(togglesOn(), (std::vector<int>{0, 5}));
    EXPECT_EQ(summary(), "800");
    EXPECT_NE(GameLoading::Instance().nextScene, CONST::SCENE_GAME);
}

// ---- the row ----

struct ForeignRecord : GMenuList::IDataItem {};

TEST_F(MenuStageTest, ARowShowsItsOwnRecordAndIgnoresAnyOther) {
    loadWith(starred(2 * kStagesPerParent)); // three parents
    open();
    StructStageItem& row = *stage->parentRows().at(0);
    const std::string before = row.titleLabel->text();
    // A record of another type is ignored as a whole: the title and the clear mark of the first,
    // full parent stay as they were.
    row.setItemData(std::make_shared<ForeignRecord>());
    EXPECT_EQ(row.titleLabel->text(), before);
    EXPECT_TRUE(row.clearMarkObj->activeSelf());

    eng::Object* clicked = nullptr;
    // The title, the marks and the stars all come from the record. Being new rules out the clear
    // mark the row had before, and two stars light the first two objects.
    auto data = std::make_shared<StructStageItem::Data>();
    data->clickDelegate = [&](eng::Object* o) { clicked = o; };
    data->title = "Row";
    data->isNew = true;
    data->star = 2;
    row.setItemData(data);
    EXPECT_EQ(row.titleLabel->text(), "Row");
    EXPECT_FALSE(row.clearMarkObj->activeSelf());
    EXPECT_TRUE(row.newMarkObj->activeSelf());
    EXPECT_EQ((std::vector<bool>{row.starObj01->activeSelf(), row.starObj02->activeSelf(),
                                 row.starObj03->activeSelf()}),
              (std::vector<bool>{true, true, false}));
    UiPointer(e()).tap(*row.btnObj);
    // The delegate is handed the button's object, not the row, so a handler has to find the row
    // from its button.
    EXPECT_EQ(clicked, row.btnObj.get());
}

TEST_F(MenuStageTest, ARowsRangeIsItsButtonOnScreen) {
    loadWith(starred(2 * kStagesPerParent)); // three parents
    open();
    StructStageItem& row = *stage->parentRows().at(1);
    // Taking the bottom-left corner from the top-right one gives the button's size in world units.
    const auto corners = row.btnObj->getComponent<ui::Widget>()->worldCorners(); // bottom-left ... top-right
    const eng::Rect range = row.getItemRange();
    // The range's x and y are the row's own position, not a corner of the button; the button
    // supplies the width and height alone.
    EXPECT_FLOAT_EQ(range.x, row.transform().position().x);
    EXPECT_FLOAT_EQ(range.y, row.transform().position().y);
    EXPECT_NEAR(range.width, corners[2].x - corners[0].x, 1e-5f);
    EXPECT_NEAR(range.height, corners[2].y - corners[0].y, 1e-5f);

    const float z = row.transform().position().z;
    // Moves the row in world space in x and y and must keep its depth, so z is read beforehand.
    row.setItemPosition(0.25f, -0.5f);
    EXPECT_EQ(row.transform().position(), eng::Vec3(0.25f, -0.5f, z));
}

} // namespace
} // namespace quiz::test
