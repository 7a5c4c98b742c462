// What one part of the "GameMenu" builder works with. The flat part builds the root, the hub, its
// header, bar and notices, and one inactive object per sub-menu slot; each slot's part then builds its
// menu into that object (which must stay the ancestor of everything that answers the menu's back key,
// since the hub broadcasts the key to it and its children), sets the hub's slot field, and names the
// guide overlays it needs. A sub menu's background carries a collider between the header and the bar,
// below its own buttons: the world stays active under an open sub menu, and a press reaching it would
// launch a mode. The settings dialog and the guides
// are built after every part, above their panels.
#pragma once

#include "engine/core/Math.h"
#include "gameplay/GuidesInfo.h"

#include <string>
#include <vector>

class GameMenu;
namespace eng {
class Engine;
class MeshRenderer;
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

    // A mesh renderer drawing a centred unit quad scaled to its size on screen, with a material of the
    // built-in alpha-blended shader: where the hub and its menus show a picture made at run time.
    static eng::MeshRenderer* quadRenderer(eng::Object* parent, std::string name, eng::Vec2 size);
};

} // namespace quiz
