/*
 * Builds the tour's visits to the menus from one table: for each row it appends the named road's
 * stretch from the hub, then the row's extra actions if it has any, then a return to the world.
 * That return is what lets the next row start from the hub, whatever page the last one opened. The
 * lambdas run long after the building, so they hold the kit, copied values or shared pointers,
 * never this object or a local.
 */
#include "apps/game/TourMenus.h"

#include "apps/game/EntertainmentSteps.h"
#include "apps/game/OpenPopup.h"
#include "apps/game/Roads.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "engine/ui/Label.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "menus/MenuShop.h"
#include "menus/MenuWorld.h"
#include "menus/StructMailItem.h"
#include "menus/StructShopItem.h"

namespace quiz {

namespace {

GameSystem& sys() { return *GameSystem::Sys(); }
// Gives a function rather than the text, so the lookup happens in the language set when the popup
// is checked. Only the key's pointer is kept, so the key must outlive the steps, as a string
// constant does.
std::function<std::string()> text(const char* key) {
    return [key] { return sys().getText(key); };
}

MenuWorld* world(const RoadKit& kit) { return kit.engine.findFirst<MenuWorld>(); }
// A popup over the panel counts as not open, since it has to be answered before the panel's
// buttons are pressed.
bool panelOpen(const RoadKit& kit) {
    return world(kit) && world(kit)->state() == MenuWorld::WORLD_SYLA && !OpenPopup::find();
}

} // namespace

std::vector<RoadStep> TourMenus::steps() {
    road_.clear();
    // The rows are played in this order. A null method means that the road's own stretch is all
    // there is to do; "mail" gives its stretch, then mailPrize, then Home.
    const std::vector<std::pair<const char*, void (TourMenus::*)()>> menus{
        {"heroine", &TourMenus::heroine},
        {"entertainment", nullptr},
        {"mail", &TourMenus::mailPrize},
        {"sign-in", nullptr},
        {"gift", nullptr},
        {"wheel", &TourMenus::headerChecked},
        {"pool", nullptr},
        {"shop", &TourMenus::diamondBought},
        {"shop-coins", nullptr},
        {"shop-hearts", nullptr},
        {"missions-daily", nullptr},
        {"missions", nullptr},
        {"rankings", nullptr}};
    for (const auto& [road, more] : menus) {
        stretch(road);
        if (more) (this->*more)();
        backToWorld(road);
    }
    return std::move(road_);
}

void TourMenus::stretch(const std::string& road) {
    const Roads::Builder* builder = Roads::stretch(road);
    if (!builder) {
        // An unknown road becomes a step that can never succeed and has one frame to try, so the
        // run stops with the road's name instead of passing over the menu.
        RoadStep missing = RoadKit::waitFor("tour: the road " + road + " from the hub", [] { return false; });
        missing.maxFrames = 1;
        return add(std::move(missing));
    }
    for (RoadStep& step : (*builder)(kit_)) add(std::move(step));
}

void TourMenus::backToWorld(const std::string& from) {
    // Home, pressed again while a page's own panel took the press.
    RoadStep home = RoadKit::waitFor("MenuWorld: Home on the bar after the " + from + ", the world at rest",
                                     [&kit = kit_] { return kit.worldOperable(); });
    home.each = [&kit = kit_, frames = 0]() mutable {
        const GameMenu* hub = GameMenu::Instance();
        // The counter moves on every call, so presses are tried at frames 0, 45, 90 and so on. A
        // turn that finds the hub locked or a popup open is lost, and the next comes 45 frames
        // later.
        if (frames++ % kHomeRepeatFrames == 0 && hub && !hub->isLocked() && !OpenPopup::find())
            kit.pointer.tap(*hub->btnMenuHomeObj);
    };
    add(std::move(home));
}

// Wrapped in a method so that the menus' table can point to it.
void TourMenus::headerChecked() { add(kit_.checkpoint(RoadKit::kHeader)); }

void TourMenus::heroine() {
    RoadKit& kit = kit_;
    struct Use {
        const char* what;
        eng::Ref<eng::Object> MenuWorld::*button;
        std::function<std::string()> popup; // none: any text
    };
    const Use uses[] = {
        {"the first potion", &MenuWorld::btnSylaPotion01Obj, text(CONST::TEXT_SYLA_POTION_01)},
        {"the gauge collected", &MenuWorld::btnSylaPotion04Obj, text(CONST::TEXT_SYLA_POTION_04)},
        {"the reward", &MenuWorld::btnSylaRewardObj, nullptr},
    };
    for (const Use& use : uses) {
        // The button is copied into the lambda because the uses array is gone once this method
        // returns.
        add(kit.tapWhen(
            std::string("MenuWorld: the heroine's panel, ") + use.what, [&kit] { return panelOpen(kit); },
            [&kit, button = use.button]() -> const eng::Object* { return (world(kit)->*button).get(); }));
        // The entry without a text is the reward: its popup is matched on any text and has one
        // button, OK. The potion and the gauge ask first, with two buttons, and index 0 is Yes.
        const bool reward = !use.popup;
        add(OpenPopup::answer(kit, std::string("MenuPopup: ") + use.what + (reward ? ", OK" : ", Yes"),
                              use.popup, reward ? 1 : 2, 0));
        add(RoadKit::waitFor(std::string("MenuWorld: the panel again after ") + use.what,
                             [&kit] { return panelOpen(kit); }));
        add(kit.checkpoint(RoadKit::kHeader));
    }
}

void TourMenus::mailPrize() {
    RoadKit& kit = kit_;
    auto firstRow = []() -> const eng::Object* {
        const MenuEntertainment* menu = EntertainmentSteps::menu();
        if (!menu || !menu->mailScrollView) return nullptr;
        // Takes the first visible row whose prize label is shown; items of another type are passed
        // over. With no such row the result is null, as the list is not scrolled to look further.
        for (WidgetScrollView::ScrollItem* item : menu->mailScrollView->getVisualItems())
            if (const auto* row = dynamic_cast<const StructMailItem*>(item);
                row && RoadKit::shown(&row->object()) && row->prizeLabel &&
                RoadKit::shown(&row->prizeLabel->object()))
                return row->btnObj.get();
        return nullptr;
    };
    add(kit.tapWhen(
        "MenuEntertainment: the first mail with a prize",
        [] { return EntertainmentSteps::menu()->state() == MenuEntertainment::STATE_MAIL; }, firstRow));
    add(OpenPopup::answer(kit, "MenuPopup: the prize received, OK", text(CONST::TEXT_MAIL_GET_REWARD), 1, 0));
    add(RoadKit::waitFor("MenuEntertainment: the mail page again", [] {
        return EntertainmentSteps::menu()->state() == MenuEntertainment::STATE_MAIL && !OpenPopup::find();
    }));
    add(kit.checkpoint(RoadKit::kHeader));
}

void TourMenus::diamondBought() {
    RoadKit& kit = kit_;
    auto shop = [&kit] { return kit.engine.findFirst<MenuShop>(); };
    auto product = [shop]() -> const eng::Object* {
        for (WidgetScrollView::ScrollItem* item : shop()->shopScrollView->getVisualItems())
            if (const auto* row = dynamic_cast<const StructShopItem*>(item);
                row && row->object().name() == "Row" && RoadKit::shown(&row->object()))
                return row->btnObj.get();
        return nullptr;
    };
    // Holds the balance from before the purchase for the later wait, which outlives this method.
    auto diamonds = std::make_shared<int>(-1);
    RoadStep buy = kit.tapWhen(
        "MenuShop: the first diamond product bought",
        [shop] { return shop()->state() == MenuShop::STATE_DIAMOND && !OpenPopup::find(); }, product);
    // The balance is read ahead of the tap; read afterwards, it might already include the purchase
    // and the wait for a rise would not end.
    buy.then = [diamonds, tap = buy.then] {
        *diamonds = sys().diamond();
        tap();
    };
    add(std::move(buy));
    add(OpenPopup::answer(kit, "MenuPopup: the purchase done, OK", text("TEXT_PURCHASE_SUCCESS"), 1, 0));
    RoadStep bought = RoadKit::waitFor("MenuShop: the diamonds credited, the page again", [shop, diamonds] {
        const MenuPopup* popup = MenuPopup::Current();
        // Any rise will do, not a given amount: with 100 before, 160 passes and 100 keeps waiting.
        // No popup at all counts as not loading.
        return shop()->state() == MenuShop::STATE_DIAMOND && !OpenPopup::find() &&
               !(popup && popup->isLoading()) && sys().diamond() > *diamonds;
    });
    bought.detail = [diamonds] {
        return "diamonds " + std::to_string(sys().diamond()) + ", before the purchase " +
               std::to_string(*diamonds);
    };
    add(std::move(bought));
    add(kit.checkpoint(RoadKit::kHeader));
}

} // namespace quiz
