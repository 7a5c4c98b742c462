/*
 * Derives the week's sign-in, the discount and the waiting times from stored moments and the given
 * `now`.
 */
#include "apps/server/PlayerState.h"

#include "apps/server/Account.h"
#include "apps/server/GameCalendar.h"

namespace quiz::server {

void PlayerState::rollWeek(int64_t now, int resignsPerWeek) {
    int64_t week = GameCalendar::weekStart(now);
    // Within the same week nothing is touched, so repeated calls keep the marks and the re-signs
    // already used.
    if (signWeek == week) return;
    signWeek = week;
    signedDays = 0;
    resigns = resignsPerWeek;
}

// The order decides: the weekend discount is reached only by an account that has already bought
// something today.
std::string PlayerState::discountKind(int64_t now) const {
    if (purchases == 0) return "first_purchase";
    if (lastPurchaseDay != GameCalendar::dayStart(now)) return "day_first_purchase";
    if (GameCalendar::weekend(now)) return "weekend_discount";
    return "";
}

int PlayerState::giftRemain(int64_t now) const {
    return giftAt > now ? Account::clampToInt(giftAt - now) : 0;
}

int PlayerState::heroineRewardRemain(int64_t now) const {
    return heroineRewardAt > now ? Account::clampToInt(heroineRewardAt - now) : 0;
}

} // namespace quiz::server
