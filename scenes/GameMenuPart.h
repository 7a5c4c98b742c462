// What one part of the "GameMenu" builder works with. The flat part builds the root, the hub, its
// header, bar and notices, and one inactive object per sub-menu slot; each slot's part then builds its
// menu into that object (which must stay the ancestor of everything that answers the menu's back key,
// since the hub broadcasts the key to it and its children), sets the hub's slot field, and names the
// guide overlays it needs. A sub menu's background carries a collider between the header and the bar,
// below its own buttons: the world stays active under an open sub menu, and a press reaching it would
// launch a mode. The menu's panel (SUB_MENU_DEPTH) goes on the slot object itself: presses go to the
// highest panel first, so a collider outside that panel would rank with the root's widgets, under the
// world's. The settings dialog and the guides are built after every part, above their panels.
#pragma once

#include "gameplay/GuidesInfo.h"

#include <vector>

class GameMenu;
namespace eng {
class Engine;
class Object;
} // namespace eng
namespace ui {
class UIRoot;
}

namespace quiz {

struct GameMenuPart {
    // Sub menus draw and take presses between the world and the header and bar.
    static constexpr int SUB_MENU_DEPTH = 100;
    static constexpr int HEADER_DEPTH = 1000;

    eng::Engine& engine;
    ui::UIRoot& root; // the flat root (the first root of the scene)
    GameMenu& hub;
    eng::Object& slot;                           // the part's own object, inactive, under the hub
    std::vector<GuidesInfo::GuidesType>& guides; // overlays the scene's GuidesInfo builds
};

} // namespace quiz
