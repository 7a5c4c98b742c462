#include "apps/game/EntertainmentSteps.h"

#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "menus/MenuWorld.h"

namespace quiz {

MenuEntertainment* EntertainmentSteps::menu() {
    const GameMenu* hub = GameMenu::Instance();
    return hub ? dynamic_cast<MenuEntertainment*>(hub->menuEntertainment.get()) : nullptr;
}

std::vector<RoadStep> EntertainmentSteps::toPage(
    RoadKit& kit, std::string name, std::function<const eng::Object*(const MenuEntertainment&)> page) {
    std::vector<RoadStep> road;
    road.push_back(kit.tapWhen(
        "GameMenu: the entertainment button on the world",
        [&kit] {
            const GameMenu* hub = GameMenu::Instance();
            const MenuWorld* world = kit.engine.findFirst<MenuWorld>();
            return hub && world && world->state() == MenuWorld::WORLD_MAIN && hub->Current() == world &&
                   !hub->isLocked();
        },
        [] { return GameMenu::Instance()->btnMenuEntertainmentObj.get(); }));
    road.push_back(kit.tapWhen(
        "MenuEntertainment: the main page, " + name,
        [] {
            const MenuEntertainment* m = menu();
            return m && RoadKit::shown(&m->object()) && m->state() == MenuEntertainment::STATE_MAIN &&
                   GameMenu::Instance()->Current() == m;
        },
        [page = std::move(page)] { return page(*menu()); }));
    return road;
}

} // namespace quiz
