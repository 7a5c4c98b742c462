// The shop part of "GameMenu": builds its menu into part.slot and sets the hub's menuShop.
#include "scenes/GameMenuParts.h"

namespace quiz {

// Not built yet: the slot stays empty.
void GameMenuParts::shop(GameMenuPart& /*part*/) {}

} // namespace quiz
