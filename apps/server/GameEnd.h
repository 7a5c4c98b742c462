// What the ends of all four modes share: the game-id rules and the gains. An end is accepted for a game
// of this account and mode that has not ended; the same end sent again (same payload but "elapsed")
// gets the stored answer and changes nothing more, so a retry after a time-out neither loses nor
// doubles the result.
#pragma once

#include "apps/server/ActionContext.h"
#include "apps/server/GameStore.h"
#include "apps/server/Reply.h"

#include <optional>
#include <string>

namespace quiz::server {

class GameEnd {
public:
    // Either the game to end, or the answer already decided (a refusal or the stored repeat).
    struct Check {
        std::optional<GameStore::Game> game;
        std::optional<Reply> answer;
    };

    static Check check(ActionContext& ctx, const std::string& mode, const std::string& refusal);
    // Stores the answer of the game's end.
    static Reply finish(ActionContext& ctx, const GameStore::Game& game, eng::Json answer);
    // The level bonus: (level / 2) % of the basic score.
    static int64_t levelBonus(const Account& account, int64_t basic) {
        return basic * (account.level / 2) / 100;
    }
    // The VIP bonus: 10 % for an account without ads.
    static int64_t vipBonus(const Account& account, int64_t basic) { return account.hasAd ? 0 : basic / 10; }
    // A new game of `mode` for the request's account; its id.
    static int64_t start(ActionContext& ctx, const std::string& mode, int stage, int boosters);

private:
    // The end payload without "elapsed", members in key order.
    static std::string endKey(const eng::Json& payload);
};

} // namespace quiz::server
