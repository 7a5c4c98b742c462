// The entertainment menu's gift box, lucky wheel and magic pool pages as the "GameMenu" builder lays
// them out into the page objects and the tap area that the entertainment part made empty, clips,
// tweens and particles included.
#pragma once

class MenuEntertainment;

namespace quiz {

class EntertainmentTapPages {
public:
    static void build(MenuEntertainment& menu);

    // The wheel's disc rests with slot k under the pointer at k x SLOT_ANGLE + SLOT_ANGLE / 2 degrees.
    static constexpr float SLOT_ANGLE = 45;
    static constexpr float SLOT_RADIUS = 190;
};

} // namespace quiz
