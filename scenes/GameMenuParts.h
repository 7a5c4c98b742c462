// The parts of the "GameMenu" builder, one per sub-menu slot and one for the world screen, each in its
// own file (scenes/GameMenu<Slot>Part.cpp). A part whose menu is not built yet leaves its slot empty, and
// the hub skips an empty slot.
#pragma once

#include "scenes/GameMenuPart.h"

namespace quiz {

class GameMenuParts {
public:
    static void world(GameMenuPart& part);         // fills menuWorld
    static void stage(GameMenuPart& part);         // fills menuStage
    static void result(GameMenuPart& part);        // fills menuResult
    static void community(GameMenuPart& part);     // fills menuCommunity
    static void mission(GameMenuPart& part);       // fills menuMission
    static void shop(GameMenuPart& part);          // fills menuShop
    static void entertainment(GameMenuPart& part); // fills menuEntertainment
    // The settings dialog is built after the parts, above them; the menus that watch it learn it here.
    static void settingBuilt(GameMenu& hub);
};

} // namespace quiz
