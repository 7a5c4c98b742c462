#include "apps/server/RankedActions.h"

#include "apps/server/GameCalendar.h"
#include "apps/server/GameEnd.h"
#include "apps/server/PayloadField.h"
#include "apps/server/Progress.h"
#include "apps/server/Rankings.h"
#include "core/GameRules.h"

#include <cmath>

namespace quiz::server {
namespace {

constexpr size_t kTopThree = 3;
constexpr size_t kNeighbours = 2;

bool isTime(const std::string& mode) { return mode == "time_attack"; }

// A ranking value as the client reads it raw: a score as whole digits, a time as its decimal text.
std::string valueText(const std::string& mode, double value) {
    if (isTime(mode)) return GameRules::NumberText(static_cast<float>(value));
    return std::to_string(static_cast<int64_t>(value));
}

std::optional<double> weekBest(ActionContext& ctx, const std::string& mode) {
    return ctx.tables.rankings.best(ctx.account->uid, mode, GameCalendar::weekStart(ctx.now));
}

} // namespace

void RankedActions::install(ActionRouter& router) {
    using Access = ActionRouter::Access;
    for (std::string mode : {"time_attack", "challenge", "survival"}) {
        router.add("game_" + mode + "_get_info", Access::Session,
                   [mode](ActionContext& ctx) { return info(ctx, mode); });
        router.add("game_" + mode + "_new", Access::Session,
                   [mode](ActionContext& ctx) { return newGame(ctx, mode); });
        if (isTime(mode))
            router.add("game_time_attack_end", Access::Session, endTimeAttack);
        else
            router.add("game_" + mode + "_end", Access::Session,
                       [mode](ActionContext& ctx) { return endScore(ctx, mode); });
    }
}

Reply RankedActions::info(ActionContext& ctx, const std::string& mode) {
    const auto& ranked = ctx.content.rankedMode(mode);
    eng::Json out = eng::Json::object();
    out.set("cost", ranked.cost);
    out.set("prize", ranked.prize);
    auto best = weekBest(ctx, mode);
    int64_t place =
        best ? Rankings::place(ctx, mode, {ctx.account->uid, ctx.account->name, *best, 1, ""}) : 0;
    out.set("rank", Account::clampToInt(place));
    if (isTime(mode))
        out.set("best_time", Account::clampToInt(static_cast<int64_t>(best.value_or(0))));
    else
        out.set("best_score", valueText(mode, best.value_or(0)));
    eng::Json tops = eng::Json::array();
    for (const auto& row : Rankings::list(ctx, Rankings::typeOf(mode), kTopThree)) {
        eng::Json entry = eng::Json::object();
        entry.set("uid", std::to_string(row.uid));
        entry.set("name", row.name);
        if (isTime(mode))
            entry.set("value", static_cast<float>(row.value));
        else
            entry.set("value", valueText(mode, row.value));
        tops.push_back(std::move(entry));
    }
    out.set("top_three_rank", std::move(tops));
    return Reply::ok(std::move(out));
}

Reply RankedActions::newGame(ActionContext& ctx, const std::string& mode) {
    Account& a = *ctx.account;
    int cost = ctx.content.rankedMode(mode).cost;
    if (a.heart < 1) return Reply::refuse("game_" + mode + "_new_1");
    if (a.coin < cost) return Reply::refuse("game_" + mode + "_new_2");
    a.heart -= 1;
    a.coin -= cost;
    eng::Json out = eng::Json::object();
    out.set("game_id", GameEnd::start(ctx, mode, 0, 0));
    return Reply::ok(std::move(out));
}

bool RankedActions::enter(ActionContext& ctx, const std::string& mode, double value) {
    RankingStore& store = ctx.tables.rankings;
    bool lower = RankingStore::lowerIsBetter(mode);
    auto better = [lower](double v, const std::optional<double>& old) {
        return !old || (lower ? v < *old : v > *old);
    };
    int64_t uid = ctx.account->uid;
    if (better(value, store.best(uid, mode, RankingStore::ALL_TIME)))
        store.setBest(uid, mode, RankingStore::ALL_TIME, value);
    int64_t week = GameCalendar::weekStart(ctx.now);
    if (!better(value, store.best(uid, mode, week))) return false;
    store.setBest(uid, mode, week, value);
    return true;
}

int64_t RankedActions::placeIn(ActionContext& ctx, const std::string& mode, const char* valueKey,
                               eng::Json& out) {
    auto best = weekBest(ctx, mode);
    eng::Json prev = eng::Json::array();
    eng::Json next = eng::Json::array();
    int64_t place = 0;
    if (best) {
        RankingStore::Row me{ctx.account->uid, ctx.account->name, *best, 1, ""};
        place = Rankings::place(ctx, mode, me);
        for (bool before : {true, false}) {
            for (const auto& row : Rankings::neighbours(ctx, mode, me, before, kNeighbours)) {
                eng::Json entry = eng::Json::object();
                entry.set("name", row.name);
                entry.set(valueKey, valueText(mode, row.value));
                (before ? prev : next).push_back(std::move(entry));
            }
        }
    }
    out.set("rank", Account::clampToInt(place));
    out.set("prev_rank_info", std::move(prev));
    out.set("next_rank_info", std::move(next));
    return place;
}

Reply RankedActions::endScore(ActionContext& ctx, const std::string& mode) {
    auto basic = PayloadField::integer(ctx.payload, "basic_score");
    if (!basic || *basic < 0) return Reply::refuse("common_2");
    auto check = GameEnd::check(ctx, mode, "game_" + mode + "_end_1");
    if (check.answer) return *check.answer;
    Account& a = *ctx.account;
    int64_t b = std::min<int64_t>(*basic, std::numeric_limits<int32_t>::max());
    int64_t level = GameEnd::levelBonus(a, b);
    int64_t vip = GameEnd::vipBonus(a, b);
    int final = Account::clampToInt(b + level + vip);
    int exp = final / 20;
    int coin = final / 40;
    a.gainExp(exp);
    a.credit("coin", coin);
    Progress::count(ctx, "play_" + mode);
    if (enter(ctx, mode, final)) Progress::count(ctx, "best_" + mode);

    eng::Json out = eng::Json::object();
    out.set("level_bonus_score", Account::clampToInt(level));
    out.set("vip_bonus_score", Account::clampToInt(vip));
    out.set("final_score", final);
    auto allTime = ctx.tables.rankings.best(a.uid, mode, RankingStore::ALL_TIME);
    out.set("best_score", Account::clampToInt(static_cast<int64_t>(allTime.value_or(0))));
    out.set("current_best_score", Account::clampToInt(static_cast<int64_t>(weekBest(ctx, mode).value_or(0))));
    if (placeIn(ctx, mode, "score", out) == 1) Progress::reach(ctx, "first_" + mode, 1);
    out.set("exp_gained", exp);
    out.set("coin_gained", coin);
    return GameEnd::finish(ctx, *check.game, std::move(out));
}

Reply RankedActions::endTimeAttack(ActionContext& ctx) {
    const std::string mode = "time_attack";
    auto basic = PayloadField::integer(ctx.payload, "basic_score");
    auto allAnswer = PayloadField::boolean(ctx.payload, "all_answer");
    auto time = PayloadField::number(ctx.payload, "time");
    if (!basic || *basic < 0 || !allAnswer || !time || *time < 0 || *time > 1e9)
        return Reply::refuse("common_2");
    auto check = GameEnd::check(ctx, mode, "game_time_attack_end_1");
    if (check.answer) return *check.answer;
    Account& a = *ctx.account;
    int64_t b = std::min<int64_t>(*basic, std::numeric_limits<int32_t>::max());
    int exp = static_cast<int>(b / 20);
    int coin = static_cast<int>(b / 40);
    a.gainExp(exp);
    a.credit("coin", coin);
    Progress::count(ctx, "play_time_attack");
    // Only a game with every question answered has a time that can be compared.
    double seconds = static_cast<float>(*time);
    if (*allAnswer && enter(ctx, mode, seconds)) Progress::count(ctx, "best_time_attack");

    eng::Json out = eng::Json::object();
    out.set("time", static_cast<float>(seconds));
    auto allTime = ctx.tables.rankings.best(a.uid, mode, RankingStore::ALL_TIME);
    out.set("best_time", static_cast<float>(allTime.value_or(0)));
    out.set("current_best_time", static_cast<float>(weekBest(ctx, mode).value_or(0)));
    if (placeIn(ctx, mode, "time", out) == 1) Progress::reach(ctx, "first_time_attack", 1);
    out.set("exp_gained", exp);
    out.set("coin_gained", coin);
    return GameEnd::finish(ctx, *check.game, std::move(out));
}

} // namespace quiz::server
