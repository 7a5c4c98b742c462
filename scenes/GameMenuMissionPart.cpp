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

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
constexpr float kTitleY = 385; // under the header's settings button
// The lists fill the screen between the title bar and the hub's bottom bar.
constexpr float kListTop = 325;
constexpr float kListBottom = -505;
constexpr float kListWidth = 700;
constexpr eng::Vec2 kRowSize{660, 150};
constexpr float kRowSpace = 12;
constexpr eng::Vec2 kEntrySize{560, 170};
constexpr eng::Vec2 kIconSize{44, 44};

enum Depth { BACK = 0, BODY = 1, FILL = 2, ICON = 3, TEXT = 4, BADGE = 5, BADGE_TEXT = 6 };

eng::Object* node(eng::Object* parent, std::string name, eng::Vec2 position) {
    eng::Object* o = parent->engine().createObject(std::move(name), parent);
    o->setLayer(parent->layer());
    o->transform().setLocalPosition({position.x, position.y, 0});
    return o;
}

ui::Label* label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Color color,
                 int fontSize, ui::Label::Alignment alignment = ui::Label::Alignment::Center,
                 int depth = TEXT) {
    ui::Label* l = ui::Builder::label(parent, std::move(name), position, size, color, {}, fontSize);
    l->setAlignment(alignment);
    l->setDepth(depth);
    return l;
}

eng::Object* sprite(eng::Object* parent, std::string name, std::string spriteName, eng::Vec2 position,
                    eng::Vec2 size, int depth) {
    return &ui::Builder::sprite(parent, std::move(name), std::move(spriteName), position, size, depth)
                ->object();
}

void frame(MenuMission& menu, eng::Object* o) {
    ui::Sprite* bg = ui::Builder::sprite(o, "Background", "mission_back", {0, 0}, {720, 1020}, BACK);
    ui::Builder::collider(*bg); // presses over the world stop here
    menu.bgSprite = bg;
    menu.titleBGObj = sprite(o, "TitleBG", "menu_title_back", {0, kTitleY}, {720, 110}, BODY);
    eng::Object* title = node(o, "TitleItem", {0, kTitleY});
    menu.titleItemObj = title;
    menu.titleLabel = label(title, "TitleLabel", {0, 0}, {420, 70}, kWhite, 44);
    menu.titleGearObj = sprite(o, "TitleGear", "menu_title_gear", {280, kTitleY}, {80, 80}, ICON);
    menu.btnBackObj =
        &ui::Builder::button(o, "BtnBack", "menu_btn_back", {-290, kTitleY}, {110, 90}, ICON)->object();
}

eng::Object* entry(eng::Object* page, std::string name, float y, eng::Ref<ui::Label>& caption) {
    ui::Button* b =
        ui::Builder::button(page, "Btn" + name, "mission_entry_" + name, {0, y}, kEntrySize, BODY);
    caption = label(&b->object(), "NameLabel", {40, 0}, {420, 70}, kWhite, 42);
    return &b->object();
}

void mainPage(MenuMission& menu, eng::Object* o) {
    eng::Object* page = node(o, "MainPage", {0, 0});
    menu.mainPageObj = page;
    menu.dailyItemObj = entry(page, "Daily", 200, menu.dailyItemNameLabel);
    menu.achieveItemObj = entry(page, "Achieve", -10, menu.achieveItemNameLabel);
    menu.moreGameItemObj = entry(page, "MoreGame", -220, menu.moreGameItemNameLabel);
    eng::Object* badge = sprite(menu.dailyItemObj.get(), "Badge", "menu_badge", {230, 60}, {90, 44}, BADGE);
    menu.dailyNumberObj = badge;
    menu.dailyNumberLabel =
        label(badge, "Label", {0, 0}, {80, 40}, kWhite, 26, ui::Label::Alignment::Center, BADGE_TEXT);
}

// The reward column: the coin or first diamond icon beside the first amount, the second diamond beside
// the second amount. Missions have it whole too: some pay diamonds only.
void rewards(StructProgressItem& row, eng::Object* o) {
    row.coinIcon01Obj = sprite(o, "CoinIcon01", "menu_icon_coin", {200, 32}, kIconSize, ICON);
    row.diamondIcon01Obj = sprite(o, "DiamondIcon01", "menu_icon_diamond", {200, 32}, kIconSize, ICON);
    row.diamondIcon02Obj = sprite(o, "DiamondIcon02", "menu_icon_diamond", {200, -32}, kIconSize, ICON);
    row.amount01Label = label(o, "Amount01Label", {275, 32}, {100, 44}, kInk, 28, ui::Label::Alignment::Left);
    row.amount02Label =
        label(o, "Amount02Label", {275, -32}, {100, 44}, kInk, 28, ui::Label::Alignment::Left);
}

StructProgressItem* templateRow(eng::Object* content, ui::ScrollView& scroll, StructProgressItem::Type type) {
    const bool achieve = type == StructProgressItem::Type::Achieve;
    ui::Sprite* back = ui::Builder::sprite(content, "Row", "mission_row_back", {0, 0}, kRowSize, BACK);
    ui::Builder::collider(*back);
    eng::Object* o = &back->object();
    o->addComponent<ui::DragForwarder>()->scrollView = &scroll;
    auto* row = o->addComponent<StructProgressItem>();
    row->itemType = type;
    row->btnObj = o;
    const float textX = achieve ? -200 : -300;
    const float descriptionY = achieve ? 0 : 30;
    if (achieve) {
        row->star01Obj = sprite(o, "Star01", "mission_star", {-280, 40}, {40, 40}, ICON);
        row->star02Obj = sprite(o, "Star02", "mission_star", {-280, 0}, {40, 40}, ICON);
        row->star03Obj = sprite(o, "Star03", "mission_star", {-280, -40}, {40, 40}, ICON);
        row->nameLabel =
            label(o, "NameLabel", {textX + 180, 45}, {360, 44}, kInk, 32, ui::Label::Alignment::Left);
    }
    const eng::Vec2 descriptionAt{textX + 190, descriptionY};
    row->titleZHTWLabel =
        label(o, "TitleZHTWLabel", descriptionAt, {380, 40}, kInk, 26, ui::Label::Alignment::Left);
    row->titleENUSLabel =
        label(o, "TitleENUSLabel", descriptionAt, {380, 40}, kInk, 24, ui::Label::Alignment::Left);
    eng::Object* bar = node(o, "ProgressBar", {textX + 180, -45});
    row->progressBarObj = bar;
    sprite(bar, "BarBack", "menu_gauge_back", {0, 0}, {360, 30}, BODY);
    ui::Sprite* fill = ui::Builder::sprite(bar, "BarFill", "mission_gauge_fill", {0, 0}, {356, 26}, FILL);
    fill->setType(ui::Sprite::Type::Filled);
    fill->setFillDirection(ui::Sprite::FillDirection::Horizontal);
    row->progressSprite = fill;
    row->progressLabel = label(bar, "ProgressLabel", {0, 0}, {340, 30}, kWhite, 24);
    row->completeObj = sprite(o, "Complete", "mission_complete", {textX + 180, -45}, {200, 44}, ICON);
    rewards(*row, o);
    return row;
}

eng::Object* listPage(eng::Object* o, std::string name, eng::Ref<WidgetScrollView>& view,
                      StructProgressItem::Type type) {
    eng::Object* page = node(o, std::move(name), {0, 0});
    const float height = kListTop - kListBottom;
    const float centreY = (kListTop + kListBottom) / 2;
    ui::Widget* area = ui::Builder::widget(page, "ListArea", {0, centreY}, {kListWidth, height});
    ui::ScrollView* scroll = ui::Builder::scrollView(page, "List", {0, centreY, kListWidth, height},
                                                     GameMenuPart::SUB_MENU_DEPTH + 1);
    eng::Object* content = &scroll->object();
    eng::Object* marker = node(content, "Start", {0, kListTop - kRowSize.y / 2 - kRowSpace / 2});
    StructProgressItem* proto = templateRow(content, *scroll, type);
    auto* list = content->addComponent<WidgetScrollView>();
    list->prototypeItem = proto;
    list->scrollView = scroll;
    list->scrollViewAnchorWidget = area;
    list->startPositionObj = marker;
    list->itemSpace = kRowSpace;
    view = list;
    return page;
}

} // namespace

void GameMenuParts::mission(GameMenuPart& part) {
    eng::Object* o = &part.slot;
    o->addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH);
    auto* menu = o->addComponent<MenuMission>();
    frame(*menu, o);
    mainPage(*menu, o);
    menu->dailyPageObj = listPage(o, "DailyPage", menu->dailyScrollView, StructProgressItem::Type::Mission);
    menu->achievePageObj =
        listPage(o, "AchievePage", menu->achieveScrollView, StructProgressItem::Type::Achieve);
    part.hub.menuMission = menu;
}

} // namespace quiz
