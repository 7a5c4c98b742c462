// The community part of "GameMenu": builds the ranking menu into part.slot and sets the hub's
// menuCommunity. The category page's list fills the screen between the title bar and the hub's bar;
// the detail page's list stops at the own bar, which sits just above the hub's bar.
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragForwarder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "menus/GameMenu.h"
#include "menus/MenuCommunity.h"
#include "menus/StructRankingDetailItem.h"
#include "menus/StructRankingItem.h"
#include "scenes/GameMenuParts.h"
#include "toolkit/WidgetScrollView.h"

#include <string>

namespace quiz {

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
const eng::Color kGold{0.95f, 0.75f, 0.2f, 1};
constexpr float kListTop = GameMenuPart::SUB_MENU_LIST_TOP;
constexpr float kListBottom = GameMenuPart::SUB_MENU_LIST_BOTTOM;
// Sets the own bar's position and also how far the detail list stops above kListBottom, so a new
// height moves both together.
constexpr float kSelfHeight = 130;
// The middle of a strip that stands on kListBottom: with a list bottom of -500, say, the strip
// would run from -500 to -370 and its middle would be -435.
constexpr float kSelfY = kListBottom + kSelfHeight / 2;
constexpr eng::Vec2 kCategorySize{660, 120};
constexpr eng::Vec2 kEntrySize{660, 130};
constexpr float kRowSpace = 12;
constexpr eng::Vec2 kHeadSize{100, 100};
constexpr eng::Vec2 kHeadAt{-220, 0};
// face builds one portrait per rank, so raising this also needs a further "menu_head_syla" sprite
// for the new rank.
constexpr int kHeroineRanks = 5;

enum Depth { BACK = 0, BODY = 1, ICON = 3 };

// A row's background, which takes its taps and passes its drags on to the list.
eng::Object* rowBack(eng::Object* content, ui::ScrollView& scroll, const char* spriteName, eng::Vec2 size) {
    // The row is made at the origin because it serves as the list's template, and placing rows is
    // the list's work.
    ui::Sprite* back = ui::Builder::sprite(content, "Row", spriteName, {0, 0}, size, BACK);
    ui::Builder::collider(*back);
    eng::Object* o = &back->object();
    // The collider above lies over the list, so without the forwarder a drag that starts on a row
    // would not scroll.
    o->addComponent<ui::DragForwarder>()->scrollView = &scroll;
    return o;
}

// Builds the template for the category list and has the signature listPage expects of a row
// builder. The labels stay without text here; filling them is left to whoever uses the row's
// fields.
StructRankingItem* categoryRow(eng::Object* content, ui::ScrollView& scroll) {
    eng::Object* o = rowBack(content, scroll, "ranking_category_back", kCategorySize);
    auto* row = o->addComponent<StructRankingItem>();
    // The background object itself is the tap target, since it carries the collider.
    row->btnObj = o;
    row->titleLabel =
        GameMenuPart::label(o, "TitleLabel", {-280, 18}, {420, 50}, kInk, 36, ui::Label::Alignment::Left);
    row->dateLabel =
        GameMenuPart::label(o, "DateLabel", {-280, -30}, {420, 36}, kInk, 24, ui::Label::Alignment::Left);
    GameMenuPart::sprite(o, "Arrow", "ranking_arrow", {280, 0}, {50, 60}, ICON);
    return row;
}

// The face: the heroine-rank portraits in rank order, the loading mark, and the avatar's quad above them.
void face(StructRankingDetailItem& row, eng::Object* o) {
    // The frame is 16 larger than the portrait and lies behind it, so a border of 8 shows on each
    // side.
    GameMenuPart::sprite(o, "HeadFrame", "menu_head_frame", kHeadAt, kHeadSize + eng::Vec2{16, 16}, BODY);
    // Rank r is stored at headSprites[r - 1]. The five portraits are stacked on one spot at one
    // depth and left active, so the user of the row has to show just the one that fits.
    for (int rank = 1; rank <= kHeroineRanks; ++rank)
        row.headSprites.emplace_back(ui::Builder::sprite(o, "HeadIcon" + std::to_string(rank),
                                                         "menu_head_syla" + std::to_string(rank), kHeadAt,
                                                         kHeadSize, ICON));
    row.headLoadingObj =
        GameMenuPart::sprite(o, "HeadLoading", "ranking_head_loading", kHeadAt, kHeadSize, ICON);
    // quadRenderer takes no position, so the quad is moved by hand onto the spot of the portraits.
    eng::MeshRenderer* render = GameMenuPart::quadRenderer(o, "HeadRender", kHeadSize);
    render->transform().setLocalPosition({kHeadAt.x, kHeadAt.y, 0});
    row.headRender = render;
}

// Template row of the detail list: rowBack gives the tap and drag handling, face adds the picture,
// and the labels take rank, name and score.
StructRankingDetailItem* entryRow(eng::Object* content, ui::ScrollView& scroll) {
    eng::Object* o = rowBack(content, scroll, "ranking_entry_back", kEntrySize);
    auto* row = o->addComponent<StructRankingDetailItem>();
    row->rankingLabel =
        GameMenuPart::label(o, "RankingLabel", {-300, 0}, {150, 50}, kGold, 30, ui::Label::Alignment::Left);
    face(*row, o);
    row->nameLabel =
        GameMenuPart::label(o, "NameLabel", {-150, 22}, {420, 44}, kInk, 30, ui::Label::Alignment::Left);
    row->scoreLabel =
        GameMenuPart::label(o, "ScoreLabel", {-150, -28}, {420, 40}, kInk, 28, ui::Label::Alignment::Left);
    return row;
}

// The own bar above the hub's bar: its shadow drops in from above, its item slides in from the side.
void selfBar(MenuCommunity& menu, eng::Object* o) {
    // The bar gets a panel of its own, two above the menu's panel, so its order against the rest
    // of the menu does not hang on the depths of single sprites.
    eng::Object* bar = &ui::Builder::panel(o, "RankingSelf", GameMenuPart::SUB_MENU_DEPTH + 2)->object();
    menu.rankingSelfObj = bar;
    // The shadow hangs on the bar and not on the item, so the two can move separately. It is 150
    // high against the button's 120 and shows 15 above and below it.
    menu.rankingSelfShadowObj = GameMenuPart::sprite(bar, "Shadow", "ranking_self_shadow", {0, kSelfY},
                                                     {720, kSelfHeight + 20}, BACK);
    // The height is set on this node and its children are placed relative to it, so moving the
    // item carries the button, the labels and the no-rank pictures along.
    eng::Object* item = GameMenuPart::node(bar, "Item", {0, kSelfY});
    menu.rankingSelfItemObj = item;
    ui::Button* button = ui::Builder::button(item, "BtnRankingSelf", "ranking_self_back", {0, 0},
                                             {680, kSelfHeight - 10}, BODY);
    menu.btnRankingSelfObj = &button->object();
    menu.rankingSelfMyRankLabel = GameMenuPart::label(item, "MyRankLabel", {-230, 30}, {200, 40}, kWhite, 26,
                                                      ui::Label::Alignment::Left);
    menu.rankingSelfRankLabel =
        GameMenuPart::label(item, "RankLabel", {-230, -20}, {200, 50}, kGold, 36, ui::Label::Alignment::Left);
    menu.rankingSelfValueLabel =
        GameMenuPart::label(item, "ValueLabel", {60, 0}, {360, 50}, kWhite, 36, ui::Label::Alignment::Left);
    // Both language pictures sit under one node: switching the node shows or hides the notice,
    // while switching a picture picks the language.
    eng::Object* noRank = GameMenuPart::node(item, "NoRank", {150, 0});
    menu.rankingSelfNoRankObj = noRank;
    menu.rankingSelfNoRankZHTWObj =
        GameMenuPart::sprite(noRank, "NoRankZHTW", "ranking_no_rank_zhtw", {0, 0}, {200, 60}, ICON);
    menu.rankingSelfNoRankENUSObj =
        GameMenuPart::sprite(noRank, "NoRankENUS", "ranking_no_rank_enus", {0, 0}, {200, 60}, ICON);
}

} // namespace

// The menu component is added before the frame and the pages because they are stored in it, and
// the hub receives it last, when its fields are filled.
void GameMenuParts::community(GameMenuPart& part) {
    eng::Object* o = &part.slot;
    o->addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH);
    auto* menu = o->addComponent<MenuCommunity>();
    GameMenuPart::subMenuFrame(*menu, o, "ranking_back");
    // The row height passed here must be that of the rows categoryRow builds, so both use
    // kCategorySize. With the space of 12, one row follows the next at 132 units.
    const GameMenuPart::ListPage categories = GameMenuPart::listPage(o, "RankingPage", kListTop, kListBottom,
                                                                     kCategorySize.y, kRowSpace, categoryRow);
    menu->rankingObj = categories.page;
    menu->rankingScrollView = categories.list;
    // Ends kSelfHeight higher than the category list, so that the last entries are not covered by
    // the own bar.
    const GameMenuPart::ListPage entries = GameMenuPart::listPage(
        o, "RankingDetailPage", kListTop, kListBottom + kSelfHeight, kEntrySize.y, kRowSpace, entryRow);
    menu->rankingDetailObj = entries.page;
    menu->rankingDetailScrollView = entries.list;
    selfBar(*menu, o);
    part.hub.menuCommunity = menu;
}

} // namespace quiz
