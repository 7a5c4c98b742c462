// The account actions the client's SDK sends itself: registration, the two logins, account information,
// the player name and the game-service binding; and the game's choice of avatar.
#pragma once

#include "apps/server/ActionRouter.h"

namespace quiz::server {

class UserActions {
public:
    static void install(ActionRouter& router);

    // Longest accepted player name, in characters.
    static constexpr size_t MAX_NAME_LENGTH = 24;

    static Reply registerAccount(ActionContext& ctx);
    static Reply login(ActionContext& ctx);
    static Reply getInfo(ActionContext& ctx);
    static Reply setName(ActionContext& ctx);
    static Reply bind(ActionContext& ctx);
    // "system", "network" or "custom"; "app_info" echoes it.
    static Reply setDisplayAvatarType(ActionContext& ctx);

    // A name is printable UTF-8 (already valid: it came out of the JSON reader), not blank, and short.
    static bool acceptableName(const std::string& name);
};

} // namespace quiz::server
