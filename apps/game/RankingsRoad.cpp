// The rankings as a player who has played a while meets them: from the splash to the hub, the rankings
// from the bar, and the detail page of the level ranking once every row's face has come. The detail
// page's picture names each shown row's place, name and score, then the own bar's labels.
#include "apps/game/Roads.h"
#include "core/CONST.h"
#include "engine/ui/Label.h"
#include "menus/GameMenu.h"
#include "menus/MenuCommunity.h"
#include "menus/StructRankingDetailItem.h"
#include "menus/StructRankingItem.h"

#include <algorithm>
#include <cstring>

namespace quiz {

namespace {

using Widgets = std::vector<const ui::Widget*>;

// The conditions and targets built here capture `this`, so the object has to live as long as its
// steps are run. Each helper searches the scene anew, so no row pointer is kept from one frame to
// the next.
class RankingsRoad {
public:
    explicit RankingsRoad(RoadKit& kit) : kit_(kit) {}

    std::vector<RoadStep> road() {
        add(kit_.tapWhen(
            "GameMenu: the rankings button on the world", [this] { return kit_.worldOperable(); },
            [] { return GameMenu::Instance()->btnMenuCommunityObj.get(); }));
        // The state is tested before rest(), so the count of still frames advances only while the
        // category page is up. The target is null until the level row is shown, and tapWhen holds
        // the step back until then.
        RoadStep categories = kit_.tapWhen(
            "MenuCommunity: the categories at rest, the level ranking",
            [this, rest = RoadKit::atRest([this] {
                       std::vector<const eng::Object*> out;
                       for (const StructRankingItem* row : categoryRows()) out.push_back(&row->object());
                       return out;
                   })] { return menu() && menu()->state() == MenuCommunity::STATE_RANK && rest(); },
            [this]() -> const eng::Object* {
                const StructRankingItem* row = levelRow();
                return row ? row->btnObj.get() : nullptr;
            });
        // Rows cut by the list's edge are left out, since their labels may not be drawn in full.
        // The const_cast is there because wholeInClip takes a mutable row.
        add(RoadKit::withHubPicture(std::move(categories), "rankings", "The rankings' categories", [this] {
            Widgets out;
            for (const StructRankingItem* row : categoryRows())
                if (RoadKit::wholeInClip(*const_cast<StructRankingItem*>(row), *menu()->rankingScrollView))
                    for (const ui::Label* label : {row->titleLabel.get(), row->dateLabel.get()})
                        if (label && RoadKit::shown(&label->object()) && !label->text().empty())
                            out.push_back(label);
            return out;
        }));
        RoadStep detail = RoadKit::waitFor("MenuCommunity: the level ranking with every face", [this] {
            if (menu()->state() != MenuCommunity::STATE_RANK_DETAIL ||
                menu()->titleKey() != CONST::TEXT_RANK_LEVEL)
                return false;
            const std::vector<const StructRankingDetailItem*> shown = rows();
            // none_of is true for an empty range, so without the first test a list that has no
            // rows yet would pass as having every face.
            return !shown.empty() &&
                   std::none_of(shown.begin(), shown.end(), [](const StructRankingDetailItem* row) {
                       return RoadKit::shown(row->headLoadingObj.get());
                   });
        });
        add(RoadKit::withHubPicture(std::move(detail), "ranking-detail", "The level ranking with every face",
                                    [this] { return pageWidgets(); }));
        // A plain return of a member would copy it. The move leaves road_ empty, so road() is
        // meant to be called once per object.
        return std::move(road_);
    }

private:
    MenuCommunity* menu() const { return kit_.engine.findFirst<MenuCommunity>(); }
    void add(RoadStep step) { road_.push_back(std::move(step)); }

    std::vector<const StructRankingItem*> categoryRows() const {
        std::vector<const StructRankingItem*> out;
        for (const StructRankingItem* row : kit_.engine.findAll<StructRankingItem>())
            if (RoadKit::shown(&row->object())) out.push_back(row);
        return out;
    }

    // The row's index picks its key from RANKING, so it must lie within that table. The keys are C
    // strings and are compared by content, as equal text need not share an address. Null when the
    // level row is not shown.
    const StructRankingItem* levelRow() const {
        for (const StructRankingItem* row : categoryRows())
            if (std::strcmp(MenuCommunity::RANKING[static_cast<size_t>(row->index())],
                            CONST::TEXT_RANK_LEVEL) == 0)
                return row;
        return nullptr;
    }

    // The detail rows whole inside the list's clip, top first.
    std::vector<const StructRankingDetailItem*> rows() const {
        std::vector<const StructRankingDetailItem*> out;
        const WidgetScrollView* list = menu()->rankingDetailScrollView.get();
        for (StructRankingDetailItem* row : kit_.engine.findAll<StructRankingDetailItem>())
            if (list && RoadKit::wholeInClip(*row, *list)) out.push_back(row);
        // World y grows upwards, so the greater y comes first: rows at y 2, 5 and 3 end up as 5,
        // 3, 2.
        std::sort(out.begin(), out.end(),
                  [](const StructRankingDetailItem* a, const StructRankingDetailItem* b) {
                      return a->transform().position().y > b->transform().position().y;
                  });
        return out;
    }

    // Takes the rows in the order rows() gives them, then the own bar. Missing or hidden labels
    // are skipped, but a shown label with empty text stays in, unlike in the categories' picture.
    Widgets pageWidgets() const {
        Widgets out;
        for (const StructRankingDetailItem* row : rows())
            for (const ui::Label* label :
                 {row->rankingLabel.get(), row->nameLabel.get(), row->scoreLabel.get()})
                if (label && RoadKit::shown(&label->object())) out.push_back(label);
        const MenuCommunity* m = menu();
        for (const ui::Label* label :
             {m->rankingSelfMyRankLabel.get(), m->rankingSelfRankLabel.get(), m->rankingSelfValueLabel.get()})
            if (label && RoadKit::shown(&label->object())) out.push_back(label);
        return out;
    }

    RoadKit& kit_;
    std::vector<RoadStep> road_;
};

std::vector<RoadStep> rankingsRoad(RoadKit& kit) { return kit.build(&RankingsRoad::road); }

// Nothing here uses this object by name: its construction during static initialisation is what
// hands over the name and the function.
const Roads::HubEntry rankingsEntry("rankings", rankingsRoad);

} // namespace

} // namespace quiz
