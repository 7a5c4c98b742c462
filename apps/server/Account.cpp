/*
 * Holds the arithmetic that keeps an account's values consistent: experience drives levels, the
 * clock drives hearts, and additions saturate instead of wrapping. The gain methods change the
 * experience first and then recompute what follows from it. userInfo() only reports, so
 * recoverHearts() has to run before it for the heart count and countdown to be current.
 */
#include "apps/server/Account.h"

#include "core/GameRules.h"

#include <algorithm>
#include <limits>

namespace quiz::server {

void Account::recoverHearts(int64_t now, int heartMax, int64_t heartSeconds) {
    if (heart >= heartMax || heartSeconds <= 0) {
        heartAt = 0;
        return;
    }
    if (heartAt <= 0) heartAt = now + heartSeconds;
    if (heartAt > now) return;
    // With heartAt 700, now 1000 and 300 seconds a heart, due is 300 / 300 + 1 = 2. From 3 hearts
    // of 6 that gives 5 and moves heartAt to 1300, so time already waited is kept.
    int64_t due = (now - heartAt) / heartSeconds + 1;
    int64_t gained = std::min<int64_t>(due, heartMax - heart);
    heart += static_cast<int>(gained);
    heartAt = heart >= heartMax ? 0 : heartAt + gained * heartSeconds;
}

int Account::nextHeartSeconds(int64_t now, int heartMax) const {
    if (heart >= heartMax || heartAt <= now) return 0;
    return clampToInt(heartAt - now);
}

void Account::levelFromExp() {
    int lv = 1;
    while (GameRules::GetMaxExp(lv) <= exp) ++lv;
    level = lv;
}

void Account::gainExp(int64_t amount) {
    exp = saturatingAdd(exp, amount);
    levelFromExp();
}

void Account::heroineFromExp() {
    auto [rank, lv] = GameRules::GetSylaLevel(magicTreeExp);
    magicTreeBase = rank;
    magicTreeLevel = lv;
}

void Account::gainHeroineExp(int64_t amount) {
    magicTreeExp = saturatingAdd(magicTreeExp, amount);
    heroineFromExp();
}

bool Account::credit(std::string_view type, int64_t value) {
    int* target = type == "diamond" ? &diamond : type == "coin" ? &coin : type == "heart" ? &heart : nullptr;
    if (!target) return false;
    *target = saturatingAdd(*target, value);
    return true;
}

eng::Json Account::userInfo(int64_t now, int heartMax) const {
    eng::Json info = eng::Json::object();
    info.set("uid", std::to_string(uid));
    info.set("name", name);
    info.set("level", level);
    info.set("exp", exp);
    info.set("coin", coin);
    info.set("diamond", diamond);
    info.set("heart", heart);
    info.set("next_heart", nextHeartSeconds(now, heartMax));
    info.set("has_ad", hasAd);
    info.set("unread_mail", unreadMail);
    info.set("network_id", networkId);
    return info;
}

int Account::clampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// The sum is made in 64 bits before clamping: 5 and -8 give 0.
int Account::saturatingAdd(int a, int64_t b) { return clampToInt(static_cast<int64_t>(a) + b); }

} // namespace quiz::server
