/*
 * Turns seconds since 1970 into day and week bounds by integer arithmetic; weekStart builds on
 * dayStart and weekday, and weekText on weekStart.
 */
#include "apps/server/GameCalendar.h"

#include <chrono>

namespace quiz::server {
namespace {

// Floor division, so that times before 1970 fall into the right day too.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

} // namespace

int64_t GameCalendar::dayStart(int64_t now) { return floorDiv(now, DAY) * DAY; }

int GameCalendar::weekday(int64_t now) {
    // 1970-01-01 was a Thursday (day 4).
    int64_t days = floorDiv(now, DAY);
    // Day 0 gives 3 + 1 = 4. Day -4 gives a remainder of -1, which the added 7 lifts to 6, so
    // Sunday, 7.
    return static_cast<int>(((days + 3) % 7 + 7) % 7) + 1;
}

int64_t GameCalendar::weekStart(int64_t now) { return dayStart(now) - (weekday(now) - 1) * DAY; }

// Only the date comes from `seconds`; `time` is appended as given.
std::string GameCalendar::dateText(int64_t seconds, const char* time) {
    using namespace std::chrono;
    year_month_day date{sys_days{days{floorDiv(seconds, DAY)}}};
    return std::to_string(static_cast<int>(date.year())) + "/" +
           std::to_string(static_cast<unsigned>(date.month())) + "/" +
           std::to_string(static_cast<unsigned>(date.day())) + " " + time;
}

std::string GameCalendar::weekText(int64_t now) {
    int64_t monday = weekStart(now);
    return dateText(monday, "00:00:00") + " ~ " + dateText(monday + 6 * DAY, "23:59:59");
}

} // namespace quiz::server
