#include "apps/server/Rankings.h"

#include "apps/server/GameCalendar.h"

#include <algorithm>

namespace quiz::server {
namespace {

RankingStore::Order orderOf(std::string_view type) {
    return {RankingStore::lowerIsBetter(RankingStore::weeklyMode(type))};
}

} // namespace

std::string Rankings::typeOf(std::string_view mode) {
    if (mode == "time_attack") return "time_attack_time";
    return std::string(mode) + "_score";
}

std::vector<Rankings::Row> Rankings::bots(const ActionContext& ctx, std::string_view type) {
    std::vector<Row> out;
    for (const auto& bot : ctx.content.bots) {
        auto value = bot.values.find(type);
        if (value == bot.values.end() || value->second <= 0) continue;
        out.push_back({bot.uid, bot.name, value->second, bot.magicTreeBase, "system"});
    }
    return out;
}

std::vector<Rankings::Row> Rankings::list(ActionContext& ctx, std::string_view type, size_t limit) {
    const auto& types = GameContent::rankingTypes();
    if (std::find(types.begin(), types.end(), type) == types.end()) return {};
    std::vector<Row> rows = ctx.tables.rankings.top(type, GameCalendar::weekStart(ctx.now), limit);
    for (auto& bot : bots(ctx, type)) rows.push_back(std::move(bot));
    RankingStore::Order order = orderOf(type);
    std::sort(rows.begin(), rows.end(), [order](const Row& a, const Row& b) { return order.before(a, b); });
    if (rows.size() > limit) rows.resize(limit);
    return rows;
}

int64_t Rankings::place(ActionContext& ctx, std::string_view mode, const Row& row) {
    std::string type = typeOf(mode);
    RankingStore::Order order = orderOf(type);
    int64_t before = ctx.tables.rankings.countBefore(mode, GameCalendar::weekStart(ctx.now), row, order);
    for (const auto& bot : bots(ctx, type))
        if (order.before(bot, row)) ++before;
    return before + 1;
}

std::vector<Rankings::Row> Rankings::neighbours(ActionContext& ctx, std::string_view mode, const Row& row,
                                                bool before, size_t limit) {
    std::string type = typeOf(mode);
    RankingStore::Order order = orderOf(type);
    auto rows =
        ctx.tables.rankings.nearest(mode, GameCalendar::weekStart(ctx.now), row, order, before, limit);
    for (auto& bot : bots(ctx, type))
        if (order.before(bot, row) == before) rows.push_back(std::move(bot));
    // Nearest first: before the row, the last of the better ones comes first.
    std::sort(rows.begin(), rows.end(), [order, before](const Row& a, const Row& b) {
        return before ? order.before(b, a) : order.before(a, b);
    });
    if (rows.size() > limit) rows.resize(limit);
    return rows;
}

std::string Rankings::avatarUrl(const ActionContext& ctx, const Row& row) {
    if (row.avatarType != "network") return "";
    return ctx.avatarBase + "/avatar/" + std::to_string(row.uid) + ".png";
}

} // namespace quiz::server
