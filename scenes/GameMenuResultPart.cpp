// The result part of "GameMenu": builds its menu into part.slot and sets the hub's menuResult.
#include "scenes/GameMenuParts.h"

namespace quiz {

// Not built yet: the slot stays empty.
void GameMenuParts::result(GameMenuPart& /*part*/) {}

} // namespace quiz
