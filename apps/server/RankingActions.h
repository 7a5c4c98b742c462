// The ranking menu: "game_rank_info" gives each ranking's period (this week, Monday to Sunday) and
// "game_rank_list" the first 100 rows of one ranking, keyed "1" to "n".
#pragma once

#include "apps/server/ActionRouter.h"

namespace quiz::server {

class RankingActions {
public:
    static constexpr size_t LIST_SIZE = 100;

    static void install(ActionRouter& router);

    static Reply periods(ActionContext& ctx);
    static Reply list(ActionContext& ctx);
};

} // namespace quiz::server
