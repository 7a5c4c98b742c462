/*
 * Keeps the weekly sign-in on day numbers 1 to 7, with today taken from ctx.now, so a request
 * can't choose which day counts as today. sign() and resign() differ in the day they admit and in
 * its cost; both end in signDay(). That method checks nothing itself, so every refusal must come
 * before it.
 */
#include "apps/server/SignActions.h"

#include "apps/server/GameCalendar.h"
#include "apps/server/PayloadField.h"
#include "apps/server/Progress.h"

namespace quiz::server {

void SignActions::install(ActionRouter& router) {
    using Access = ActionRouter::Access;
    router.add("sign_info", Access::Session, info);
    router.add("sign_sign", Access::Session, sign);
    router.add("sign_resign", Access::Session, resign);
}

Reply SignActions::info(ActionContext& ctx) {
    PlayerState& s = ctx.state();
    int today = GameCalendar::weekday(ctx.now);
    eng::Json signedDays = eng::Json::array();
    eng::Json unsignedDays = eng::Json::array();
    for (int day = 1; day <= 7; ++day) {
        // Today is in neither list until it is signed. With today 4 and days 1 and 3 signed, the
        // lists are [1, 3] and [2].
        if (s.signedOn(day))
            signedDays.push_back(day);
        else if (day < today)
            unsignedDays.push_back(day);
    }
    eng::Json out = eng::Json::object();
    out.set("signed_day", std::move(signedDays));
    out.set("unsigned_day", std::move(unsignedDays));
    out.set("can_resign_count", s.resigns);
    out.set("today_day", today);
    return Reply::ok(std::move(out));
}

void SignActions::signDay(ActionContext& ctx, int day) {
    ctx.state().markSigned(day);
    // Needs a day from 1 to 7, since the rewards are indexed from 0.
    const auto& reward = ctx.content.signRewards[day - 1];
    ctx.account->credit(reward.type, reward.value);
    // Goes by the day being signed, not the day of the request: day 5 made up on day 6 counts as a
    // weekday.
    Progress::count(ctx, day >= 6 ? "sign_weekend" : "sign_weekday");
}

Reply SignActions::sign(ActionContext& ctx) {
    auto day = PayloadField::integer(ctx.payload, "day");
    if (!day) return Reply::refuse("common_2");
    if (*day != GameCalendar::weekday(ctx.now) || ctx.state().signedOn(static_cast<int>(*day)))
        return Reply::refuse("sign_sign_1");
    signDay(ctx, static_cast<int>(*day));
    return Reply::ok();
}

Reply SignActions::resign(ActionContext& ctx) {
    auto day = PayloadField::integer(ctx.payload, "day");
    if (!day) return Reply::refuse("common_2");
    PlayerState& s = ctx.state();
    // On day 1 no day is earlier, so any re-sign is refused.
    if (*day < 1 || *day >= GameCalendar::weekday(ctx.now) || s.signedOn(static_cast<int>(*day)))
        return Reply::refuse("sign_resign_2");
    Account& a = *ctx.account;
    if (s.resigns < 1 || a.coin < RESIGN_COST) return Reply::refuse("sign_resign_1");
    s.resigns -= 1;
    a.coin -= RESIGN_COST;
    signDay(ctx, static_cast<int>(*day));
    return Reply::ok();
}

} // namespace quiz::server
