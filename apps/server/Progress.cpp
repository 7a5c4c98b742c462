/*
 * Counts events and pays out what they complete. count() and reach() both end in update(), which
 * moves today's counter and the all-time counter, then checks missions against the first and
 * achievements against the second. Rewards go to the request's account and announcements to lists
 * in the context; ProgressStore remembers each completion so that it pays once.
 */
#include "apps/server/Progress.h"

#include "apps/server/GameCalendar.h"

#include <algorithm>

namespace quiz::server {
namespace {

eng::Json announcement(int id) {
    eng::Json entry = eng::Json::object();
    entry.set("id", id);
    return entry;
}

} // namespace

void Progress::count(ActionContext& ctx, std::string_view event, int64_t amount) {
    update(ctx, event, amount, false);
}

void Progress::reach(ActionContext& ctx, std::string_view event, int64_t value) {
    update(ctx, event, value, true);
}

int64_t Progress::today(ActionContext& ctx, std::string_view event) {
    return ctx.tables.progress.value(ctx.account->uid, event, GameCalendar::dayStart(ctx.now));
}

int64_t Progress::allTime(ActionContext& ctx, std::string_view event) {
    return ctx.tables.progress.value(ctx.account->uid, event, ProgressStore::ALL_TIME);
}

// With tiers at 10, 50 and 100, a value of 60 gives 2.
int Progress::stars(const GameContent::Achievement& achievement, int64_t value) {
    return static_cast<int>(std::count_if(achievement.tiers.begin(), achievement.tiers.end(),
                                          [value](const GameContent::Tier& t) { return value >= t.value; }));
}

void Progress::update(ActionContext& ctx, std::string_view event, int64_t amount, bool raise) {
    ProgressStore& store = ctx.tables.progress;
    int64_t uid = ctx.account->uid;
    int64_t day = GameCalendar::dayStart(ctx.now);
    // Old days are cleared as a side effect of counting, so no separate cleanup job is needed for
    // an account that plays.
    store.pruneDays(uid, day);
    for (int64_t period : {day, ProgressStore::ALL_TIME}) {
        int64_t old = store.value(uid, event, period);
        // With an old value of 3 and an amount of 5, reach() stores 5 and count() stores 8;
        // reach() with 2 leaves 3.
        int64_t now = raise ? std::max(old, amount) : old + amount;
        // The two periods are judged separately: a rank already reached last week leaves the
        // all-time value alone but can still raise today's.
        if (now == old) continue;
        store.set(uid, event, period, now);
        if (period == day)
            completeMissions(ctx, event, now);
        else
            completeAchievements(ctx, event, now);
    }
}

void Progress::completeMissions(ActionContext& ctx, std::string_view event, int64_t value) {
    int64_t day = GameCalendar::dayStart(ctx.now);
    for (const auto& m : ctx.content.missions) {
        if (m.event != event || value < m.value) continue;
        // Any event after the target is met passes the check above again; complete() returns false
        // then, which keeps the reward from being paid twice. It has to come before the credits.
        if (!ctx.tables.progress.complete(ctx.account->uid, "mission", m.id, day, 1)) continue;
        ctx.account->credit("diamond", m.diamond);
        ctx.account->credit("coin", m.coin);
        ctx.missionsDone.push_back(announcement(m.id));
    }
}

void Progress::completeAchievements(ActionContext& ctx, std::string_view event, int64_t value) {
    for (const auto& a : ctx.content.achievements) {
        if (a.event != event) continue;
        bool announced = false;
        // Stops at the first tier not reached, so the content must list tiers in rising order. One
        // jump can pass several: from 5 to 60 with tiers 10, 50 and 100 pays tiers 1 and 2.
        for (size_t tier = 0; tier < a.tiers.size() && value >= a.tiers[tier].value; ++tier) {
            int number = static_cast<int>(tier) + 1;
            if (!ctx.tables.progress.complete(ctx.account->uid, "achievement", a.id, ProgressStore::ALL_TIME,
                                              number))
                continue;
            ctx.account->credit("diamond", a.tiers[tier].diamond);
            ctx.account->credit("coin", a.tiers[tier].coin);
            // Several tiers gained in one update share a single announcement, as it names only the
            // achievement.
            if (!announced) ctx.achievementsDone.push_back(announcement(a.id));
            announced = true;
        }
    }
}

} // namespace quiz::server
