// The three ranked modes, alike in shape: "game_<mode>_get_info", "game_<mode>_new" and
// "game_<mode>_end" for "time_attack", "challenge" and "survival". A game costs the mode's ticket in
// coins and one heart; its end enters this week's ranking. Time attack ranks the lowest time of a game
// with every question answered; the two others rank the highest final score.
#pragma once

#include "apps/server/ActionRouter.h"

#include <string>

namespace quiz::server {

class RankedActions {
public:
    static void install(ActionRouter& router);

    static Reply info(ActionContext& ctx, const std::string& mode);
    static Reply newGame(ActionContext& ctx, const std::string& mode);
    static Reply endScore(ActionContext& ctx, const std::string& mode);
    static Reply endTimeAttack(ActionContext& ctx);

private:
    // This week's and the all-time best after `value` entered them; true when the week's improved.
    static bool enter(ActionContext& ctx, const std::string& mode, double value);
    // "rank", "prev_rank_info" and "next_rank_info" of the account's week in `out`; the place, 0 when
    // it has no result this week.
    static int64_t placeIn(ActionContext& ctx, const std::string& mode, const char* valueKey, eng::Json& out);
};

} // namespace quiz::server
