#include "apps/server/AppInfo.h"

namespace quiz::server {

eng::Json AppInfo::build(const Account& account, int64_t now) {
    eng::Json info = eng::Json::object();
    info.set("magic_tree_base", account.magicTreeBase);
    info.set("magic_tree_level", account.magicTreeLevel);
    info.set("magic_tree_exp", account.magicTreeExp);
    info.set("display_avatar_type", account.displayAvatarType);
    info.set("gift_box_remain_time", 0.0f);
    info.set("magic_tree_remain_time", 0);
    info.set("today_can_sign", true);
    info.set("discount", account.discount);
    info.set("stage_num", 0);
    // The client reads it as a 32-bit integer.
    info.set("day_dateline", Account::clampToInt(now));
    return info;
}

} // namespace quiz::server
