// The mission part of "GameMenu": builds its menu into part.slot and sets the hub's menuMission.
#include "scenes/GameMenuParts.h"

namespace quiz {

// Not built yet: the slot stays empty.
void GameMenuParts::mission(GameMenuPart& /*part*/) {}

} // namespace quiz
