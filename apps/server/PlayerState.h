// The game state of one account beside its `Account` values: the heroine's gauge and reward clock, the
// gift box, the wheel, the stage sums the rankings read, the week's sign-in and the purchase history the
// discount follows. Days and weeks roll over by the clock alone, so reading never needs a write.
#pragma once

#include <cstdint>
#include <string>

namespace quiz::server {

struct PlayerState {
    int64_t uid = 0;
    int gauge = 0;               // the heroine's uncollected experience
    int64_t heroineRewardAt = 0; // her reward is ready from this second on
    int64_t giftAt = 0;          // the gift box is ready from this second on
    int wheelId = 1;             // a draw must name it; every draw moves it on
    int stagePlays = 0;          // stage games ended
    int stageScore = 0;          // sum of the best score of every stage
    int stageNum = 0;            // stages with a star
    int stageStars = 0;          // sum of the best stars
    int64_t signWeek = 0;        // the Monday the sign-in marks belong to
    int signedDays = 0;          // bit d - 1 for day d of that week
    int resigns = 0;             // re-signs left in that week
    int purchases = 0;
    int64_t lastPurchaseDay = -1; // start of the day of the last purchase

    // Brings the sign-in to the current week: a new week clears the marks and restores the re-signs.
    void rollWeek(int64_t now, int resignsPerWeek);
    bool signedOn(int day) const { return (signedDays >> (day - 1)) & 1; }
    void markSigned(int day) { signedDays |= 1 << (day - 1); }
    // "first_purchase", "day_first_purchase", "weekend_discount" or "".
    std::string discountKind(int64_t now) const;
    int giftRemain(int64_t now) const;
    int heroineRewardRemain(int64_t now) const;
};

} // namespace quiz::server
