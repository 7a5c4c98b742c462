// The shop as a player on a new account meets it: from the splash to the hub, the shop from the bar, and
// its diamond page with the discount banner over the products ("shop"); its coin and heart pages, each
// with its first pack exchanged for diamonds ("shop-coins", "shop-hearts"). The diamond page's picture names
// the banner's characters first, left to right, then the VIP row's price, then the other rows' labels.
#include "apps/game/OpenPopup.h"
#include "apps/game/Roads.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "engine/ui/Label.h"
#include "menus/GameMenu.h"
#include "menus/MenuShop.h"
#include "menus/StructShopItem.h"

#include <algorithm>

namespace quiz {

namespace {

using Widgets = std::vector<const ui::Widget*>;

class ShopRoad {
public:
    explicit ShopRoad(RoadKit& kit) : kit_(kit) {}

    std::vector<RoadStep> road() {
        toPage("the diamond button", &MenuShop::btnDiamondObj);
        RoadStep diamonds = RoadKit::waitFor("MenuShop: the diamond page with its banner", [this] {
            return shop()->state() == MenuShop::STATE_DIAMOND && RoadKit::shown(shop()->discountObj.get()) &&
                   !rows().empty();
        });
        add(RoadKit::withHubPicture(std::move(diamonds), "shop-diamonds",
                                    "The shop's diamond page with the discount banner",
                                    [this] { return pageWidgets(); }));
        return std::move(road_);
    }

    // A pack page, its rows pictured, and its first pack exchanged for diamonds.
    std::vector<RoadStep> coins() { return packs("coin", MenuShop::STATE_COIN, &MenuShop::btnCoinObj); }
    std::vector<RoadStep> hearts() { return packs("heart", MenuShop::STATE_HEART, &MenuShop::btnHeartObj); }

private:
    MenuShop* shop() const { return kit_.engine.findFirst<MenuShop>(); }
    void add(RoadStep step) { road_.push_back(std::move(step)); }

    // From the world to the shop's main page, then its button to a page.
    void toPage(const std::string& name, eng::Ref<eng::Object> MenuShop::*button) {
        add(kit_.tapWhen(
            "GameMenu: the shop button on the world", [this] { return kit_.worldOperable(); },
            [] { return GameMenu::Instance()->btnMenuShopObj.get(); }));
        add(kit_.tapWhen(
            "MenuShop: the main page, " + name,
            [this] { return shop() && shop()->state() == MenuShop::STATE_MAIN; },
            [this, button]() -> const eng::Object* { return (shop()->*button).get(); }));
    }

    std::vector<RoadStep> packs(const std::string& kind, int state, eng::Ref<eng::Object> MenuShop::*button) {
        toPage("the " + kind + " button", button);
        RoadStep page = RoadKit::waitFor("MenuShop: the " + kind + " page with its packs", [this, state] {
            return shop()->state() == state && !rows().empty();
        });
        add(RoadKit::withHubPicture(std::move(page), "shop-" + kind + "s", "The shop's " + kind + " packs",
                                    [this] { return pageWidgets(); }));
        add(kit_.tapWhen(
            "MenuShop: the first " + kind + " pack", [] { return true; },
            [this]() -> const eng::Object* { return rows().front()->btnObj.get(); }));
        add(OpenPopup::answer(kit_, "MenuPopup: the exchange's price, Yes", nullptr, 2, 0));
        add(OpenPopup::answer(
            kit_, "MenuPopup: the exchange done, OK",
            [] { return GameSystem::Sys()->getText("TEXT_PURCHASE_SUCCESS"); }, 1, 0));
        add(RoadKit::waitFor("MenuShop: the " + kind + " pack exchanged, the page again", [this, state] {
            const MenuPopup* popup = MenuPopup::Current();
            return shop()->state() == state && !OpenPopup::find() && !(popup && popup->isLoading());
        }));
        add(kit_.checkpoint(RoadKit::kHeader));
        return std::move(road_);
    }

    // The rows whole inside the list's clip, top first (the VIP row first when there is one).
    std::vector<const StructShopItem*> rows() const {
        std::vector<const StructShopItem*> out;
        const WidgetScrollView* list = shop()->shopScrollView.get();
        for (StructShopItem* row : kit_.engine.findAll<StructShopItem>())
            if (list && RoadKit::wholeInClip(*row, *list) && !underBanner(*row)) out.push_back(row);
        std::sort(out.begin(), out.end(), [](const StructShopItem* a, const StructShopItem* b) {
            return a->transform().position().y > b->transform().position().y;
        });
        return out;
    }

    // The discount banner, shown over the list's foot, hides part of a row there.
    bool underBanner(WidgetScrollView::ScrollItem& row) const {
        const ui::Widget* banner = RoadKit::widgetOf(shop()->discountObj);
        if (!banner || !RoadKit::shown(&banner->object())) return false;
        const eng::Rect range = row.getItemRange(); // centred on the row
        return range.y - range.height / 2 < banner->worldCorners()[1].y;
    }

    static bool drawn(const ui::Label* label) {
        return label && RoadKit::shown(&label->object()) &&
               label->text().find_first_not_of(' ') != std::string::npos;
    }

    Widgets pageWidgets() const {
        Widgets out;
        for (const eng::Ref<ui::Label>& letter : shop()->discountLabels(GameSystem::Sys()->language()))
            if (drawn(letter.get())) out.push_back(letter.get());
        for (const StructShopItem* row : rows())
            for (const ui::Label* label : {row->priceLabel.get(), row->productNameLabel.get()})
                if (drawn(label)) out.push_back(label);
        out.push_back(shop()->titleLabel.get());
        return out;
    }

    RoadKit& kit_;
    std::vector<RoadStep> road_;
};

std::vector<RoadStep> shopRoad(RoadKit& kit) { return kit.build(&ShopRoad::road); }
std::vector<RoadStep> coinPacks(RoadKit& kit) { return kit.build(&ShopRoad::coins); }
std::vector<RoadStep> heartPacks(RoadKit& kit) { return kit.build(&ShopRoad::hearts); }

const Roads::HubEntry shopEntry("shop", shopRoad);
const Roads::HubEntry coinPacksEntry("shop-coins", coinPacks);
const Roads::HubEntry heartPacksEntry("shop-hearts", heartPacks);

} // namespace

} // namespace quiz
