/*
 * Flattens an account and its game state into one JSON object, with the time-dependent entries
 * worked out for the caller's `now`.
 */
#include "apps/server/AppInfo.h"

#include "apps/server/GameCalendar.h"

namespace quiz::server {

eng::Json AppInfo::build(const Account& account, const PlayerState& state, int64_t now) {
    eng::Json info = eng::Json::object();
    info.set("magic_tree_base", account.magicTreeBase);
    info.set("magic_tree_level", account.magicTreeLevel);
    info.set("magic_tree_exp", account.magicTreeExp);
    info.set("display_avatar_type", account.displayAvatarType);
    info.set("gift_box_remain_time", static_cast<float>(state.giftRemain(now)));
    info.set("magic_tree_remain_time", state.heroineRewardRemain(now));
    // The flag is the inverse of the stored sign-in: once the weekday of `now` is marked in
    // `state`, it turns false.
    info.set("today_can_sign", !state.signedOn(GameCalendar::weekday(now)));
    info.set("discount", state.discountKind(now));
    info.set("stage_num", state.stageNum);
    // The client reads it as a 32-bit integer.
    info.set("day_dateline", Account::clampToInt(GameCalendar::dayStart(now)));
    return info;
}

} // namespace quiz::server
