// The community part of "GameMenu": builds its menu into part.slot and sets the hub's menuCommunity.
#include "scenes/GameMenuParts.h"

namespace quiz {

// Not built yet: the slot stays empty.
void GameMenuParts::community(GameMenuPart& /*part*/) {}

} // namespace quiz
