/*
 * Keeps each game as one row, inserted by start with an empty key and answer and completed by end.
 */
#include "apps/server/GameStore.h"

#include <limits>

namespace quiz::server {

int64_t GameStore::start(const Game& g) {
    Database::Statement st(db_, "INSERT INTO games (uid, mode, stage, boosters, started_at, end_key, answer) "
                                "VALUES (?, ?, ?, ?, ?, '', '')");
    st.bind(1, g.uid).bind(2, g.mode).bind(3, g.stage).bind(4, g.boosters).bind(5, g.startedAt).run();
    // Read straight after the insert on the same connection, before another insert can change it.
    int64_t id = db_.lastInsertId();
    // The client reads "game_id" as a 32-bit integer.
    if (id > std::numeric_limits<int32_t>::max()) throw Database::Error("game ids are used up");
    return id;
}

std::optional<GameStore::Game> GameStore::find(int64_t id) {
    Database::Statement st(db_, "SELECT uid, mode, stage, boosters, started_at, end_key, answer FROM games "
                                "WHERE game_id = ?");
    st.bind(1, id);
    if (!st.step()) return std::nullopt;
    // Columns count from 0 though parameters count from 1, and the order must match both the
    // SELECT list and the fields of Game.
    return Game{id,
                st.integer(0),
                st.text(1),
                static_cast<int>(st.integer(2)),
                static_cast<int>(st.integer(3)),
                st.integer(4),
                st.text(5),
                st.text(6)};
}

// Overwrites without looking at the present key; GameEnd::check has to come first.
void GameStore::end(int64_t id, std::string_view endKey, std::string_view answer) {
    Database::Statement st(db_, "UPDATE games SET end_key = ?, answer = ? WHERE game_id = ?");
    st.bind(1, endKey).bind(2, answer).bind(3, id).run();
}

} // namespace quiz::server
