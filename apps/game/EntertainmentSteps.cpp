/*
 * Builds the shared way into the entertainment menu: a tap on the world's bar, then a tap on a
 * button of the main page. The conditions are asked again as the road is walked, so the steps can
 * be built before the hub exists.
 */
#include "apps/game/EntertainmentSteps.h"

#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "menus/MenuWorld.h"

namespace quiz {

MenuEntertainment* EntertainmentSteps::menu() {
    const GameMenu* hub = GameMenu::Instance();
    // Null as well when the hub's menu is of another type, so callers test one pointer for both
    // cases.
    return hub ? dynamic_cast<MenuEntertainment*>(hub->menuEntertainment.get()) : nullptr;
}

RoadStep EntertainmentSteps::openMenu(RoadKit& kit) {
    return kit.tapWhen(
        "GameMenu: the entertainment button on the world",
        [&kit] {
            const GameMenu* hub = GameMenu::Instance();
            const MenuWorld* world = kit.engine.findFirst<MenuWorld>();
            // The world must be at rest, current and unlocked before the tap; this also proves the
            // hub exists for the target lambda below.
            return hub && world && world->state() == MenuWorld::WORLD_MAIN && hub->Current() == world &&
                   !hub->isLocked();
        },
        [] { return GameMenu::Instance()->btnMenuEntertainmentObj.get(); });
}

bool EntertainmentSteps::onMainPage() {
    const MenuEntertainment* m = menu();
    return m && RoadKit::shown(&m->object()) && m->state() == MenuEntertainment::STATE_MAIN &&
           GameMenu::Instance()->Current() == m;
}

std::vector<RoadStep>
EntertainmentSteps::toPage(RoadKit& kit, std::string name,
                           std::function<const eng::Object*(const MenuEntertainment&)> page) {
    std::vector<RoadStep> road{openMenu(kit)};
    road.push_back(kit.tapWhen("MenuEntertainment: the main page, " + name, onMainPage,
                               [page = std::move(page)] { return page(*menu()); }));
    return road;
}

} // namespace quiz
