// The rows of the rankings from the accounts: each mode's best per week (and of all time), and the
// account values and stage sums the other rankings order. Ties go to the lower uid.
#pragma once

#include "apps/server/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::server {

class RankingStore {
public:
    // The period of the all-time bests; weekly ones are kept under their Monday.
    static constexpr int64_t ALL_TIME = -1;

    struct Row {
        int64_t uid = 0;
        std::string name;
        double value = 0;
        int magicTreeBase = 1;
        std::string avatarType;
    };
    // Where a row stands against another: `value` first (lower or higher is better), then the uid.
    struct Order {
        bool lowerIsBetter = false;
        bool before(const Row& a, const Row& b) const;
    };

    explicit RankingStore(Database& db) : db_(db) {}

    std::optional<double> best(int64_t uid, std::string_view mode, int64_t week);
    void setBest(int64_t uid, std::string_view mode, int64_t week, double value);

    // The first `limit` accounts of a ranking type ("stage_score" ... "challenge_score"), best first. A
    // weekly type lists the accounts with a result in `week`; the others those with a value above 0.
    std::vector<Row> top(std::string_view type, int64_t week, size_t limit);
    // Of the accounts with a result in (mode, week): how many stand before `row`, and the `limit` nearest
    // before it (`before`) or after it, nearest first.
    int64_t countBefore(std::string_view mode, int64_t week, const Row& row, Order order);
    std::vector<Row> nearest(std::string_view mode, int64_t week, const Row& row, Order order, bool before,
                             size_t limit);

    // The mode of a weekly ranking type, or "" for the others.
    static std::string_view weeklyMode(std::string_view type);
    static bool lowerIsBetter(std::string_view mode) { return mode == "time_attack"; }

private:
    std::vector<Row> rows(Database::Statement& st);

    Database& db_;
};

} // namespace quiz::server
