// The rankings as players see them: the accounts' rows mixed with the content's bots, best first, ties by
// uid. Weekly rankings ("time_attack_time", "survival_score", "challenge_score") count this week only.
#pragma once

#include "apps/server/ActionContext.h"
#include "apps/server/RankingStore.h"

#include <string_view>
#include <vector>

namespace quiz::server {

class Rankings {
public:
    using Row = RankingStore::Row;

    // The first `limit` rows of a ranking type; none for an unknown type.
    static std::vector<Row> list(ActionContext& ctx, std::string_view type, size_t limit);
    // The place (1-based) of `row` in this week's ranking of a ranked mode.
    static int64_t place(ActionContext& ctx, std::string_view mode, const Row& row);
    // Up to `limit` rows nearest to `row` before it (better) or after it, nearest first.
    static std::vector<Row> neighbours(ActionContext& ctx, std::string_view mode, const Row& row, bool before,
                                       size_t limit);
    // The ranking type of a ranked mode's weekly ranking.
    static std::string typeOf(std::string_view mode);
    // "http://127.0.0.1:PORT/avatar/<uid>.png" for a row shown with "network", else "".
    static std::string avatarUrl(const ActionContext& ctx, const Row& row);

private:
    static std::vector<Row> bots(const ActionContext& ctx, std::string_view type);
};

} // namespace quiz::server
