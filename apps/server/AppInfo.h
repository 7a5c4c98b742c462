// The whole "app_info" object. The client resets every key an answer leaves out, so each answer carries
// all of them, from the account and its game state.
#pragma once

#include "apps/server/Account.h"
#include "apps/server/PlayerState.h"
#include "engine/json/Json.h"

#include <cstdint>

namespace quiz::server {

class AppInfo {
public:
    // `state` brought to the current week.
    static eng::Json build(const Account& account, const PlayerState& state, int64_t now);
};

} // namespace quiz::server
