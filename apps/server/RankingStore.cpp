#include "apps/server/RankingStore.h"

#include <map>

namespace quiz::server {
namespace {

// The columns of a Row, with `valueExpr` as its value.
std::string select(const std::string& valueExpr) {
    return "SELECT a.uid, a.name, " + valueExpr + ", a.magic_tree_base, a.display_avatar_type ";
}

// The table and column each non-weekly ranking orders by; only these fixed texts ever reach the SQL.
struct Source {
    const char* from; // the accounts as "a", with the ordered table
    const char* value;
    const char* uid; // the ordered table's uid
};
const std::map<std::string, Source, std::less<>>& sources() {
    static const char* state = "player_state t JOIN accounts a ON a.uid = t.uid";
    static const std::map<std::string, Source, std::less<>> all = {
        {"stage_score", {state, "t.stage_score", "t.uid"}},
        {"stage_num", {state, "t.stage_num", "t.uid"}},
        {"stage_star", {state, "t.stage_star", "t.uid"}},
        {"stage_play_count", {state, "t.stage_plays", "t.uid"}},
        {"level", {"accounts a", "a.level", "a.uid"}},
        {"coin", {"accounts a", "a.coin", "a.uid"}},
        {"diamond", {"accounts a", "a.diamond", "a.uid"}},
    };
    return all;
}

} // namespace

bool RankingStore::Order::before(const Row& a, const Row& b) const {
    if (a.value != b.value) return lowerIsBetter ? a.value < b.value : a.value > b.value;
    return a.uid < b.uid;
}

std::string_view RankingStore::weeklyMode(std::string_view type) {
    if (type == "time_attack_time") return "time_attack";
    if (type == "survival_score") return "survival";
    if (type == "challenge_score") return "challenge";
    return "";
}

std::optional<double> RankingStore::best(int64_t uid, std::string_view mode, int64_t week) {
    Database::Statement st(db_, "SELECT value FROM bests WHERE uid = ? AND mode = ? AND week = ?");
    st.bind(1, uid).bind(2, mode).bind(3, week);
    if (!st.step()) return std::nullopt;
    return st.real(0);
}

void RankingStore::setBest(int64_t uid, std::string_view mode, int64_t week, double value) {
    Database::Statement st(db_, "INSERT OR REPLACE INTO bests (uid, mode, week, value) VALUES (?, ?, ?, ?)");
    st.bind(1, uid).bind(2, mode).bind(3, week).bind(4, value).run();
}

std::vector<RankingStore::Row> RankingStore::rows(Database::Statement& st) {
    std::vector<Row> out;
    while (st.step())
        out.push_back({st.integer(0), st.text(1), st.real(2), static_cast<int>(st.integer(3)), st.text(4)});
    return out;
}

std::vector<RankingStore::Row> RankingStore::top(std::string_view type, int64_t week, size_t limit) {
    std::string_view mode = weeklyMode(type);
    if (!mode.empty()) {
        const char* direction = lowerIsBetter(mode) ? "ASC" : "DESC";
        Database::Statement st(db_, select("b.value") +
                                        "FROM bests b JOIN accounts a ON a.uid = b.uid "
                                        "WHERE b.mode = ? AND b.week = ? ORDER BY b.value " +
                                        direction + ", a.uid LIMIT ?");
        st.bind(1, mode).bind(2, week).bind(3, static_cast<int64_t>(limit));
        return rows(st);
    }
    auto source = sources().find(type);
    if (source == sources().end()) return {};
    std::string v = source->second.value;
    Database::Statement st(db_, select(v) + "FROM " + source->second.from + " WHERE " + v + " > 0 ORDER BY " +
                                    v + " DESC, " + source->second.uid + " LIMIT ?");
    st.bind(1, static_cast<int64_t>(limit));
    return rows(st);
}

int64_t RankingStore::countBefore(std::string_view mode, int64_t week, const Row& row, Order order) {
    const char* cmp = order.lowerIsBetter ? "<" : ">";
    Database::Statement st(db_,
                           std::string("SELECT COUNT(*) FROM bests WHERE mode = ? AND week = ? AND (value ") +
                               cmp + " ? OR (value = ? AND uid < ?))");
    st.bind(1, mode).bind(2, week).bind(3, row.value).bind(4, row.value).bind(5, row.uid);
    return st.step() ? st.integer(0) : 0;
}

std::vector<RankingStore::Row> RankingStore::nearest(std::string_view mode, int64_t week, const Row& row,
                                                     Order order, bool before, size_t limit) {
    // Rows before `row` are nearest when they are the worst of them; rows after, when the best.
    bool higherBefore = !order.lowerIsBetter;
    std::string cmp = (before == higherBefore) ? ">" : "<";
    std::string uidCmp = before ? "<" : ">";
    bool ascending = before == higherBefore;
    std::string dir = ascending ? "ASC" : "DESC";
    std::string uidDir = before ? "DESC" : "ASC";
    Database::Statement st(db_, select("b.value") +
                                    "FROM bests b JOIN accounts a ON a.uid = b.uid "
                                    "WHERE b.mode = ? AND b.week = ? AND (b.value " +
                                    cmp + " ? OR (b.value = ? AND a.uid " + uidCmp +
                                    " ?)) ORDER BY b.value " + dir + ", a.uid " + uidDir + " LIMIT ?");
    st.bind(1, mode).bind(2, week).bind(3, row.value).bind(4, row.value).bind(5, row.uid);
    st.bind(6, static_cast<int64_t>(limit));
    return rows(st);
}

} // namespace quiz::server
