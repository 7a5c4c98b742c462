/*
 * Answers the two progress queries by joining the content's missions and achievements with the
 * account's counters. Both handlers only read through Progress; rewards are credited when an event
 * is counted, not when these lists are requested. Missions use today's counter, achievements the
 * all-time one.
 */
#include "apps/server/MissionActions.h"

#include "apps/server/GameCalendar.h"
#include "apps/server/Progress.h"

#include <algorithm>

namespace quiz::server {
namespace {

eng::Json bonus(int diamond, int coin) {
    eng::Json b = eng::Json::object();
    b.set("diamond", diamond);
    b.set("coin", coin);
    return b;
}

} // namespace

void MissionActions::install(ActionRouter& router) {
    router.add("mission_info", ActionRouter::Access::Session, missions);
    router.add("achievement_info", ActionRouter::Access::Session, achievements);
}

Reply MissionActions::missions(ActionContext& ctx) {
    eng::Json list = eng::Json::array();
    for (const auto& m : ctx.content.missions) {
        eng::Json entry = eng::Json::object();
        entry.set("mission_id", m.id);
        entry.set("value", m.value);
        // The counter keeps growing after the target is met, so it is capped for display: with a
        // target of 5 and 7 events today, the client gets 5. Taking the minimum in 64 bits first
        // also makes the cast to int fit.
        entry.set("current", static_cast<int>(std::min<int64_t>(Progress::today(ctx, m.event), m.value)));
        entry.set("bonus", bonus(m.diamond, m.coin));
        list.push_back(std::move(entry));
    }
    eng::Json info = eng::Json::object();
    // Seconds to the next day's start. One hour into the day this is DAY - 3600; exactly at the
    // start it is a full DAY, never 0.
    info.set("remain_time",
             Account::clampToInt(GameCalendar::dayStart(ctx.now) + GameCalendar::DAY - ctx.now));
    info.set("missions", std::move(list));
    eng::Json out = eng::Json::object();
    out.set("info", std::move(info));
    return Reply::ok(std::move(out));
}

Reply MissionActions::achievements(ActionContext& ctx) {
    eng::Json info = eng::Json::object();
    eng::Json progress = eng::Json::object();
    for (const auto& a : ctx.content.achievements) {
        eng::Json tiers = eng::Json::object();
        for (size_t k = 0; k < a.tiers.size(); ++k) {
            eng::Json tier = eng::Json::object();
            tier.set("value", a.tiers[k].value);
            tier.set("bonus", bonus(a.tiers[k].diamond, a.tiers[k].coin));
            // Tiers are keyed by number from "1", the same numbering Progress uses when it records
            // a completed tier.
            tiers.set(std::to_string(k + 1), std::move(tier));
        }
        std::string id = std::to_string(a.id);
        info.set(id, std::move(tiers));
        int64_t value = Progress::allTime(ctx, a.event);
        eng::Json entry = eng::Json::object();
        // The star is the number of tiers the value reaches. The value itself is not capped at the
        // last tier, only to the range of an int.
        entry.set("star", Progress::stars(a, value));
        entry.set("value", Account::clampToInt(value));
        progress.set(id, std::move(entry));
    }
    eng::Json out = eng::Json::object();
    out.set("info", std::move(info));
    out.set("progress", std::move(progress));
    return Reply::ok(std::move(out));
}

} // namespace quiz::server
