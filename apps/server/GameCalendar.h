// Days and weeks on the server clock, in UTC: a day starts at 00:00, a week runs from Monday (day 1) to
// Sunday (day 7). The client counts its server days in UTC too.
#pragma once

#include <cstdint>
#include <string>

namespace quiz::server {

class GameCalendar {
public:
    static constexpr int64_t DAY = 86400;
    static constexpr int64_t WEEK = 7 * DAY;

    static int64_t dayStart(int64_t now);
    static int64_t weekStart(int64_t now);
    // 1 (Monday) to 7 (Sunday).
    static int weekday(int64_t now);
    static bool weekend(int64_t now) { return weekday(now) >= 6; }
    // "Y/M/D h:m:s" with month and day unpadded, the time as "00:00:00".
    static std::string dateText(int64_t seconds, const char* time);
    // This week as "Y/M/D 00:00:00 ~ Y/M/D 23:59:59".
    static std::string weekText(int64_t now);
};

} // namespace quiz::server
