// Account values loaded in one go: {"level": 12, "coin": 100000, ...}, or a named starting profile of
// apps/server/data/profiles.json ("new", "rich", "broke"). Every key is checked before any is applied,
// so a bad profile changes nothing. The level follows "exp" (or "exp" is the level's start), and the
// heroine's rank and level follow "magic_tree_exp" (or set it to their start).
#pragma once

#include "apps/server/Account.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quiz::server {

struct ActionContext;

class AccountProfile {
public:
    // What a profile sets beside the account's own values.
    struct Setup {
        std::optional<int> gauge;
        std::optional<int64_t> giftReadyIn;   // seconds; 0 ready now
        std::optional<int64_t> rewardReadyIn; // the heroine's reward
        std::optional<int> stagesCleared;     // stages 1..n cleared with three stars
        std::optional<bool> signedToday;
        bool welcomeMail = false;
    };
    // A new account's starting values.
    struct Start {
        Account account;
        Setup setup;
    };

    // Reads the named profiles of `path`, each checked. Nothing on failure, with the reason in `error`.
    static std::optional<AccountProfile> load(const std::string& path, int heartMax, std::string& error);

    // A named profile (full hearts unless it says otherwise), or nothing.
    std::optional<eng::Json> preset(std::string_view name) const;

    // Applies the known keys; any unknown key or out-of-range value fails the whole profile.
    static bool apply(const eng::Json& values, Account& account, Setup& setup, std::string& error);
    // Writes the setup into the game state of the context's account, at the context's time.
    static void setUp(ActionContext& ctx, const Setup& setup);

private:
    static bool check(const std::string& key, const eng::Json& value, std::string& error);
    static void set(const std::string& key, const eng::Json& value, Account& account, Setup& setup);
    // The experience and heroine values made consistent; false when they cannot be.
    static bool derive(const eng::Json& values, Account& account, std::string& error);

    std::map<std::string, eng::Json, std::less<>> presets_;
};

} // namespace quiz::server
