// The stage mode: "game_stage_get_all_record", "game_stage_new" and "game_stage_end".
#pragma once

#include "apps/server/ActionRouter.h"

namespace quiz::server {

class StageActions {
public:
    static void install(ActionRouter& router);

    static Reply allRecords(ActionContext& ctx);
    // Checks the stage (from 1 to the next open one), a heart and the coins for the boosters sent true,
    // in that order; then charges them.
    static Reply newStage(ActionContext& ctx);
    static Reply endStage(ActionContext& ctx);

private:
    // Booster id n of the game.
    static bool used(int boosters, int id) { return (boosters >> id) & 1; }
};

} // namespace quiz::server
