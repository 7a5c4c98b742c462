// The stage part of "GameMenu": builds stage select into part.slot and sets the hub's menuStage. The
// menu's own panel holds its background (which takes every press between the header and the bar, so
// nothing reaches the world beneath) and the title bar; a clipping panel above it holds the two row
// columns between the title bar and the bottom bar; the booster page and its dimming sit above both,
// still below the header and the bar, so the bar's Home stays pressable on the page.
#include "core/CONST.h"
#include "engine/core/Engine.h"
#include "engine/ui/Builder.h"
#include "engine/ui/DragForwarder.h"
#include "engine/ui/ScrollBar.h"
#include "menus/GameMenu.h"
#include "menus/MenuStage.h"
#include "menus/StructStageItem.h"
#include "scenes/GameMenuParts.h"

#include <string>
#include <tuple>

namespace quiz {

namespace {

const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
constexpr eng::Vec2 kBody{720, 1020}; // between the header and the bar
constexpr float kTitleY = 385; // under the header's settings button
constexpr eng::Vec4 kListClip{0, -90, 720, 840}; // from the bar's top to the title bar's bottom
constexpr eng::Vec2 kRowOrigin{0, 260};          // the newest row, just under the title bar
constexpr eng::Vec2 kRowButton{600, 120};        // shorter than the space between rows

enum Depth { BACK = 0, BODY = 1, BUTTON = 2, ICON = 3 };

// A left-aligned label (the shared builder centres by default).
ui::Label* label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Color color,
                 int fontSize) {
    return GameMenuPart::label(parent, std::move(name), position, size, color, fontSize,
                               ui::Label::Alignment::Left);
}

eng::Object* button(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 position,
                    eng::Vec2 size, const char* caption = nullptr) {
    eng::Object* o =
        &ui::Builder::button(parent, std::move(name), std::move(sprite), position, size, BUTTON)->object();
    if (caption)
        GameMenuPart::label(o, "Label", {0, 0}, size - eng::Vec2(20, 10), kWhite, 30)->setText(caption);
    return o;
}

void titleBar(MenuStage& menu, eng::Object* top) {
    ui::Sprite* bar = ui::Builder::sprite(top, "TitleBG", "stage_title_back", {0, kTitleY}, {720, 110}, BODY);
    eng::Object* o = &bar->object();
    menu.titleBGObj = o;
    menu.btnBackObj = button(o, "BtnBack", "stage_btn_back", {-300, 0}, {100, 80});
    menu.btnInfoObj = button(o, "BtnInfo", "stage_btn_info", {300, 0}, {80, 80});
    ui::Sprite* plate = ui::Builder::sprite(o, "TitleItem", "stage_title_plate", {20, 0}, {380, 80}, BUTTON);
    menu.titleItemObj = &plate->object();
    menu.titleLabel = GameMenuPart::label(&plate->object(), "TitleLabel", {0, 0}, {360, 70}, kWhite, 34);
    menu.titleGearObj = GameMenuPart::sprite(o, "TitleGear", "stage_title_gear", {235, 0}, {80, 80}, ICON);
}

// A row: its button (which also drags the list), title, marks and three stars.
StructStageItem* row(eng::Object* root, std::string name, ui::ScrollView* view) {
    eng::Object* o = GameMenuPart::node(root, std::move(name), kRowOrigin);
    auto* item = o->addComponent<StructStageItem>();
    eng::Object* btn = button(o, "Button", "stage_row_back", {0, 0}, kRowButton);
    btn->addComponent<ui::DragForwarder>()->scrollView = view;
    item->btnObj = btn;
    item->titleLabel = label(o, "TitleLabel", {-60, 0}, {360, 60}, kInk, 32);
    item->clearMarkObj = GameMenuPart::sprite(o, "ClearMark", "stage_mark_clear", {250, 0}, {70, 70}, ICON);
    item->newMarkObj = GameMenuPart::sprite(o, "NewMark", "stage_mark_new", {-250, 40}, {90, 40}, ICON);
    eng::Ref<eng::Object>* stars[] = {&item->starObj01, &item->starObj02, &item->starObj03};
    for (int k = 0; k < 3; ++k)
        *stars[k] = GameMenuPart::sprite(o, "Star0" + std::to_string(k + 1), "stage_star",
                                         {90.0f + 40.0f * static_cast<float>(k), -30}, {36, 36}, ICON);
    return item;
}

void lists(eng::Engine& engine, MenuStage& menu, eng::Object* top) {
    ui::ScrollView* view =
        ui::Builder::scrollView(top, "ScrollView", kListClip, GameMenuPart::SUB_MENU_DEPTH + 1);
    eng::Object* panel = &view->object();
    menu.scrollView = view;
    menu.scrollViewPanel = view->panel();
    for (auto [rootName, root, prototype] :
         {std::tuple{"ParentStageItems", &menu.parentStageItemRootObj, &menu.parentStageItemPrototype},
          std::tuple{"ChildStageItems", &menu.childStageItemRootObj, &menu.childStageItemPrototype}}) {
        eng::Object* r = engine.createObject(rootName, panel);
        r->setLayer(panel->layer());
        *root = r;
        *prototype = row(r, "StageItem", view);
    }
    // Parents show no stars.
    for (eng::Ref<eng::Object>* star :
         {&menu.parentStageItemPrototype->starObj01, &menu.parentStageItemPrototype->starObj02,
          &menu.parentStageItemPrototype->starObj03})
        (*star)->setActive(false);

    eng::Object* bar = engine.createObject("ScrollBar", top);
    bar->setLayer(top->layer());
    bar->transform().setLocalPosition({345, kListClip.y, 0});
    auto* scrollBar = bar->addComponent<ui::ScrollBar>();
    scrollBar->background = ui::Builder::sprite(bar, "Back", "stage_scroll_back", {0, 0}, {8, 830}, BODY);
    scrollBar->foreground = ui::Builder::sprite(bar, "Fore", "stage_scroll_fore", {0, 0}, {8, 200}, BUTTON);
    view->verticalScrollBar = scrollBar;
    menu.scrollBarObj = bar;
}

// Two columns of four boosters, named by their price keys, each with its price.
void boosters(MenuStage& menu, eng::Object* body) {
    for (int i = 0; i < 8; ++i) {
        const float x = i % 2 == 0 ? -150.0f : 150.0f;
        const float y = 230.0f - 140.0f * static_cast<float>(i / 2);
        ui::Toggle* toggle = ui::Builder::toggle(body, "Item" + std::to_string(i), {x, y}, {270, 120});
        eng::Object* o = &toggle->object();
        o->getComponent<ui::Widget>()->setDepth(BUTTON);
        toggle->activeSprite->setDepth(ICON);
        label(o, "Name", {0, 25}, {250, 44}, kInk, 28)->setText(CONST::ITEM_KEYS[static_cast<size_t>(i)]);
        ui::Builder::sprite(o, "Coin", "menu_icon_coin", {-50, -25}, {36, 36}, ICON);
        menu.itemPriceLabels.emplace_back(label(o, "Price", {50, -25}, {130, 40}, kInk, 28));
        menu.btnItemObjs.emplace_back(o);
    }
}

void itemPage(eng::Engine& engine, MenuStage& menu, eng::Object* top) {
    eng::Object* layer = &ui::Builder::panel(top, "ItemLayer", GameMenuPart::SUB_MENU_DEPTH + 2)->object();
    ui::Sprite* dim = ui::Builder::sprite(layer, "ItemBackground", "stage_item_dim", {0, 0}, kBody, BACK);
    dim->setColor({0, 0, 0, 0.5f});
    ui::Builder::collider(*dim); // the list beneath the page takes no press
    menu.itemBackgroundWidget = dim;

    eng::Object* page = engine.createObject("ItemPage", layer);
    page->setLayer(layer->layer());
    menu.itemPageObj = page;
    ui::Sprite* board =
        ui::Builder::sprite(page, "ItemPageMain", "stage_item_board", {0, -20}, {640, 880}, BODY);
    ui::Builder::collider(*board);
    eng::Object* body = &board->object();
    menu.itemPageMainObj = body;
    ui::Label* title = GameMenuPart::label(body, "Title", {0, 360}, {580, 100}, kInk, 28);
    title->setOverflow(ui::Label::Overflow::ShrinkContent);
    menu.itemPageTitleLabel = title;
    boosters(menu, body);
    ui::Builder::sprite(body, "SummaryCoin", "menu_icon_coin", {-70, -290}, {44, 44}, ICON);
    menu.itemSummaryLabel = label(body, "Summary", {50, -290}, {160, 50}, kInk, 34);
    menu.btnItemCloseObj = button(body, "BtnClose", "stage_btn_close", {-150, -380}, {240, 90}, "Close");
    menu.btnItemPlayObj = button(body, "BtnPlay", "stage_btn_play", {150, -380}, {240, 90}, "Play");
}

} // namespace

void GameMenuParts::stage(GameMenuPart& part) {
    eng::Object* top = &part.slot;
    top->addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH);
    auto* menu = top->addComponent<MenuStage>();
    ui::Sprite* background = ui::Builder::sprite(top, "Background", "stage_back", {0, 0}, kBody, BACK);
    ui::Builder::collider(*background); // presses over the world stop here
    menu->backgroundWidget = background;
    titleBar(*menu, top);
    lists(part.engine, *menu, top);
    itemPage(part.engine, *menu, top);
    part.hub.menuStage = menu;
    for (GuidesInfo::GuidesType guide :
         {GuidesInfo::StageParent, GuidesInfo::StageChild, GuidesInfo::StageItem})
        part.guides.push_back(guide);
}

} // namespace quiz
