// The shop part of "GameMenu": builds its menu into part.slot and sets the hub's menuShop. The list page
// holds the products or packs between the title bar and the hub's bar; on the diamond page the banner
// takes the bottom of that space and the list's clip ends above it.
#include "engine/core/Engine.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragForwarder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "menus/GameMenu.h"
#include "menus/MenuShop.h"
#include "menus/StructShopItem.h"
#include "scenes/GameMenuParts.h"
#include "toolkit/WidgetScrollView.h"

#include <string>
#include <vector>

namespace quiz {

namespace {

// Builds the shop's whole object tree in code and files references to its pieces in one MenuShop
// component. GameMenuParts::shop creates that component, then passes it with the slot object
// through frame, mainPage, listPage and banner, which hang their objects under the same slot. The
// helpers above them create a single node, label or picture each, at positions local to the
// parent. The list page creates its scroll view before its rows, because the rows' drag forwarders
// point at it.
const eng::Color kWhite{1, 1, 1, 1};
const eng::Color kInk{0.22f, 0.14f, 0.1f, 1};
const eng::Color kBannerInk{1, 0.92f, 0.3f, 1};
constexpr float kTitleY = 385; // under the header's settings button
// The title plate is centred at 385 and 110 high, so its lower edge is at 330 and the list starts
// 5 units below it.
constexpr float kListTop = 325;
// The 1020 high background ends at -510, 5 units below this edge.
constexpr float kListBottom = -505;
constexpr float kBannerHeight = 130;
constexpr float kListWidth = 700;
constexpr eng::Vec2 kRowSize{660, 150};
constexpr float kRowSpace = 12;
constexpr eng::Vec2 kEntrySize{560, 170};
constexpr eng::Vec2 kIconSize{96, 96};
constexpr int kIconVariants = 4;

// The enum is unscoped so that its values pass directly as the int depths of the builder calls.
enum Depth { BACK = 0, BODY = 1, ICON = 3, TEXT = 4, BADGE = 5, BADGE_TEXT = 6 };

// The new object takes its parent's layer, so everything built through here stays on the slot's
// layer.
eng::Object* node(eng::Object* parent, std::string name, eng::Vec2 position) {
    eng::Object* o = parent->engine().createObject(std::move(name), parent);
    o->setLayer(parent->layer());
    o->transform().setLocalPosition({position.x, position.y, 0});
    return o;
}

// Text placed on a badge must pass BADGE_TEXT, since the default TEXT (4) is lower than BADGE (5).
ui::Label* text(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Color color,
                int fontSize, ui::Label::Alignment alignment = ui::Label::Alignment::Center, int depth = TEXT) {
    ui::Label* l = ui::Builder::label(parent, std::move(name), position, size, color, {}, fontSize);
    l->setAlignment(alignment);
    l->setDepth(depth);
    return l;
}

eng::Object* picture(eng::Object* parent, std::string name, std::string spriteName, eng::Vec2 position,
                     eng::Vec2 size, int depth) {
    return &ui::Builder::sprite(parent, std::move(name), std::move(spriteName), position, size, depth)
                ->object();
}

void frame(MenuShop& menu, eng::Object* o) {
    ui::Sprite* bg = ui::Builder::sprite(o, "Background", "shop_back", {0, 0}, {720, 1020}, BACK);
    ui::Builder::collider(*bg); // presses over the world stop here
    menu.bgSprite = bg;
    menu.titleBGObj = picture(o, "TitleBG", "menu_title_back", {0, kTitleY}, {720, 110}, BODY);
    // The title text hangs on a node of its own, so it can be moved without the plate, the gear or
    // the back button.
    eng::Object* title = node(o, "TitleItem", {0, kTitleY});
    menu.titleItemObj = title;
    menu.titleLabel = text(title, "TitleLabel", {0, 0}, {420, 70}, kWhite, 44);
    menu.titleGearObj = picture(o, "TitleGear", "menu_title_gear", {280, kTitleY}, {80, 80}, ICON);
    menu.btnBackObj =
        &ui::Builder::button(o, "BtnBack", "menu_btn_back", {-290, kTitleY}, {110, 90}, ICON)->object();
}

// An entry of the main page: the sliding item, its button and its name.
eng::Object* entry(eng::Object* page, const std::string& name, float y, eng::Ref<eng::Object>& button,
                   eng::Ref<ui::Label>& caption) {
    eng::Object* item = node(page, name + "Item", {0, y});
    // The name is part of the sprite name too: "Coin" gives the button BtnCoin with the sprite
    // shop_entry_Coin, so renaming an entry also changes the picture it asks for.
    ui::Button* b = ui::Builder::button(item, "Btn" + name, "shop_entry_" + name, {0, 0}, kEntrySize, BODY);
    // Both reference parameters are fields of the caller's MenuShop, so these assignments fill the
    // menu directly.
    button = &b->object();
    caption = text(item, "NameLabel", {60, 0}, {400, 70}, kWhite, 42);
    return item;
}

void mainPage(MenuShop& menu, eng::Object* o) {
    eng::Object* page = node(o, "MainPage", {0, 0});
    menu.mainPageObj = page;
    // Entries are 170 high and 210 apart, which leaves gaps of 40 between them.
    menu.diamondItemObj = entry(page, "Diamond", 200, menu.btnDiamondObj, menu.diamondItemNameLabel);
    menu.coinItemObj = entry(page, "Coin", -10, menu.btnCoinObj, menu.coinItemNameLabel);
    menu.heartItemObj = entry(page, "Heart", -220, menu.btnHeartObj, menu.heartItemNameLabel);
    // As a child of the diamond item the badge moves along with it, so that entry has to be built
    // first.
    eng::Object* badge = picture(menu.diamondItemObj.get(), "Sale", "menu_badge", {230, 60}, {90, 44}, BADGE);
    text(badge, "Label", {0, 0}, {80, 40}, kWhite, 26, ui::Label::Alignment::Center, BADGE_TEXT)->setText("Sale");
    menu.diamondSaleObj = badge;
}

// A type icon with its picture variants, exactly one of which a row shows.
eng::Object* typeIcon(eng::Object* row, const std::string& type, std::vector<eng::Ref<eng::Object>>& variants) {
    // The variants lie on top of each other and all stay active here. Their place in the vector
    // equals the number in the sprite name: index 2 of "coin" is shop_coin_2.
    eng::Object* icon = node(row, type + "Icon", {-250, 0});
    for (int n = 0; n < kIconVariants; ++n)
        variants.emplace_back(picture(icon, "Type" + std::to_string(n),
                                      "shop_" + type + "_" + std::to_string(n), {0, 0}, kIconSize, ICON));
    return icon;
}

// A row of the list; the VIP row shows its fixed mark instead of a type icon and a name.
StructShopItem* row(eng::Object* content, ui::ScrollView& scroll, const std::string& name, bool vip) {
    ui::Sprite* back =
        ui::Builder::sprite(content, name, vip ? "shop_row_vip" : "shop_row_back", {0, 0}, kRowSize, BACK);
    ui::Builder::collider(*back);
    eng::Object* o = &back->object();
    o->addComponent<ui::DragForwarder>()->scrollView = &scroll;
    auto* item = o->addComponent<StructShopItem>();
    item->diamondIconObj = typeIcon(o, "diamond", item->diamondIconTypeObjs);
    item->coinIconObj = typeIcon(o, "coin", item->coinIconTypeObjs);
    item->heartIconObj = typeIcon(o, "heart", item->heartIconTypeObjs);
    item->productNameLabel = text(o, "NameLabel", {-20, 0}, {300, 50}, kInk, 32, ui::Label::Alignment::Left);
    ui::Button* buy = ui::Builder::button(o, "BtnBuy", "shop_btn_buy", {220, 0}, {190, 90}, ICON);
    // The button covers part of the row, so it gets its own forwarder; a drag that begins on it
    // can then still reach the list.
    buy->object().addComponent<ui::DragForwarder>()->scrollView = &scroll;
    item->btnObj = &buy->object();
    item->priceLabel = text(&buy->object(), "PriceLabel", {0, 0}, {170, 50}, kWhite, 30);
    ui::Label* iconPrice = text(&buy->object(), "PriceIconLabel", {20, 0}, {120, 50}, kWhite, 30);
    // The diamond is a child of the price label, so switching that label on or off takes the icon
    // with it.
    picture(&iconPrice->object(), "DiamondIcon", "menu_icon_diamond", {-75, 0}, {40, 40}, BADGE);
    item->priceIconLabel = iconPrice;
    eng::Object* ad = node(o, "Ad", {-130, 50});
    item->adObj = ad;
    item->adZHTWObj = picture(ad, "AdZHTW", "shop_ad_zhtw", {0, 0}, {120, 40}, BADGE);
    item->adENUSObj = picture(ad, "AdENUS", "shop_ad_enus", {0, 0}, {120, 40}, BADGE);
    // The unused parts are built and then switched off, so the VIP row's StructShopItem has the
    // same references filled as an ordinary row's.
    if (vip) {
        for (const eng::Ref<eng::Object>& icon : {item->diamondIconObj, item->coinIconObj, item->heartIconObj})
            icon->setActive(false);
        ad->setActive(false);
        picture(o, "VipMark", "shop_vip_mark", {-150, 0}, {300, 110}, ICON);
    }
    return item;
}

void listPage(MenuShop& menu, eng::Object* o) {
    eng::Object* page = node(o, "ShopPage", {0, 0});
    menu.shopPageObj = page;
    // 325 - (-505) gives 830 for the full list; taking off the banner's 130 leaves 700.
    const float full = kListTop - kListBottom;
    const float shortened = full - kBannerHeight;
    menu.anchorWithoutDiscountWidget =
        ui::Builder::widget(page, "ListArea", {0, (kListTop + kListBottom) / 2}, {kListWidth, full});
    // The centre is 325 - 350 = -25, so this area runs from 325 down to -375, the banner's upper
    // edge. Both areas share the same top.
    menu.anchorWithDiscountWidget = ui::Builder::widget(
        page, "ListAreaWithDiscount", {0, kListTop - shortened / 2}, {kListWidth, shortened});
    // The clip is given as centre and size, and matches the area without the banner. The panel's
    // depth is one above that of the menu's own panel.
    ui::ScrollView* scroll = ui::Builder::scrollView(page, "List", {0, (kListTop + kListBottom) / 2, kListWidth, full},
                                                     GameMenuPart::SUB_MENU_DEPTH + 1);
    eng::Object* content = &scroll->object();
    menu.shopScrollPanel = content;
    // 325 - 75 - 6 = 244: a row centred here has its top at 319, half a row space below the upper
    // edge of the clip.
    eng::Object* marker = node(content, "Start", {0, kListTop - kRowSize.y / 2 - kRowSpace / 2});
    StructShopItem* vipRow = row(content, *scroll, "VipRow", true);
    StructShopItem* proto = row(content, *scroll, "Row", false);
    auto* list = content->addComponent<WidgetScrollView>();
    list->prototypeItem = proto;
    list->defaultItemObjs = {eng::Ref<eng::Object>(&vipRow->object())};
    list->scrollView = scroll;
    // The list begins with the full-height area, in agreement with the clip it was created with.
    list->scrollViewAnchorWidget = menu.anchorWithoutDiscountWidget;
    list->startPositionObj = marker;
    list->itemSpace = kRowSpace;
    menu.shopScrollView = list;
}

// The banner under the list: its kind's picture on the left and the arched text beside it.
void banner(MenuShop& menu, eng::Object* o) {
    // The centre is -505 + 65 = -440, so the banner fills -505 to -375.
    eng::Object* b = node(o, "Discount", {0, kListBottom + kBannerHeight / 2});
    menu.discountObj = b;
    picture(b, "Back", "shop_discount_back", {0, 0}, {720, kBannerHeight}, BODY);
    const eng::Vec2 at{-250, 0}, size{170, 110};
    // The four kinds share one position and size, and none is switched off here.
    menu.discountFirstObj = picture(b, "First", "shop_discount_first", at, size, ICON);
    menu.discountDayObj = picture(b, "Day", "shop_discount_day", at, size, ICON);
    menu.discountLessObj = picture(b, "Less", "shop_discount_less", at, size, ICON);
    menu.discountWeekendObj = picture(b, "Weekend", "shop_discount_weekend", at, size, ICON);
    // The tuples carry pointers to the menu's fields, so the assignment through label reaches the
    // menu although the tuples are copies.
    for (auto [name, label, fontSize] : {std::tuple{"LabelZHTW", &menu.discountLabelZHTW, 48},
                                         std::tuple{"LabelENUS", &menu.discountLabelENUS, 44}}) {
        ui::Label* l = text(b, name, {80, 15}, {60, 60}, kBannerInk, fontSize);
        // With this overflow mode the label's size follows its text, so the 60 by 60 given above
        // is only a starting size.
        l->setOverflow(ui::Label::Overflow::ResizeFreely);
        *label = l;
    }
}

} // namespace

void GameMenuParts::shop(GameMenuPart& part) {
    eng::Object* o = &part.slot;
    o->addComponent<ui::Panel>()->setDepth(GameMenuPart::SUB_MENU_DEPTH);
    auto* menu = o->addComponent<MenuShop>();
    frame(*menu, o);
    mainPage(*menu, o);
    listPage(*menu, o);
    banner(*menu, o);
    // The hub receives the menu last, when the four builders have filled its references.
    part.hub.menuShop = menu;
}

} // namespace quiz
