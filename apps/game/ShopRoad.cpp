// The shop as a player on a new account meets it: from the splash to the hub, the shop from the bar, and
// its diamond page with the discount banner over the products. The diamond page's picture names the
// banner's characters first, left to right, then the VIP row's price, then the other rows' labels.
#include "apps/game/Roads.h"
#include "core/GameSystem.h"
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
        add(kit_.tapWhen(
            "GameMenu: the shop button on the world", [this] { return kit_.worldOperable(); },
            [] { return GameMenu::Instance()->btnMenuShopObj.get(); }));
        add(kit_.tapWhen(
            "MenuShop: the main page, the diamond button",
            [this] { return shop() && shop()->state() == MenuShop::STATE_MAIN; },
            [this]() -> const eng::Object* { return shop()->btnDiamondObj.get(); }));
        RoadStep diamonds = RoadKit::waitFor("MenuShop: the diamond page with its banner", [this] {
            return shop()->state() == MenuShop::STATE_DIAMOND && RoadKit::shown(shop()->discountObj.get()) &&
                   !rows().empty();
        });
        add(RoadKit::withPicture(std::move(diamonds), "shop-diamonds",
                                 "The shop's diamond page with the discount banner",
                                 [this] { return pageWidgets(); }));
        return std::move(road_);
    }

private:
    MenuShop* shop() const { return kit_.engine.findFirst<MenuShop>(); }
    void add(RoadStep step) { road_.push_back(std::move(step)); }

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

const Roads::HubEntry shopEntry("shop", shopRoad);

} // namespace

} // namespace quiz
