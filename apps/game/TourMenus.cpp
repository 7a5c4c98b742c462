#include "apps/game/TourMenus.h"

#include "apps/game/OpenPopup.h"
#include "apps/game/Roads.h"
#include "menus/GameMenu.h"

namespace quiz {

std::vector<RoadStep> TourMenus::steps() {
    road_.clear();
    for (const char* road : {"heroine", "mail", "wheel", "shop", "missions", "rankings"}) {
        stretch(road);
        backToWorld(road);
    }
    return std::move(road_);
}

void TourMenus::stretch(const std::string& road) {
    const Roads::Builder* builder = Roads::stretch(road);
    if (!builder) {
        RoadStep missing = RoadKit::waitFor("tour: the road " + road + " from the hub", [] { return false; });
        missing.maxFrames = 1;
        return add(std::move(missing));
    }
    for (RoadStep& step : (*builder)(kit_)) add(std::move(step));
}

void TourMenus::backToWorld(const std::string& from) {
    add(kit_.tapWhen(
        "GameMenu: Home on the bar after the " + from,
        [] { return GameMenu::Instance() && !GameMenu::Instance()->isLocked() && !OpenPopup::find(); },
        [] { return GameMenu::Instance()->btnMenuHomeObj.get(); }));
    add(RoadKit::waitFor("MenuWorld: the world at rest after the " + from,
                         [this] { return kit_.worldOperable(); }));
}

} // namespace quiz
