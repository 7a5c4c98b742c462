// The whole "app_info" object. The client resets every key an answer leaves out, so each answer carries
// all of them. Values the server does not track yet read as a fresh account's: no gift-box cool-down, no
// heroine reward pending, today not signed, no stage cleared.
#pragma once

#include "apps/server/Account.h"
#include "engine/json/Json.h"

#include <cstdint>

namespace quiz::server {

class AppInfo {
public:
    static eng::Json build(const Account& account, int64_t now);
};

} // namespace quiz::server
