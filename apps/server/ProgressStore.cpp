/*
 * Keeps counters per account, event and period, and a record of completions. Its callers decide
 * what a value means and when something is complete.
 */
#include "apps/server/ProgressStore.h"

namespace quiz::server {

int64_t ProgressStore::value(int64_t uid, std::string_view event, int64_t period) {
    Database::Statement st(db_, "SELECT value FROM counters WHERE uid = ? AND event = ? AND period = ?");
    st.bind(1, uid).bind(2, event).bind(3, period);
    // An event never counted in this period has no row and reads as 0.
    return st.step() ? st.integer(0) : 0;
}

void ProgressStore::set(int64_t uid, std::string_view event, int64_t period, int64_t value) {
    Database::Statement st(db_,
                           "INSERT OR REPLACE INTO counters (uid, event, period, value) VALUES (?, ?, ?, ?)");
    st.bind(1, uid).bind(2, event).bind(3, period).bind(4, value).run();
}

void ProgressStore::pruneDays(int64_t uid, int64_t today) {
    // ALL_TIME is -1 and so lies below a present-day start; without the exclusion the all-time
    // counters would be deleted with the old days.
    Database::Statement st(db_, "DELETE FROM counters WHERE uid = ? AND period <> ? AND period < ?");
    st.bind(1, uid).bind(2, ALL_TIME).bind(3, today).run();
    Database::Statement done(db_,
                             "DELETE FROM completions WHERE uid = ? AND kind = 'mission' AND period < ?");
    done.bind(1, uid).bind(2, today).run();
}

// Relies on the table's unique key: a repeated completion is ignored by the insert, changes no row
// and gives false.
bool ProgressStore::complete(int64_t uid, std::string_view kind, int id, int64_t period, int tier) {
    Database::Statement st(db_, "INSERT OR IGNORE INTO completions (uid, kind, id, period, tier) "
                                "VALUES (?, ?, ?, ?, ?)");
    st.bind(1, uid).bind(2, kind).bind(3, id).bind(4, period).bind(5, tier).run();
    return db_.changes() > 0;
}

} // namespace quiz::server
