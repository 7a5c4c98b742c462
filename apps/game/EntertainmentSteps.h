// The steps the roads through the entertainment menu share: the menu opened from the bar on the world
// and one of its main page's buttons pressed.
#pragma once

#include "apps/game/RoadKit.h"

#include <functional>

class MenuEntertainment;

namespace quiz {

class EntertainmentSteps {
public:
    // The hub's entertainment menu, or nothing before the hub is up.
    static MenuEntertainment* menu();
    // The entertainment button on the bar of the world at rest.
    static RoadStep openMenu(RoadKit& kit);
    // The menu on its main page, operable.
    static bool onMainPage();
    // From the world to the main page, then the button `page` of that page.
    static std::vector<RoadStep> toPage(RoadKit& kit, std::string name,
                                        std::function<const eng::Object*(const MenuEntertainment&)> page);
};

} // namespace quiz
