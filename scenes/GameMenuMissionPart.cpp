// The mission part of "GameMenu": builds its menu into part.slot and sets the hub's menuMission.
#include "engine/core/Engine.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragForwarder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "menus/GameMenu.h"
#include "menus/MenuMission.h"
#include "menus/StructProgressItem.h"
#include "scenes/GameMenuParts.h"
#include "toolkit/WidgetScrollView.h"

#include <string>

namespace quiz {

namespace {

// Used for the captions on the entry buttons, the badge and the progress bar; the texts on the
// rows use kInk.
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
// The lists fill the screen between the title bar and the hub's bottom bar.
constexpr float kListTop = GameMenuPart::SUB_MENU_LIST_TOP;
constexpr float kListBottom = GameMenuPart::SUB_MENU_LIST_BOTTOM;
// The height is also given to listPage as the row height, so template and list agree. With
// kRowSpace, rows repeat every 162 units.
constexpr eng::Vec2 kRowSize{660, 150};
constexpr float kRowSpace = 12;
constexpr eng::Vec2 kEntrySize{560, 170};
constexpr eng::Vec2 kIconSize{44, 44};

enum Depth { BACK = 0, BODY = 1, FILL = 2, ICON = 3, TEXT = 4, BADGE = 5, BADGE_TEXT = 6 };

// The name completes both the object's name and the sprite's, so "Daily" needs a sprite
// "mission_entry_Daily". The button is returned and its label, still without text, goes out
// through caption.
eng::Object* entry(eng::Object* page, std::string name, float y, eng::Ref<ui::Label>& caption) {
    ui::Button* b =
        ui::Builder::button(page, "Btn" + name, "mission_entry_" + name, {0, y}, kEntrySize, BODY);
    caption = GameMenuPart::label(&b->object(), "NameLabel", {40, 0}, {420, 70}, kWhite, 42);
    return &b->object();
}

void mainPage(MenuMission& menu, eng::Object* o) {
    eng::Object* page = GameMenuPart::node(o, "MainPage", {0, 0});
    menu.mainPageObj = page;
    // The entries are 210 apart and 170 high, which leaves 40 between them.
    menu.dailyItemObj = entry(page, "Daily", 200, menu.dailyItemNameLabel);
    menu.achieveItemObj = entry(page, "Achieve", -10, menu.achieveItemNameLabel);
    menu.moreGameItemObj = entry(page, "MoreGame", -220, menu.moreGameItemNameLabel);
    // The badge hangs on the daily entry and moves with it, so dailyItemObj must be set before
    // this line.
    eng::Object* badge =
        GameMenuPart::sprite(menu.dailyItemObj.get(), "Badge", "menu_badge", {230, 60}, {90, 44}, BADGE);
    menu.dailyNumberObj = badge;
    menu.dailyNumberLabel = GameMenuPart::label(badge, "Label", {0, 0}, {80, 40}, kWhite, 26,
                                                ui::Label::Alignment::Center, BADGE_TEXT);
}

// The reward column: the coin or first diamond icon beside the first amount, the second diamond beside
// the second amount. Missions have it whole too: some pay diamonds only.
void rewards(StructProgressItem& row, eng::Object* o) {
    // The coin and the first diamond share one spot, so the row has to show just one of them,
    // depending on what the first amount pays.
    row.coinIcon01Obj = GameMenuPart::sprite(o, "CoinIcon01", "menu_icon_coin", {200, 32}, kIconSize, ICON);
    row.diamondIcon01Obj =
        GameMenuPart::sprite(o, "DiamondIcon01", "menu_icon_diamond", {200, 32}, kIconSize, ICON);
    row.diamondIcon02Obj =
        GameMenuPart::sprite(o, "DiamondIcon02", "menu_icon_diamond", {200, -32}, kIconSize, ICON);
    row.amount01Label =
        GameMenuPart::label(o, "Amount01Label", {275, 32}, {100, 44}, kInk, 28, ui::Label::Alignment::Left);
    row.amount02Label =
        GameMenuPart::label(o, "Amount02Label", {275, -32}, {100, 44}, kInk, 28, ui::Label::Alignment::Left);
}

// Builds the template for both lists. The type decides the layout and is also kept in itemType, so
// that the row knows its kind later.
StructProgressItem* templateRow(eng::Object* content, ui::ScrollView& scroll, StructProgressItem::Type type) {
    const bool achieve = type == StructProgressItem::Type::Achieve;
    ui::Sprite* back = ui::Builder::sprite(content, "Row", "mission_row_back", {0, 0}, kRowSize, BACK);
    ui::Builder::collider(*back);
    eng::Object* o = &back->object();
    o->addComponent<ui::DragForwarder>()->scrollView = &scroll;
    auto* row = o->addComponent<StructProgressItem>();
    row->itemType = type;
    row->btnObj = o;
    // Achievement rows start their text 100 further right to make room for the stars, whose right
    // edge is at -260. Their description drops to 0 because the name takes the line above.
    const float textX = achieve ? -200 : -300;
    const float descriptionY = achieve ? 0 : 30;
    // Mission rows leave the three stars and nameLabel unset, so code that uses these fields has
    // to look at itemType first.
    if (achieve) {
        row->star01Obj = GameMenuPart::sprite(o, "Star01", "mission_star", {-280, 40}, {40, 40}, ICON);
        row->star02Obj = GameMenuPart::sprite(o, "Star02", "mission_star", {-280, 0}, {40, 40}, ICON);
        row->star03Obj = GameMenuPart::sprite(o, "Star03", "mission_star", {-280, -40}, {40, 40}, ICON);
        row->nameLabel = GameMenuPart::label(o, "NameLabel", {textX + 180, 45}, {360, 44}, kInk, 32,
                                             ui::Label::Alignment::Left);
    }
    // Labels are placed by their middle, so adding half the width of 380 puts the left edge at
    // textX. The two languages share the spot, and one has to be hidden.
    const eng::Vec2 descriptionAt{textX + 190, descriptionY};
    row->titleZHTWLabel = GameMenuPart::label(o, "TitleZHTWLabel", descriptionAt, {380, 40}, kInk, 26,
                                              ui::Label::Alignment::Left);
    row->titleENUSLabel = GameMenuPart::label(o, "TitleENUSLabel", descriptionAt, {380, 40}, kInk, 24,
                                              ui::Label::Alignment::Left);
    eng::Object* bar = GameMenuPart::node(o, "ProgressBar", {textX + 180, -45});
    row->progressBarObj = bar;
    GameMenuPart::sprite(bar, "BarBack", "menu_gauge_back", {0, 0}, {360, 30}, BODY);
    // Two units smaller than the back on each side, which leaves a thin border. Being of the
    // Filled type, it shows progress by its fill amount and keeps its size.
    ui::Sprite* fill = ui::Builder::sprite(bar, "BarFill", "mission_gauge_fill", {0, 0}, {356, 26}, FILL);
    fill->setType(ui::Sprite::Type::Filled);
    fill->setFillDirection(ui::Sprite::FillDirection::Horizontal);
    row->progressSprite = fill;
    row->progressLabel = GameMenuPart::label(bar, "ProgressLabel", {0, 0}, {340, 30}, kWhite, 24);
    // Takes the same place as the progress bar, so a row should show one or the other.
    row->completeObj =
        GameMenuPart::sprite(o, "Complete", "mission_complete", {textX + 180, -45}, {200, 44}, ICON);
    rewards(*row, o);
    return row;
}

// Returns the page and hands the scroll view out through view, so that one call fills both fields
// of the menu.
eng::Object* listPage(eng::Object* o, std::string name, eng::Ref<WidgetScrollView>& view,
                      StructProgressItem::Type type) {
    // The row builder gets just the content and the scroll view, so the lambda brings the type
    // along. It is captured by value and stays valid however long the builder is kept.
    const GameMenuPart::ListPage page = GameMenuPart::listPage(
        o, std::move(name), kListTop, kListBottom, kRowSize.y, kRowSpace,
        [type](eng::Object* content, ui::ScrollView& scroll) { return templateRow(content, scroll, type); });
    view = page.list;
    return page.page;
}

} // namespace

// The menu component is added before the frame and the pages, which are stored in it, and goes to
// the hub at the end, with its fields set.
void GameMenuParts::mission(GameMenuPart& part) {
    eng::Object* o = &part.slot;
    o->addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH);
    auto* menu = o->addComponent<MenuMission>();
    GameMenuPart::subMenuFrame(*menu, o, "mission_back");
    mainPage(*menu, o);
    // The two pages fill the same area and are both left active here, so showing one at a time is
    // left to the menu.
    menu->dailyPageObj = listPage(o, "DailyPage", menu->dailyScrollView, StructProgressItem::Type::Mission);
    menu->achievePageObj =
        listPage(o, "AchievePage", menu->achieveScrollView, StructProgressItem::Type::Achieve);
    part.hub.menuMission = menu;
}

} // namespace quiz
