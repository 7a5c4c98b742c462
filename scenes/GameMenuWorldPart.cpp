// The world part of "GameMenu": builds its menu into part.slot and sets the hub's menuWorld.
#include "scenes/GameMenuParts.h"

namespace quiz {

// Not built yet: the slot stays empty.
void GameMenuParts::world(GameMenuPart& /*part*/) {}

} // namespace quiz
