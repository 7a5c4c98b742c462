#include "apps/game/TourMenus.h"

#include "apps/game/OpenPopup.h"
#include "apps/game/Roads.h"
#include "menus/GameMenu.h"

namespace quiz {

std::vector<RoadStep> TourMenus::steps() {
    road_.clear();
    for (const char* road : {"heroine", "entertainment", "mail", "sign-in", "gift", "wheel", "pool", "shop",
                             "missions", "rankings"}) {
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
    // Home, pressed again while a page's own panel took the press.
    RoadStep home = RoadKit::waitFor("MenuWorld: Home on the bar after the " + from + ", the world at rest",
                                     [&kit = kit_] { return kit.worldOperable(); });
    home.each = [&kit = kit_, frames = 0]() mutable {
        const GameMenu* hub = GameMenu::Instance();
        if (frames++ % kHomeRepeatFrames == 0 && hub && !hub->isLocked() && !OpenPopup::find())
            kit.pointer.tap(*hub->btnMenuHomeObj);
    };
    add(std::move(home));
}

} // namespace quiz
