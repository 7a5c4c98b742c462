// Account values a test loads in one go: {"level": 12, "coin": 100000, ...}, or a named starting profile
// ("new", "rich"). Every key is checked before any is applied, so a bad profile changes nothing.
#pragma once

#include "apps/server/Account.h"
#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace quiz::server {

class AccountProfile {
public:
    // "new": a first-day player with full hearts; "rich": enough of everything to open every gate.
    static std::optional<eng::Json> preset(std::string_view name, int heartMax);
    // Applies the known keys; any unknown key or out-of-range value fails the whole profile.
    static bool apply(const eng::Json& values, Account& account, std::string& error);

private:
    static bool check(const std::string& key, const eng::Json& value, std::string& error);
    static void set(const std::string& key, const eng::Json& value, Account& account);
};

} // namespace quiz::server
