// The progress row on the real templates of the "GameMenu" scene's mission lists: stars, the next
// tier's reward, the count and the bar, or the complete mark, for missions and achievements.
#include "menus/StructProgressItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuMission.h"
#include "tests/menus/GameMenuFixture.h"
#include "toolkit/WidgetScrollView.h"

#include <memory>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

using Type = StructProgressItem::Type;

// Builds one record with fixed text keys. The three vectors run in parallel, one entry per tier,
// and `star` counts the tiers already earned, so it is also the index of the next one: star 1 with
// amounts {10, 50, 100} aims at 50.
std::shared_ptr<StructProgressItem::Data> record(int progress, int star, std::vector<int> amount,
                                                 std::vector<int> coin, std::vector<int> diamond) {
    auto data = std::make_shared<StructProgressItem::Data>();
    data->name = "TEXT_ACH_NAME_STAGE_MODE_100";
    data->title = "TEXT_MIS_INFO_PLAY_STAGE";
    data->progress = progress;
    data->star = star;
    data->amount = std::move(amount);
    data->rewardCoin = std::move(coin);
    data->rewardDimond = std::move(diamond);
    return data;
}

// An empty ref counts as not shown, so these checks can't tell a part the template lacks from a
// hidden one. Only the object's own flag is read; an inactive parent goes unnoticed.
bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeSelf(); }
// The same check for a widget, made on the object that carries it.
template <class W>
bool shown(const eng::Ref<W>& w) {
    return w && w->object().activeSelf();
}
// The text of a shown label, "" for a hidden or absent one.
std::string textOf(const eng::Ref<ui::Label>& label) { return shown(label) ? label->text() : std::string(); }

// Gives each test the loaded menu scene and its mission menu, whose lists hold the row templates
// under test.
class ProgressRowTest : public GameMenuFixture {
protected:
    // The menu is reached through the hub, so the scene has to be loaded before the cast. A fatal
    // failure here keeps the test body from running.
    void SetUp() override {
        GameMenuFixture::SetUp();
        load();
        menu = dynamic_cast<MenuMission*>(hub->menuMission.get());
        ASSERT_NE(menu, nullptr);
    }
    // Returns the list's own prototype row, not a copy. Whatever one call binds or clears on it
    // stays for the next call in the same test.
    StructProgressItem* templateOf(Type type) const {
        WidgetScrollView* list =
            type == Type::Mission ? menu->dailyScrollView.get() : menu->achieveScrollView.get();
        auto* row = dynamic_cast<StructProgressItem*>(list->prototypeItem.get());
        EXPECT_NE(row, nullptr);
        EXPECT_EQ(row->itemType, type);
        return row;
    }
    MenuMission* menu = nullptr;
};

TEST_F(ProgressRowTest, ShowsStarsRewardAndProgressOfItsRecord) {
    // Each case pairs a record with the look of the whole row. In "second tier", star 1 picks
    // index 1 of every vector: the target is 50, the reward 200 coins, the count "20/50" and the
    // fill 20 / 50 = 0.4.
    const struct Case {
        const char* what;
        Type type;
        std::shared_ptr<StructProgressItem::Data> data;
        // Lit stars stop at the three the row has, so a record with star 5 expects 3.
        int stars;
        // The first reward place holds coins, or diamonds when no coins are paid. The second place
        // is used only when both are paid: 1000 coins and 5 diamonds give "1,000" with the coin
        // icon, then "5" with the second diamond icon.
        bool coin, diamond1, diamond2;
        std::string amount1, amount2;
        // A star count past the last tier isn't enough for the mark: star 5 with progress 60 still
        // shows "60/100" against the last target, without a reward. A finished mission keeps its
        // reward on show beside the mark; a finished achievement has none left.
        bool complete;
        std::string progress; // when not complete
        bool fillShown;
        // The filled share of the bar. With progress 0 the sprite is hidden instead of drawn
        // empty, while a target of 0 expects a visible sprite with fill 0, so the division must
        // not reach the bar.
        float fill;
    } cases[] = {
        {"mission 3 of 5", Type::Mission, record(3, 0, {5}, {50}, {0}), 0, true, false, false, "50", "",
         false, "3/5", true, 0.6f},
        {"mission done", Type::Mission, record(5, 0, {5}, {50}, {0}), 0, true, false, false, "50", "", true,
         "", false, 0},
        {"nothing done yet", Type::Mission, record(0, 0, {5}, {50}, {0}), 0, true, false, false, "50", "",
         false, "0/5", false, 0},
        {"coins and diamonds", Type::Mission, record(1, 0, {5}, {1000}, {5}), 0, true, false, true, "1,000",
         "5", false, "1/5", true, 0.2f},
        {"second tier", Type::Achieve, record(20, 1, {10, 50, 100}, {100, 200, 300}, {0, 0, 0}), 1, true,
         false, false, "200", "", false, "20/50", true, 0.4f},
        {"diamonds only", Type::Achieve, record(20, 1, {10, 50, 100}, {0, 0, 0}, {1, 5, 9}), 1, false, true,
         false, "5", "", false, "20/50", true, 0.4f},
        {"a mission paying diamonds only", Type::Mission, record(0, 0, {1}, {0}, {2}), 0, false, true, false,
         "2", "", false, "0/1", false, 0},
        {"every tier done", Type::Achieve, record(100, 3, {10, 50, 100}, {100, 200, 300}, {1, 2, 3}), 3,
         false, false, false, "", "", true, "", false, 0},
        {"single tier done", Type::Achieve, record(10, 1, {10}, {100}, {0}), 1, false, false, false, "", "",
         true, "", false, 0},
        {"star past the tiers", Type::Achieve, record(100, 5, {10, 50, 100}, {100, 200, 300}, {0, 0, 0}), 3,
         false, false, false, "", "", true, "", false, 0},
        {"star past the tiers, last not reached", Type::Achieve,
         record(60, 5, {10, 50, 100}, {1, 2, 3}, {0, 0, 0}), 3, false, false, false, "", "", false, "60/100",
         true, 0.6f},
        {"target of 0", Type::Achieve, record(3, 0, {0, 10}, {7, 8}, {0, 0}), 0, true, false, false, "7", "",
         false, "3/0", true, 0},
    };
    // Cases of one type go through the same row, so each also proves that the one before it is
    // undone: "nothing done yet" must take down the complete mark that "mission done" put up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StructProgressItem* row = templateOf(c.type);
        row->setItemData(c.data);
        // Only achievements have their stars compared; the column is not read for missions.
        if (c.type == Type::Achieve) {
            EXPECT_EQ(shown(row->star01Obj), c.stars > 0);
            EXPECT_EQ(shown(row->star02Obj), c.stars > 1);
            EXPECT_EQ(shown(row->star03Obj), c.stars > 2);
        }
        EXPECT_EQ(shown(row->diamondIcon01Obj), c.diamond1);
        EXPECT_EQ(shown(row->coinIcon01Obj), c.coin);
        EXPECT_EQ(shown(row->diamondIcon02Obj), c.diamond2);
        EXPECT_EQ(textOf(row->amount01Label), c.amount1);
        EXPECT_EQ(textOf(row->amount02Label), c.amount2);
        EXPECT_EQ(shown(row->completeObj), c.complete);
        EXPECT_EQ(shown(row->progressBarObj), !c.complete);
        // A complete row hides its bar, so the count and fill beneath it are not part of what the
        // player sees.
        if (c.complete) continue;
        EXPECT_EQ(row->progressLabel->text(), c.progress);
        EXPECT_EQ(shown(row->progressSprite), c.fillShown);
        // The fill amount matters only while the sprite is visible.
        if (c.fillShown) {
            EXPECT_NEAR(row->progressSprite->fillAmount(), c.fill, 1e-5);
        }
    }
}

TEST_F(ProgressRowTest, ATierWithoutRewardClearsWhatTheRowShowedBefore) {
    StructProgressItem* row = templateOf(Type::Mission);
    row->setItemData(record(1, 0, {5}, {1000}, {5}));
    // Proves the reward was on show first; without it the checks below could pass on a row that
    // never showed one.
    ASSERT_TRUE(shown(row->coinIcon01Obj));
    // Same progress and target, but both rewards are 0, so only the reward parts have a reason to
    // change.
    row->setItemData(record(1, 0, {5}, {0}, {0}));
    EXPECT_FALSE(shown(row->coinIcon01Obj));
    EXPECT_FALSE(shown(row->diamondIcon02Obj));
    EXPECT_EQ(textOf(row->amount01Label), "");
    EXPECT_EQ(textOf(row->amount02Label), "");
}

// The record is on its second tier, with 50 as the current target, yet the description must name
// 10, the first entry of `amount`.
TEST_F(ProgressRowTest, DescriptionOnTheLabelOfTheLanguageWithTheFirstTarget) {
    StructProgressItem* row = templateOf(Type::Achieve);
    const struct {
        int language;
        // Pointers to members let the table name the labels without a row; they are applied to it
        // with ->* below.
        eng::Ref<ui::Label> StructProgressItem::*shownLabel;
        eng::Ref<ui::Label> StructProgressItem::*hiddenLabel;
        std::string text;
    } cases[] = {
        {0, &StructProgressItem::titleZHTWLabel, &StructProgressItem::titleENUSLabel, "遊玩闖關模式10次"},
        {1, &StructProgressItem::titleENUSLabel, &StructProgressItem::titleZHTWLabel,
         "Play Stage Mode 10 time(s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is switched before the record is bound, so that the binding picks the
        // label. The second pass reuses the row and must also hide the label that the first one
        // showed.
        sys().language(c.language);
        row->setItemData(record(20, 1, {10, 50, 100}, {1, 2, 3}, {0, 0, 0}));
        EXPECT_EQ(textOf(row->*c.shownLabel), c.text);
        EXPECT_FALSE(shown(row->*c.hiddenLabel));
        EXPECT_EQ(row->nameLabel->text(), sys().getText("TEXT_ACH_NAME_STAGE_MODE_100"));
    }
}

// A template may leave out stars, name and reward parts: the row skips them.
TEST_F(ProgressRowTest, ATemplateWithoutOptionalPartsStillShowsItsProgress) {
    StructProgressItem* row = templateOf(Type::Mission);
    // Only the row's refs are emptied. The record below still asks for three stars, coins and
    // diamonds, so each missing part is really reached for.
    row->star01Obj = row->star02Obj = row->star03Obj = {};
    row->nameLabel = {};
    row->coinIcon01Obj = row->diamondIcon01Obj = row->diamondIcon02Obj = {};
    row->amount01Label = row->amount02Label = {};
    row->setItemData(record(2, 3, {5}, {10}, {10}));
    // Star 3 lies past the single tier, and the count still runs against its target of 5: 2 / 5
    // gives the fill of 0.4.
    EXPECT_EQ(row->progressLabel->text(), "2/5");
    EXPECT_NEAR(row->progressSprite->fillAmount(), 0.4f, 1e-5);
}

TEST_F(ProgressRowTest, OnlyAProgressRecordIsBound) {
    StructProgressItem* row = templateOf(Type::Mission);
    row->setItemData(record(3, 0, {5}, {50}, {0}));
    // An item of another data class must be ignored: the row keeps the count of the record bound
    // before it and still holds data.
    row->setItemData(std::make_shared<WidgetScrollView::DataItemForTest>());
    EXPECT_EQ(row->progressLabel->text(), "3/5");
    EXPECT_NE(row->data(), nullptr);
}

} // namespace
} // namespace quiz::test
