// The stage part of "GameMenu": builds its menu into part.slot and sets the hub's menuStage.
#include "scenes/GameMenuParts.h"

namespace quiz {

// Not built yet: the slot stays empty.
void GameMenuParts::stage(GameMenuPart& /*part*/) {}

} // namespace quiz
