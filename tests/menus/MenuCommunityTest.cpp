// The ranking menu through the real "GameMenu" scene, logged in over the scripted server: the slot's
// layout, the category page with its periods and queries, the own bar, the scores, and one table of
// (state, input) -> effect for Back, the back key and the hub's bar.
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "engine/net/FakeTransport.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "menus/MenuSetting.h"
#include "tests/menus/MenuCommunityFixture.h"
#include "tests/support/PopupDriver.h"
#include "tests/support/UiPointer.h"
#include "toolkit/WidgetScrollView.h"

#include <string>
#include <vector>

namespace quiz::test {
namespace {

bool shown(const eng::Ref<eng::Object>& o) { return o && o->activeInHierarchy(); }

float topOf(const ui::Widget& w) { return w.worldCorners()[1].y; }
float bottomOf(const ui::Widget& w) { return w.worldCorners()[0].y; }
float topOf(const eng::Object& o) { return topOf(*o.getComponent<ui::Widget>()); }
float bottomOf(const eng::Object& o) { return bottomOf(*o.getComponent<ui::Widget>()); }

class MenuCommunityTest : public MenuCommunityFixture {};

// The slot as the scene builds it: inactive under the hub; the back button clear of the header's
// settings button; the category list between the header and the bar; the detail list clipped between
// the header and the own bar, which sits above the hub's bar; template rows whose colliders fit their
// spacing (checked on the laid-out pages); the entry template with its five portraits, loading mark and
// textured quad.
TEST_F(MenuCommunityTest, TheSceneBuildsTheMenuBetweenTheHeaderAndTheBar) {
    load();
    menu = dynamic_cast<MenuCommunity*>(hub->menuCommunity.get());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(&menu->object(), hub->object().find("MenuCommunity"));
    EXPECT_FALSE(menu->object().activeSelf());
    const eng::Object* header = hub->object().find("Header/HeaderBack");
    const eng::Object* bar = hub->object().find("Bar/BarBack");
    ASSERT_TRUE(header && bar);
    EXPECT_LT(topOf(*menu->btnBackObj), bottomOf(*hub->btnMenuSettingObj));
    const eng::Object& selfBack = *menu->btnRankingSelfObj;
    EXPECT_GE(bottomOf(selfBack), topOf(*bar) - 0.01f);
    struct {
        eng::Ref<WidgetScrollView> MenuCommunity::*list;
        float lowest; // the list's clip ends above this
    } lists[] = {{&MenuCommunity::rankingScrollView, topOf(*bar)},
                 {&MenuCommunity::rankingDetailScrollView, topOf(selfBack)}};
    for (const auto& c : lists) {
        const WidgetScrollView& list = *(menu->*c.list);
        SCOPED_TRACE(list.object().parent()->name());
        const ui::Panel* clip = list.scrollView->object().getComponent<ui::Panel>();
        ASSERT_NE(clip, nullptr);
        EXPECT_NE(clip->clipping(), ui::Panel::Clipping::None);
        EXPECT_LE(topOf(*list.scrollViewAnchorWidget), bottomOf(*header) + 0.01f);
        EXPECT_GE(bottomOf(*list.scrollViewAnchorWidget), c.lowest - 0.01f);
        EXPECT_GT(list.prototypeItem->getItemRange().height, 0) << "the row takes taps";
    }
    const auto* entry =
        dynamic_cast<StructRankingDetailItem*>(menu->rankingDetailScrollView->prototypeItem.get());
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->headSprites.size(), 5u);
    for (size_t i = 0; i < entry->headSprites.size(); ++i)
        EXPECT_EQ(entry->headSprites[i]->spriteName(), "menu_head_syla" + std::to_string(i + 1));
    EXPECT_TRUE(entry->headLoadingObj);
    const eng::MeshRenderer* quad = entry->headRender.get();
    ASSERT_NE(quad, nullptr);
    ASSERT_NE(quad->shader(), nullptr);
    EXPECT_EQ(quad->shader()->name(), eng::Shader::kParticleAlphaBlended);
    ASSERT_NE(quad->mesh(), nullptr);
    EXPECT_EQ(quad->mesh()->triangles().size(), 6u);
    EXPECT_NE(menu->rankingSelfNoRankZHTWObj.get(), menu->rankingSelfNoRankENUSObj.get());
}

// Ten rows in order, each titled in the player's language; a row shows its period when the server
// gave one and no date line without.
TEST_F(MenuCommunityTest, TheCategoryPageListsTheTenRankingsWithTheirPeriods) {
    periods = {{"TEXT_RANK_TOTAL_SCORE", "12/1~12/31"}, {"TEXT_RANK_CHALLENGE", "12/24~1/6"}};
    open();
    EXPECT_EQ(top(), "MenuCommunity") << "the hub's ranking button opened it";
    EXPECT_TRUE(shown(menu->rankingObj));
    EXPECT_FALSE(shown(menu->rankingDetailObj));
    EXPECT_FALSE(shown(menu->rankingSelfObj));
    EXPECT_EQ(menu->titleLabel->text(), sys().getText(CONST::TEXT_RANK_TITLE));
    EXPECT_FALSE(menu->rankingScrollView->isLocked());
    // The rows' colliders do not overlap: a tap reaches the row under the finger.
    const auto rows = menu->rankingScrollView->getVisualItems();
    ASSERT_GE(rows.size(), 2u);
    const eng::Rect upper = rows[0]->getItemRange(), lower = rows[1]->getItemRange();
    EXPECT_LE(lower.y + lower.height / 2, upper.y - upper.height / 2 + 0.01f);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        StructRankingItem* row = categoryRow(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->titleLabel->text(), sys().getText(AnswerRecords::RANKING_KEYS[size_t(i)].second));
        const auto period = periods.find(MenuCommunity::RANKING[size_t(i)]);
        EXPECT_EQ(row->dateLabel->object().activeSelf(), period != periods.end());
        if (period != periods.end()) {
            EXPECT_EQ(row->dateLabel->text(), period->second);
        }
    }
}

// A tap asks for the ranking of its own row's category; a failed answer leaves the category page as
// it was, and the menu takes input again.
TEST_F(MenuCommunityTest, ACategoryAsksForItsRankingAndAFailureReturnsToTheList) {
    open();
    for (int index : {0, 3, 7, 9}) {
        SCOPED_TRACE(index);
        openDetail(index, rankList({{"u-9", "Nine", 5}}));
        EXPECT_EQ(payloadOf("game_rank_list")["type"].asString(),
                  AnswerRecords::RANKING_KEYS[size_t(index)].first);
        EXPECT_EQ(menu->detailIndex(), index);
        EXPECT_EQ(menu->titleLabel->text(), sys().getText(MenuCommunity::RANKING[size_t(index)]));
        back();
    }
    const size_t asked = count("game_rank_list");
    answer("game_rank_list", eng::FakeTransport::Answer::httpStatus(500));
    tap(categoryRow(2)->btnObj);
    EXPECT_EQ(menu->state(), MenuCommunity::STATE_ANIMATING);
    PopupDriver popup(e());
    ASSERT_TRUE(e().runUntil([&] { return popup.open(); }, 60 * 5));
    ASSERT_TRUE(popup.press(1)); // Cancel: the query answers false
    settle(MenuCommunity::STATE_RANK);
    EXPECT_EQ(count("game_rank_list"), asked + 1);
    EXPECT_TRUE(shown(menu->rankingObj));
    EXPECT_FALSE(shown(menu->rankingDetailObj));
    EXPECT_EQ(menu->titleKey(), CONST::TEXT_RANK_TITLE);
    openDetail(2, rankList({{"u-9", "Nine", 5}}));
    EXPECT_EQ(payloadOf("game_rank_list")["type"].asString(), "stage_star");
}

TEST_F(MenuCommunityTest, TheOwnBarShowsThePlayersFirstPlaceInTheListOrNone) {
    std::vector<Entry> without;
    for (int i = 1; i <= 9; ++i) without.push_back({"u-" + std::to_string(i + 10), "P", double(100 - i)});
    std::vector<Entry> with = without;
    with[6] = {kPlayer, "Me", 4321};
    with[8] = {kPlayer, "Me again", 1}; // only the first counts
    const struct {
        const char* name;
        std::vector<Entry> entries;
        const char* rank;
        const char* value;
    } cases[] = {{"listed at 7", with, "NO.7", "4,321"}, {"not listed", without, "NO.--", "----"}};
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openDetail(3, rankList(c.entries));
        EXPECT_TRUE(shown(menu->rankingSelfObj));
        EXPECT_EQ(menu->rankingSelfRankLabel->text(), c.rank);
        EXPECT_EQ(menu->rankingSelfValueLabel->text(), c.value);
        EXPECT_EQ(shown(menu->rankingSelfNoRankObj), std::string(c.rank) == "NO.--");
        // Both parts of the bar have slid back to their places.
        EXPECT_NEAR(menu->rankingSelfItemObj->transform().localPosition().x, 0, 0.01f);
        back();
    }
}

// The no-rank picture is the one of the player's language, also after the settings change it.
TEST_F(MenuCommunityTest, TheNoRankPictureFollowsTheLanguage) {
    language = 0;
    open();
    openDetail(3, rankList({{"u-9", "Nine", 5}}));
    EXPECT_TRUE(shown(menu->rankingSelfNoRankZHTWObj));
    EXPECT_FALSE(shown(menu->rankingSelfNoRankENUSObj));
    EXPECT_EQ(menu->rankingSelfMyRankLabel->text(), sys().getText(CONST::TEXT_RANK_MY_RANK));
    const std::string chineseTitle = menu->titleLabel->text();
    tap(hub->btnMenuSettingObj);
    ASSERT_TRUE(
        e().runUntil([&] { return hub->menuSetting->state() == MenuSetting::STATE_SHOWING; }, 60 * 2));
    tap(hub->menuSetting->englishToggle->object());
    ASSERT_EQ(sys().language(), 1);
    EXPECT_FALSE(shown(menu->rankingSelfNoRankZHTWObj));
    EXPECT_TRUE(shown(menu->rankingSelfNoRankENUSObj));
    EXPECT_EQ(menu->rankingSelfMyRankLabel->text(), sys().getText(CONST::TEXT_RANK_MY_RANK));
    EXPECT_EQ(menu->titleLabel->text(), sys().getText(CONST::TEXT_RANK_LEVEL));
    EXPECT_NE(menu->titleLabel->text(), chineseTitle);
}

// The time-attack ranking shows its values as times, every other as counts with thousands separators.
TEST_F(MenuCommunityTest, TimeAttackShowsTimesAndTheOthersCounts) {
    open();
    for (int index = 0; index < 10; ++index) {
        SCOPED_TRACE(index);
        openDetail(index, rankList({{"u-9", "Nine", 1234567}, {"u-8", "Eight", 83.5}}));
        const std::vector<StructRankingDetailItem*> rows = entryRows();
        ASSERT_EQ(rows.size(), 2u);
        if (index == 7) {
            EXPECT_EQ(rows[0]->scoreLabel->text(), GameSystem::ConvertTime(1234567));
            EXPECT_EQ(rows[1]->scoreLabel->text(), GameSystem::ConvertTime(83.5f));
            EXPECT_NE(rows[1]->scoreLabel->text(), "84");
        } else {
            EXPECT_EQ(rows[0]->scoreLabel->text(), "1,234,567");
            EXPECT_EQ(rows[1]->scoreLabel->text(), "84");
        }
        EXPECT_EQ(rows[0]->rankingLabel->text(), "NO.1");
        EXPECT_EQ(rows[1]->nameLabel->text(), "Eight");
        back();
    }
}

// Each input in each state: what the menu does with it, heard through the sound, the page, the state
// and what is on top of the hub once every animation has ended. Leaving the detail page by the hub's
// bar runs its exit first: the own bar slides away and the entries are gone.
TEST_F(MenuCommunityTest, EachInputInEachState) {
    using Input = SubMenuInput;
    enum class After { Same, Categories, Hub, Shop };
    struct Case {
        int state;
        Input input;
        const char* sound; // "" for none
        After after;
    };
    const char* weak = CONST::SFX_BTN_WEAK;
    const char* strong = CONST::SFX_BTN_STRONG;
    const Case cases[] = {
        {0, Input::BackButton, "", After::Same},
        {0, Input::BackKey, "", After::Same},
        {0, Input::Home, "", After::Same},
        {0, Input::Another, "", After::Same},
        {0, Input::OwnBarButton, "", After::Same},
        {1, Input::BackButton, weak, After::Hub},
        {1, Input::BackKey, weak, After::Hub},
        {1, Input::Home, strong, After::Hub},
        {1, Input::Another, strong, After::Shop},
        {1, Input::OwnBarButton, "", After::Same},
        {2, Input::BackButton, weak, After::Categories},
        {2, Input::BackKey, weak, After::Categories},
        {2, Input::Home, strong, After::Hub},
        {2, Input::Another, strong, After::Shop},
        {2, Input::OwnBarButton, weak, After::Categories},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + ", input " + std::to_string(int(c.input)));
        open();
        if (c.state == MenuCommunity::STATE_RANK_DETAIL) openDetail(1, rankList({{kPlayer, "Me", 12}}));
        if (c.state == MenuCommunity::STATE_ANIMATING) {
            answer("game_rank_list", success(), 60 * 60); // an answer a minute away
            tap(categoryRow(0)->btnObj);
            ASSERT_EQ(menu->state(), MenuCommunity::STATE_ANIMATING);
            sounds->plays.clear();
        }
        eng::Object* page = c.state == 2 ? menu->rankingDetailObj.get() : menu->rankingObj.get();
        send(c.input, *menu->btnBackObj, *hub->btnMenuShopObj, *hub->btnMenuCommunityObj);
        EXPECT_EQ(sounds->plays, std::string(c.sound).empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.sound});
        if (c.after == After::Same) {
            EXPECT_EQ(menu->state(), c.state);
            EXPECT_TRUE(page->activeInHierarchy());
        }
        if (c.state == 2 && (c.after == After::Hub || c.after == After::Shop)) {
            runFor(0.6f);
            EXPECT_GT(menu->rankingSelfItemObj->transform().localPosition().x, 700)
                << "the own bar left first";
            EXPECT_EQ(top(), "MenuCommunity") << "the menu is still there";
        }
        const auto settled = [&] {
            switch (c.after) {
            case After::Same:
                return true;
            case After::Categories:
                return menu->state() == MenuCommunity::STATE_RANK;
            case After::Hub:
                return top() == "hub" && !menu->object().activeSelf();
            case After::Shop:
                return top() == "MenuShopTest" && !menu->object().activeSelf();
            }
            return false;
        };
        runFor(1.5f);
        EXPECT_TRUE(e().runUntil(settled, 60 * 4));
        switch (c.after) {
        case After::Same:
            EXPECT_EQ(top(), "MenuCommunity");
            EXPECT_TRUE(page->activeInHierarchy());
            break;
        case After::Categories:
            EXPECT_TRUE(shown(menu->rankingObj));
            EXPECT_FALSE(shown(menu->rankingDetailObj));
            EXPECT_FALSE(shown(menu->rankingSelfObj));
            EXPECT_EQ(menu->titleKey(), CONST::TEXT_RANK_TITLE);
            break;
        case After::Hub:
        case After::Shop:
            EXPECT_EQ(top(), c.after == After::Hub ? "hub" : "MenuShopTest");
            EXPECT_FALSE(menu->object().activeSelf());
            break;
        }
        if (c.state == 2 && c.after != After::Same) {
            EXPECT_FALSE(sys().rankingDatas.has_value());
        }
    }
}

// Coming back from another menu, the frame is already on screen: the categories come in at once.
TEST_F(MenuCommunityTest, ComingFromAnotherMenuSkipsTheDropIn) {
    open();
    const eng::Vec3 bgOrigin = menu->bgSprite->object().transform().localPosition();
    tap(hub->btnMenuShopObj);
    ASSERT_TRUE(e().runUntil([&] { return top() == "MenuShopTest" && shop->isMenuOperable(); }, 60 * 3));
    tap(hub->btnMenuCommunityObj);
    ASSERT_TRUE(e().runUntil([&] { return top() == "MenuCommunity"; }, 60 * 3));
    EXPECT_NEAR(menu->bgSprite->object().transform().localPosition().y, bgOrigin.y, 0.01f);
    EXPECT_TRUE(shown(menu->rankingObj));
    settle(MenuCommunity::STATE_RANK);
}

} // namespace
} // namespace quiz::test
