// Moves the missions and achievements: each action that counts calls count() or reach() with its event.
// A daily mission counts the events of the current day (from 00:00); an achievement counts all of them.
// A mission that reaches its target, or an achievement that reaches a tier, credits its reward to the
// request's account and is announced in this request's answer, once.
#pragma once

#include "apps/server/ActionContext.h"

#include <string_view>

namespace quiz::server {

class Progress {
public:
    // Adds `amount` occurrences of `event`.
    static void count(ActionContext& ctx, std::string_view event, int64_t amount = 1);
    // Raises the event's value to `value` when it is below (a rank, a first place).
    static void reach(ActionContext& ctx, std::string_view event, int64_t value);

    // Today's value of the event, and its all-time value.
    static int64_t today(ActionContext& ctx, std::string_view event);
    static int64_t allTime(ActionContext& ctx, std::string_view event);
    // Tiers of the achievement reached by `value`.
    static int stars(const GameContent::Achievement& achievement, int64_t value);

private:
    static void update(ActionContext& ctx, std::string_view event, int64_t amount, bool raise);
    static void completeMissions(ActionContext& ctx, std::string_view event, int64_t value);
    static void completeAchievements(ActionContext& ctx, std::string_view event, int64_t value);
};

} // namespace quiz::server
