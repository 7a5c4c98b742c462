// The heroine: "entertainment_magic_tree_info", "_reward" (coins by her rank, then the reward clock
// starts again), "_pay" (coins or diamonds for experience) and "_collect_exp" (the gauge into her
// experience). Her rank and level follow her experience by the game's own rule.
#pragma once

#include "apps/server/ActionRouter.h"

namespace quiz::server {

class HeroineActions {
public:
    // The client's gates of the three payments: "few_coin", "more_coin" and "diamond".
    static constexpr int FEW_COIN_COST = 1000;
    static constexpr int MORE_COIN_COST = 10000;
    static constexpr int DIAMOND_COST = 10;

    static void install(ActionRouter& router);

    static Reply info(ActionContext& ctx);
    static Reply reward(ActionContext& ctx);
    static Reply pay(ActionContext& ctx);
    static Reply collect(ActionContext& ctx);

private:
    static void addExp(ActionContext& ctx, int64_t amount);
    // "base", "exp", "level" and "next_reward_time".
    static eng::Json values(ActionContext& ctx);
};

} // namespace quiz::server
