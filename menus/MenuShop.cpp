/*
 * Sells products from one list and exchanges diamonds for packs from two others, all three shown
 * in turn on a single list page. A main button asks the server first; only on success do the
 * entries slide out, the list fill and its rows slide in, and the end step then unlocks the list
 * and sets the page's state. A purchase or exchange holds STATE_ANIMATING from the tap until its
 * answer comes back by method name. Across the popup and the server's answer, exchangeStateStamp
 * keeps the page to return to and purchaseIDStamp the pack.
 */
#include "menus/MenuShop.h"

#include "actions/CCCallFunc.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Utf8.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "menus/GameMenu.h"
#include "menus/StructShopItem.h"
#include "toolkit/GAudio.h"
#include "toolkit/WidgetScrollView.h"

#include <charconv>
#include <optional>

namespace {

// Added to the banner's home place it gives the start of the slide in, and the slide out moves by
// the same offset.
const eng::Vec3 kDiscountSlide{-MenuBehaviour::SLIDE_DISTANCE, 0, 0};

// A pack's price as the server sends it: a decimal integer, nothing before or after it.
std::optional<int> decimalPrice(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // "120" gives 120, while "12.5" stops at the point and "120 " at the blank, so `at` is not the
    // end and neither is a price. A number too large for int sets the error and is refused as
    // well.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Any state but STATE_HEART gives the coin packs, so this is for the two pack pages only. The
// reference is to GameSystem's own list, so a list replaced there is seen at the next call.
GameSystem::Records<ShopItemData>& packsOf(int state) {
    GameSystem& s = *GameSystem::Sys();
    return state == MenuShop::STATE_HEART ? s.shopHeartDatas : s.shopCoinDatas;
}

// Null for a list not yet set and for an index outside it. The shared pointer keeps the record
// alive for the caller even if the list is replaced meanwhile.
std::shared_ptr<ShopItemData> recordAt(const GameSystem::Records<ShopItemData>& records, int index) {
    if (!records || index < 0 || static_cast<size_t>(index) >= records->size()) return nullptr;
    return (*records)[static_cast<size_t>(index)];
}

void refreshHeader() {
    if (GameMenu* hub = GameMenu::Instance()) hub->resetValueLabel();
}

} // namespace

// The base calls these steps by string, so each name has to match one bound in bindMethods; the
// compiler does not check it.
MenuShop::MenuShop()
    : MenuPagedBehaviour(STATE_MAIN, {"exitShop", "onExitShop01", "onExitShop02", "exitShopToAnother",
                                      "onExitShopToAnother01"}) {}

void MenuShop::bindMethods(eng::ClassInfo& c) {
    c.bind("onBackClicked", &MenuShop::onBackClicked);
    c.bind("onMainPageButtonClicked", &MenuShop::onMainPageButtonClicked);
    c.bind("onDiamondBuyClicked", &MenuShop::onDiamondBuyClicked);
    c.bind("onCoinBuyClicked", &MenuShop::onCoinBuyClicked);
    c.bind("onHeartBuyClicked", &MenuShop::onHeartBuyClicked);
    c.bind("setDiscount", &MenuShop::setDiscount);
    c.bind("buildDiscountText", &MenuShop::buildDiscountText);
    c.bind("mainItemMoveIn", &MenuShop::mainItemMoveIn);
    c.bind("onMainItemMoveIn", &MenuShop::onMainItemMoveIn);
    c.bind("onMainItemMoveOutEnd", &MenuShop::onMainItemMoveOutEnd);
    c.bind("onTitleItemOutEnd", &MenuShop::onTitleItemOutEnd);
    c.bind("onQueryPurchaseInfo", &MenuShop::onQueryPurchaseInfo);
    c.bind("onQueryCoinStoreInfo", &MenuShop::onQueryCoinStoreInfo);
    c.bind("onQueryHeartStoreInfo", &MenuShop::onQueryHeartStoreInfo);
    c.bind("onMainPageToDiamond", &MenuShop::onMainPageToDiamond);
    c.bind("onMainPageToDiamondEnd", &MenuShop::onMainPageToDiamondEnd);
    c.bind("onMainPageToCoin", &MenuShop::onMainPageToCoin);
    c.bind("onMainPageToHeart", &MenuShop::onMainPageToHeart);
    c.bind("onMainPageToShopEnd", &MenuShop::onMainPageToShopEnd);
    c.bind("onDiamondPurchased", &MenuShop::onDiamondPurchased);
    c.bind("onCoinExchangedNotEnough", &MenuShop::onCoinExchangedNotEnough);
    c.bind("onCoinExchangeDoubleCheck", &MenuShop::onCoinExchangeDoubleCheck);
    c.bind("onCoinExchanged", &MenuShop::onCoinExchanged);
    c.bind("onShopPageBackMain", &MenuShop::onShopPageBackMain);
    c.bind("exitShop", &MenuShop::exitShop);
    c.bind("onExitShop01", &MenuShop::onExitHome01);
    c.bind("onExitShop02", &MenuShop::onExitHome02);
    c.bind("exitShopToAnother", &MenuShop::exitShopToAnother);
    c.bind("onExitShopToAnother01", &MenuShop::onExitToAnother01);
}

void MenuShop::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("mainPageObj", mainPageObj, R);
    v("diamondItemObj", diamondItemObj, R);
    v("coinItemObj", coinItemObj, R);
    v("heartItemObj", heartItemObj, R);
    v("btnDiamondObj", btnDiamondObj, R);
    v("btnCoinObj", btnCoinObj, R);
    v("btnHeartObj", btnHeartObj, R);
    v("diamondItemNameLabel", diamondItemNameLabel, R);
    v("coinItemNameLabel", coinItemNameLabel, R);
    v("heartItemNameLabel", heartItemNameLabel, R);
    v("diamondSaleObj", diamondSaleObj, R);
    v("shopPageObj", shopPageObj, R);
    v("shopScrollView", shopScrollView, R);
    v("anchorWithDiscountWidget", anchorWithDiscountWidget, R);
    v("anchorWithoutDiscountWidget", anchorWithoutDiscountWidget, R);
    v("shopScrollPanel", shopScrollPanel, R);
    v("discountObj", discountObj, R);
    v("discountFirstObj", discountFirstObj, R);
    v("discountDayObj", discountDayObj, R);
    v("discountLessObj", discountLessObj, R);
    v("discountWeekendObj", discountWeekendObj, R);
    v("discountLabelZHTW", discountLabelZHTW, R);
    v("discountLabelENUS", discountLabelENUS, R);
}

void MenuShop::refreshValue() {
    const GameSystem& s = *GameSystem::Sys();
    setText(titleLabel, s.getText(titleKeyStamp));
    setText(diamondItemNameLabel, s.getText(CONST::TEXT_SHOP_TITLE_DIAMOND));
    setText(coinItemNameLabel, s.getText(CONST::TEXT_SHOP_TITLE_COIN));
    setText(heartItemNameLabel, s.getText(CONST::TEXT_SHOP_TITLE_HEART));
    // Only the rows now shown are re-texted, and rows of another type are passed over by the cast.
    if (WidgetScrollView* list = shopScrollView.get())
        for (WidgetScrollView::ScrollItem* row : list->getVisualItems())
            if (auto* shopRow = dynamic_cast<StructShopItem*>(row)) shopRow->refreshValue();
    show(diamondSaleObj, s.hasNewDiscount());
    // Each language has its own set of banner labels, so a new language needs the text laid out
    // again.
    buildDiscountText();
}

// ---- initialisation and entry ----

void MenuShop::onLevelInitialize() {
    // The places must be read while everything still stands as laid out in the scene, before a
    // slide moves it.
    keepOrigins();
    // The diamond entry's x is the target for all three entries, which therefore have to stand in
    // one column.
    mainItemX = localPosition(diamondItemObj.get()).x;
    discountOrigin = localPosition(discountObj.get());
    if (btnBackObj) ui::ClickListener::get(*btnBackObj).setOnClick(this, &MenuShop::onBackClicked);
    for (const eng::Ref<eng::Object>& button : {btnDiamondObj, btnCoinObj, btnHeartObj})
        if (button) ui::ClickListener::get(*button).setOnClick(this, &MenuShop::onMainPageButtonClicked);
    // Ends the STATE_ANIMATING that the base starts with.
    animateState = STATE_MAIN;
}

// From here the chain runs by name: the background in, then mainItemMoveIn, then onMainItemMoveIn,
// which makes the main page usable.
void MenuShop::onLevelAdded() {
    object().setActive(true);
    show(mainPageObj, false);
    show(shopPageObj, false);
    setDiscount(false);
    backgroundIn("mainItemMoveIn");
}

// Entries not set in the scene are left out, so the slides get no null object; the others keep the
// order diamond, coin, heart.
std::vector<eng::Object*> MenuShop::mainItems() const {
    std::vector<eng::Object*> items;
    for (const eng::Ref<eng::Object>& entry : {diamondItemObj, coinItemObj, heartItemObj})
        if (entry) items.push_back(entry.get());
    return items;
}

void MenuShop::mainItemMoveIn() {
    setTitle(CONST::TEXT_SHOP_TITLE);
    // The title slides without a follow-up; the entries' slide started beside it is the one that
    // ends the entrance.
    animateTitleItemIn(titleItemObj.get(), titleItemOrigin, titleGearObj.get(), "", {});
    show(mainPageObj, true);
    entriesIn();
}

void MenuShop::entriesIn() {
    itemMoveIn(mainItems(), mainItemX, ITEM_MOVE_TIME, NO_ITEM_CAP, false, "onMainItemMoveIn", {});
}

void MenuShop::onMainItemMoveIn() { animateState = STATE_MAIN; }

// The title-out form leaves the menu from its main page in one go: the entries out, then the main page
// hidden and the title out, then `next`. The shop itself never asks for it.
void MenuShop::mainItemMoveOut(bool isTitleMoveOut, const std::string& next) {
    if (isTitleMoveOut)
        itemMoveOut(mainItems(), ITEM_MOVE_TIME, NO_ITEM_CAP, false, "onMainItemMoveOutEnd", next);
    else
        itemMoveOut(mainItems(), ITEM_MOVE_TIME, NO_ITEM_CAP, false, next, {});
}

// `next` travels as the argument of each step until onTitleItemOutEnd sends it.
void MenuShop::onMainItemMoveOutEnd(const std::string& next) {
    show(mainPageObj, false);
    animateTitleItemOut(titleItemObj.get(), titleGearObj.get(), "onTitleItemOutEnd", next);
}

void MenuShop::onTitleItemOutEnd(const std::string& next) { object().sendMessage(next); }

// ---- the main page ----

void MenuShop::onMainPageButtonClicked(eng::Object* btnObj) {
    if (animateState == STATE_ANIMATING || !btnObj) return;
    // An unknown object is turned away before the state changes, as no answer would come to bring
    // the state back.
    if (btnObj != btnDiamondObj.get() && btnObj != btnCoinObj.get() && btnObj != btnHeartObj.get()) {
        eng::Log::write("MenuShop: " + btnObj->name() + " is not one of its main buttons");
        return;
    }
    // Set before the query goes out, so that a second tap cannot start another one while the
    // answer is awaited.
    animateState = STATE_ANIMATING;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    // Coin and heart packs use the same query; only the name of the answer method tells which page
    // to open.
    if (btnObj == btnDiamondObj.get())
        Networking::QueryPurchaseInfo(&object(), "onQueryPurchaseInfo");
    else if (btnObj == btnCoinObj.get())
        Networking::QueryStoreInfo(&object(), "onQueryCoinStoreInfo");
    else
        Networking::QueryStoreInfo(&object(), "onQueryHeartStoreInfo");
}

void MenuShop::onQueryAnswer(bool success, const std::string& next) {
    if (!success) {
        // The entries have not moved yet, so giving back the state is enough to make the main page
        // usable again.
        animateState = STATE_MAIN;
        return;
    }
    // The state stays STATE_ANIMATING through the slide out and the list's slide in, until the
    // page's end step.
    mainItemMoveOut(false, next);
}

void MenuShop::onQueryPurchaseInfo(bool success) { onQueryAnswer(success, "onMainPageToDiamond"); }

void MenuShop::onQueryCoinStoreInfo(bool success) { onQueryAnswer(success, "onMainPageToCoin"); }

void MenuShop::onQueryHeartStoreInfo(bool success) { onQueryAnswer(success, "onMainPageToHeart"); }

// ---- the list page ----

// The page's records bound to the rows, each row's tap going to the page's handler, and the rows in.
void MenuShop::showList(int state, const std::string& end) {
    show(mainPageObj, false);
    show(shopPageObj, true);
    // The banner decides which anchor the list uses, so it is settled before the rows are filled
    // in and moved.
    setDiscount(state == STATE_DIAMOND);
    WidgetScrollView* list = shopScrollView.get();
    if (!list) {
        // The end step is called even without a list, or the menu would stay in STATE_ANIMATING.
        CocosAction::RunAction(&object(), CCCallFunc::create(&object(), end, eng::Arg(state)));
        return;
    }
    GameSystem& s = *GameSystem::Sys();
    const ShopClick click = state == STATE_DIAMOND ? &MenuShop::onDiamondBuyClicked
                            : state == STATE_HEART ? &MenuShop::onHeartBuyClicked
                                                   : &MenuShop::onCoinBuyClicked;
    // The rows are made in the order of these records, which lets a tap find its record again by
    // the row's index.
    const GameSystem::Records<ShopItemData>& records =
        state == STATE_DIAMOND ? s.shoppingDatas : packsOf(state);
    GMenuList::DataList datas;
    // The records are held by GameSystem too and may outlive this menu, so their handler keeps a
    // Ref and tests it at each tap instead of holding a bare pointer.
    const eng::Ref<MenuShop> self(this);
    if (records)
        for (const std::shared_ptr<ShopItemData>& record : *records) {
            // Assigned anew each time the page opens, replacing the handler left by an earlier
            // visit.
            record->clickDelegate = [self, click](eng::Object* clicked) {
                if (MenuShop* menu = self.get(); menu && !menu->destroyed()) (menu->*click)(clicked);
            };
            datas.push_back(record);
        }
    // A VIP product first takes the pre-placed VIP row; an empty product list opens an empty page.
    const bool usingDefaultItems =
        state == STATE_DIAMOND && records && !records->empty() && records->front()->isVIP;
    // The diamond page's end step takes no argument; the one shared by the pack pages needs the
    // state to set.
    rowsIn(*list, std::move(datas), usingDefaultItems, end,
           state == STATE_DIAMOND ? eng::Arg() : eng::Arg(state));
}

void MenuShop::onMainPageToDiamond() {
    setTitle(CONST::TEXT_SHOP_TITLE_DIAMOND);
    if (eng::Object* banner = discountObj.get()) {
        // Moved to its start before showList makes the banner visible, so that it does not appear
        // at its home place first.
        banner->transform().setLocalPosition(discountOrigin + kDiscountSlide);
        CocosAction::RunAction(banner, CCEaseOut::create(CCMoveTo::create(DISCOUNT_MOVE_TIME, discountOrigin),
                                                         DISCOUNT_EASE_RATE));
    }
    showList(STATE_DIAMOND, "onMainPageToDiamondEnd");
}

void MenuShop::onMainPageToDiamondEnd() {
    if (WidgetScrollView* list = shopScrollView.get()) list->setLockScroll(false);
    animateState = STATE_DIAMOND;
    refreshHeader();
}

void MenuShop::onMainPageToCoin() {
    setTitle(CONST::TEXT_SHOP_TITLE_COIN);
    showList(STATE_COIN, "onMainPageToShopEnd");
}

void MenuShop::onMainPageToHeart() {
    setTitle(CONST::TEXT_SHOP_TITLE_HEART);
    showList(STATE_HEART, "onMainPageToShopEnd");
}

void MenuShop::onMainPageToShopEnd(int state) {
    if (WidgetScrollView* list = shopScrollView.get()) list->setLockScroll(false);
    // The state passed in by showList is how one end step serves both the coin and the heart page.
    animateState = state;
}

// ---- buying and exchanging ----

StructShopItem* MenuShop::rowOf(eng::Object* btnObj) const {
    if (WidgetScrollView* list = shopScrollView.get())
        for (WidgetScrollView::ScrollItem* item : list->getVisualItems())
            if (auto* row = dynamic_cast<StructShopItem*>(item); row && btnObj && row->btnObj.get() == btnObj)
                return row;
    eng::Log::write("MenuShop: the tapped object is not the button of a shown row");
    return nullptr;
}

void MenuShop::onDiamondBuyClicked(eng::Object* btnObj) {
    if (animateState == STATE_ANIMATING) return;
    StructShopItem* row = rowOf(btnObj);
    if (!row) return;
    // Looked up at the tap and not kept from the time the page was filled, since the list may have
    // been replaced by a shorter one since.
    const std::shared_ptr<ShopItemData> record = recordAt(GameSystem::Sys()->shoppingDatas, row->index());
    if (!record) {
        eng::Log::write("MenuShop: the row's product is no longer in the list");
        return;
    }
    // Set only after the refusals above, which return without any answer that could restore the
    // page's state.
    animateState = STATE_ANIMATING;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    Networking::PurchaseItem(record->purchaseID, record->productID, &object(), "onDiamondPurchased");
}

// The result makes no difference here: the header is refreshed and the page unlocked after a
// failed or cancelled purchase too. Purchases start only from the diamond page, so its state is
// the one to restore.
void MenuShop::onDiamondPurchased(bool) {
    refreshHeader();
    animateState = STATE_DIAMOND;
}

void MenuShop::onCoinBuyClicked(eng::Object* btnObj) { exchange(btnObj, STATE_COIN); }

void MenuShop::onHeartBuyClicked(eng::Object* btnObj) { exchange(btnObj, STATE_HEART); }

// Both pack pages share the answers below; each exchange returns to the page it started from.
void MenuShop::exchange(eng::Object* btnObj, int state) {
    if (animateState == STATE_ANIMATING) return;
    StructShopItem* row = rowOf(btnObj);
    if (!row) return;
    const std::shared_ptr<ShopItemData> record = recordAt(packsOf(state), row->index());
    if (!record) {
        eng::Log::write("MenuShop: the row's pack is no longer in the list");
        return;
    }
    animateState = STATE_ANIMATING;
    // Kept before either popup opens, because the answer to each of them returns to this state.
    exchangeStateStamp = state;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    const GameSystem& s = *GameSystem::Sys();
    const std::optional<int> price = decimalPrice(record->priceText);
    if (!price) eng::Log::write("MenuShop: the pack's price \"" + record->priceText + "\" is not a number");
    // With a price of 120, 119 diamonds are too few and 120 are enough. A price that could not be
    // read takes the same way, so no exchange is offered for it.
    if (!price || s.diamond() < *price) {
        MenuPopup::Menu()->open(s.getText(CONST::TEXT_EXCHANGE_NOT_ENOUGH), {s.getText(CONST::TEXT_BTN_OK)},
                                &object(), "onCoinExchangedNotEnough");
        return;
    }
    // The popup's answer brings only the selection, so the pack's id has to wait here for
    // onCoinExchangeDoubleCheck.
    purchaseIDStamp = record->purchaseID;
    MenuPopup::Menu()->open(
        Networking::replaced(s.getText(CONST::TEXT_EXCHANGE_DOUBLE_CHECK), std::to_string(*price)),
        {s.getText(CONST::TEXT_BTN_YES), s.getText(CONST::TEXT_BTN_NO)}, &object(),
        "onCoinExchangeDoubleCheck");
}

// Whichever way the notice is closed, the page is unlocked as after a failed exchange.
void MenuShop::onCoinExchangedNotEnough(int) { onCoinExchanged(false); }

void MenuShop::onCoinExchangeDoubleCheck(int selection) {
    // 0 is the first of the button texts given to the popup, yes. The state then stays
    // STATE_ANIMATING until onCoinExchanged; any other selection unlocks the page with nothing
    // sent.
    if (selection == 0) {
        Networking::ExchangeItem(purchaseIDStamp, &object(), "onCoinExchanged");
        return;
    }
    animateState = exchangeStateStamp;
}

// Success and failure end alike, with the header's values refreshed and the page of the tap usable
// again.
void MenuShop::onCoinExchanged(bool) {
    refreshHeader();
    animateState = exchangeStateStamp;
}

// ---- back ----

void MenuShop::onBackClicked(eng::Object*) {
    if (animateState == STATE_MAIN) {
        GAudio::playSFX(CONST::SFX_BTN_STRONG);
        backMenuHome();
        return;
    }
    // Shuts out STATE_ANIMATING. The test relies on the list pages' states being numbered in one
    // run from STATE_DIAMOND to STATE_HEART, as pageItemOut does too.
    if (animateState < STATE_DIAMOND || animateState > STATE_HEART) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    pageItemOut("onShopPageBackMain");
}

// Only starts the banner's move and calls nothing at its end; the rows' slide out beside it
// carries the chain. The next visit to the diamond page sets the banner's place afresh.
void MenuShop::discountOut() {
    if (eng::Object* banner = discountObj.get())
        CocosAction::RunAction(banner, CCEaseOut::create(CCMoveBy::create(DISCOUNT_MOVE_TIME, kDiscountSlide),
                                                         DISCOUNT_EASE_RATE));
}

// The title bar has stayed in place, so only its text changes. The state is still STATE_ANIMATING
// from pageItemOut and becomes STATE_MAIN when the entries are in.
void MenuShop::onShopPageBackMain() {
    show(mainPageObj, true);
    show(shopPageObj, false);
    setTitle(CONST::TEXT_SHOP_TITLE);
    entriesIn();
}

// ---- leaving ----

// State 0, then the current page out and `next`: the entries from the main page, the banner and the
// rows from the diamond page, the rows from a pack page.
void MenuShop::pageItemOut(const std::string& next) {
    // The old state is the only record of the page on screen, so it is read before being
    // overwritten. Callers have to rule out STATE_ANIMATING, for which no branch below would pass
    // on `next`.
    const int old = animateState;
    animateState = STATE_ANIMATING;
    if (old == STATE_MAIN) {
        mainItemMoveOut(false, next);
        return;
    }
    if (old == STATE_DIAMOND) discountOut();
    if (old >= STATE_DIAMOND && old <= STATE_HEART) rowsOut(shopScrollView.get(), next);
}

void MenuShop::exitShop() { titleOutHome(); }

void MenuShop::exitShopToAnother() {
    // The background is not slid out on this way, so what stands on it is hidden before the title
    // leaves.
    show(mainPageObj, false);
    show(shopPageObj, false);
    setDiscount(false);
    titleOutToAnother();
}

// ---- the discount banner ----

void MenuShop::setDiscount(bool visible) {
    GameSystem& s = *GameSystem::Sys();
    const std::string& kind = s.gameDiscountType;
    // Asking for the banner is not enough: it appears only for one of the four known kinds, and
    // otherwise the list takes the anchor without a banner.
    const bool shown = visible && (kind == CONST::DISCOUNT_FIRST || kind == CONST::DISCOUNT_DAY ||
                                   kind == CONST::DISCOUNT_LESS || kind == CONST::DISCOUNT_WEEKEND);
    show(discountObj, shown);
    if (WidgetScrollView* list = shopScrollView.get()) {
        list->scrollViewAnchorWidget = shown ? anchorWithDiscountWidget : anchorWithoutDiscountWidget;
        // The list has to be laid out again for the new anchor to take effect.
        list->refreshScrollView();
    }
    if (!shown) return;
    // All pictures go off first, because discountTextKey, reached through buildDiscountText, only
    // switches the matching one on.
    for (const eng::Ref<eng::Object>& picture :
         {discountFirstObj, discountDayObj, discountLessObj, discountWeekendObj})
        show(picture, false);
    buildDiscountText();
    // Once the banner has been shown the discount no longer counts as new, so the next
    // refreshValue hides the mark on the diamond entry.
    s.hasNewDiscount(false);
}

// The text key of the current kind with its picture shown; null for no kind.
const char* MenuShop::discountTextKey() {
    const struct {
        const char* kind;
        const char* key;
        const eng::Ref<eng::Object>& picture;
    } kinds[] = {
        {CONST::DISCOUNT_FIRST, CONST::TEXT_CHARGE_FIRST, discountFirstObj},
        {CONST::DISCOUNT_DAY, CONST::TEXT_CHARGE_DAY, discountDayObj},
        {CONST::DISCOUNT_LESS, CONST::TEXT_CHARGE_LESS, discountLessObj},
        {CONST::DISCOUNT_WEEKEND, CONST::TEXT_CHARGE_WEEKEND, discountWeekendObj},
    };
    for (const auto& k : kinds)
        if (GameSystem::Sys()->gameDiscountType == k.kind) {
            show(k.picture, true);
            return k.key;
        }
    return nullptr;
}

// One character per label of the current language, copies of the base label made as the text needs
// them and kept; the other language's labels and those past the text hidden.
void MenuShop::buildDiscountText() {
    // Taken once only: the base label is also the first character of the text, and
    // placeDiscountArch moves it, so a later reading would shift the whole arch. Both languages
    // are placed around this one point.
    if (!initDiscountLabelOriginFlag) {
        discountLabelOrigin =
            discountLabelZHTW ? discountLabelZHTW->transform().localPosition() : eng::Vec3{0, 0, 0};
        initDiscountLabelOriginFlag = true;
    }
    const GameSystem& s = *GameSystem::Sys();
    const char* key = discountTextKey();
    // Decoded into code points so that each label gets a whole character and not one byte of it.
    // Without a key the text is empty, and the labels are all hidden further down.
    const std::u32string text = eng::Utf8::decode(
        key ? Networking::replaced(s.getText(key), std::to_string(s.gameDiscountValue)) : std::string());
    const int language = s.language() == 0 ? 0 : 1;
    // The first label of each list is the scene's own one; the copies follow it.
    for (auto [list, base] : {std::pair{&discountLabelZHTWList, &discountLabelZHTW},
                              std::pair{&discountLabelENUSList, &discountLabelENUS}})
        if (list->empty() && *base) list->push_back(*base);
    std::vector<eng::Ref<ui::Label>>& labels = language == 0 ? discountLabelZHTWList : discountLabelENUSList;
    for (const eng::Ref<ui::Label>& other : language == 0 ? discountLabelENUSList : discountLabelZHTWList)
        if (other) other->object().setActive(false);
    if (labels.empty()) return;
    ui::Label& base = *labels.front();
    for (size_t j = 0; j < text.size(); ++j) {
        // The list grows by one at each missing place, so the equality is enough: with 10 labels
        // and 12 characters, copies are made at j = 10 and 11. `base` refers to the label itself
        // and not to its place in the vector, so it stays valid as the vector grows.
        if (j == labels.size()) {
            eng::Object* copy = engine().instantiate(&base.object(), base.object().parent());
            copy->transform().setLocalScale(base.transform().localScale());
            labels.push_back(copy->getComponent<ui::Label>());
        }
        ui::Label& label = *labels[j];
        label.object().setActive(true);
        label.setText(eng::Utf8::encode(text.substr(j, 1)));
    }
    // Labels left from a longer text are kept for later use: after 12 characters, a text of 8
    // hides labels 8 to 11.
    for (size_t j = text.size(); j < labels.size(); ++j) labels[j]->object().setActive(false);
    // Comes after the texts are set, since the placing measures the printed width of each label.
    placeDiscountArch(labels, text.size(), language);
}

// Pairs placed outward from the centre, each pair further out lower and tilted further outward.
void MenuShop::placeDiscountArch(const std::vector<eng::Ref<ui::Label>>& labels, size_t n, int language) {
    const float angleStep = language == 0 ? 4.0f : 2.0f;
    const float drop = language == 0 ? -5.0f : -2.0f;
    // For 5 characters half is 2 and odd is 1: label 2 stands in the centre, then come the pairs 1
    // and 3, and 0 and 4. For 4 there is no centre label and the pairs are 1 and 2, then 0 and 3.
    // With no text nothing is placed.
    const size_t half = n / 2;
    const size_t odd = n % 2;
    const auto width = [&](size_t k) { return labels[k]->printedSize().x; };
    const auto place = [&](size_t k, float x, size_t i, float angle) {
        eng::Transform& t = labels[k]->transform();
        t.setLocalPosition(discountLabelOrigin + eng::Vec3{x, drop * static_cast<float>(i), 0});
        t.setLocalEulerAngles({0, 0, angle});
    };
    // The outer edges of what has been placed so far, measured from the centre.
    float left = 0, right = 0;
    if (odd) {
        place(half, 0, 0, 0);
        left -= width(half) / 2;
        right += width(half) / 2;
    }
    for (size_t i = 0; i < half; ++i) {
        const size_t k = half - 1 - i;
        // Half a width is added before placing and half after, so x is the label's middle and
        // neighbours touch whatever their widths. With 5 labels 20 wide, the left edge starts at
        // -10, label 1 stands at -20 and label 0 at -40.
        left -= width(k) / 2;
        // The innermost pair has i = 0 and stays level and upright. In language 0 the next pair is
        // 5 lower and turned by 4 degrees, one to each side.
        place(k, left, i, angleStep * static_cast<float>(i));
        left -= width(k) / 2;
        const size_t r = odd + half + i;
        right += width(r) / 2;
        place(r, right, i, -angleStep * static_cast<float>(i));
        right += width(r) / 2;
    }
}
