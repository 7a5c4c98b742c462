// Counters of what each account did (per day for the daily missions, for all time for the
// achievements) and the completions already credited, so that each is credited and announced once.
#pragma once

#include "apps/server/Database.h"

#include <cstdint>
#include <string_view>

namespace quiz::server {

class ProgressStore {
public:
    // The period of the all-time counters; daily ones are kept under the start of their day.
    static constexpr int64_t ALL_TIME = -1;

    explicit ProgressStore(Database& db) : db_(db) {}

    int64_t value(int64_t uid, std::string_view event, int64_t period);
    void set(int64_t uid, std::string_view event, int64_t period, int64_t value);
    // Forgets the daily counters of earlier days.
    void pruneDays(int64_t uid, int64_t today);

    // True the first time a completion (kind, id, period, tier) is noted.
    bool complete(int64_t uid, std::string_view kind, int id, int64_t period, int tier);

private:
    Database& db_;
};

} // namespace quiz::server
