#include "apps/server/RankingActions.h"

#include "apps/server/GameCalendar.h"
#include "apps/server/PayloadField.h"
#include "apps/server/Rankings.h"

namespace quiz::server {

void RankingActions::install(ActionRouter& router) {
    router.add("game_rank_info", ActionRouter::Access::Session, periods);
    router.add("game_rank_list", ActionRouter::Access::Session, list);
}

Reply RankingActions::periods(ActionContext& ctx) {
    eng::Json info = eng::Json::object();
    std::string week = GameCalendar::weekText(ctx.now);
    for (const std::string& type : GameContent::rankingTypes()) info.set(type, week);
    eng::Json out = eng::Json::object();
    out.set("info", std::move(info));
    return Reply::ok(std::move(out));
}

Reply RankingActions::list(ActionContext& ctx) {
    auto type = PayloadField::text(ctx.payload, "type");
    if (!type) return Reply::refuse("common_2");
    bool time = *type == "time_attack_time";
    eng::Json rank = eng::Json::object();
    int place = 0;
    for (const auto& row : Rankings::list(ctx, *type, LIST_SIZE)) {
        eng::Json entry = eng::Json::object();
        entry.set("uid", std::to_string(row.uid));
        entry.set("name", row.name);
        if (time)
            entry.set("value", static_cast<float>(row.value));
        else
            entry.set("value", Account::clampToInt(static_cast<int64_t>(row.value)));
        entry.set("magic_tree_base", row.magicTreeBase);
        entry.set("display_avatar_type", row.avatarType);
        entry.set("avatar_url", Rankings::avatarUrl(ctx, row));
        rank.set(std::to_string(++place), std::move(entry));
    }
    eng::Json out = eng::Json::object();
    out.set("rank", std::move(rank));
    return Reply::ok(std::move(out));
}

} // namespace quiz::server
