/*
 * Brings up the hub, presses the bar's entertainment button and waits for the menu's main page. A
 * step that fails returns an empty result; on success the engine moves out and the menu stays a
 * borrowed pointer.
 */
#include "bench/support/EntertainmentHub.h"

#include "bench/support/HubAtRest.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"

namespace quiz::bench {

EntertainmentHub EntertainmentHub::open() {
    HubAtRest hub = HubAtRest::open();
    if (!hub.engine) return {};
    GameMenu* menus = GameMenu::Instance();
    auto* menu = dynamic_cast<MenuEntertainment*>(menus->menuEntertainment.get());
    if (!menu) return {};
    menus->onMenuButtonClicked(menus->btnMenuEntertainmentObj.get());
    if (!hub.stepUntil([menu] { return menu->state() == MenuEntertainment::STATE_MAIN; })) return {};
    return {std::move(hub.engine), menu};
}

} // namespace quiz::bench
