// The entertainment part of "GameMenu": builds its menu into part.slot and sets the hub's menuEntertainment.
#include "scenes/GameMenuParts.h"

namespace quiz {

// Not built yet: the slot stays empty.
void GameMenuParts::entertainment(GameMenuPart& /*part*/) {}

} // namespace quiz
