// One player account as the server keeps it: identity, the values every answer reports in "user_info",
// and the few heroine and display values that "app_info" reports. The level follows the experience and
// the heroine's rank and level follow hers, by the game's own rules. Hearts recover on the server clock:
// below the maximum, `heartAt` is the second the next heart arrives.
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quiz::server {

class Account {
public:
    int64_t uid = 0;
    std::string token;
    std::string name;
    std::string networkId; // "" while unbound
    int level = 1;
    int exp = 0;
    int coin = 0;
    int diamond = 0;
    int heart = 0;
    int64_t heartAt = 0;
    bool hasAd = true;
    int unreadMail = 0;
    int magicTreeBase = 1;
    int magicTreeLevel = 1;
    int magicTreeExp = 0;
    std::string displayAvatarType = "system";

    // Adds the hearts that have come in by `now`, and keeps the timer running exactly while hearts are
    // below `heartMax`.
    void recoverHearts(int64_t now, int heartMax, int64_t heartSeconds);
    // Whole seconds to the next heart; 0 when none is coming.
    int nextHeartSeconds(int64_t now, int heartMax) const;

    // Adds experience and moves the level with it: level L while GetMaxExp(L - 1) <= exp < GetMaxExp(L).
    void gainExp(int64_t amount);
    // Sets the level from the experience.
    void levelFromExp();
    // Adds to the heroine's experience; her rank and level follow it.
    void gainHeroineExp(int64_t amount);
    // The heroine's rank and level from her experience.
    void heroineFromExp();
    // Credits `value` of "diamond", "coin" or "heart"; false (nothing credited) for another type.
    bool credit(std::string_view type, int64_t value);

    // "user_info" after recoverHearts(now): every field the client reads, with its wire type.
    eng::Json userInfo(int64_t now, int heartMax) const;

    static int clampToInt(int64_t value);
    // a + b kept within 0 .. INT32_MAX.
    static int saturatingAdd(int a, int64_t b);
};

} // namespace quiz::server
