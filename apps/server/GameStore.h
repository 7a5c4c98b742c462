// Games started by "game_*_new" and their ends. A game ends once; the answer of its end is kept with the
// end's key (the end payload without "elapsed"), so that the same end sent again after a time-out gets
// the same answer and changes nothing more.
#pragma once

#include "apps/server/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quiz::server {

class GameStore {
public:
    struct Game {
        int64_t id = 0;
        int64_t uid = 0;
        std::string mode; // "stage", "time_attack", "challenge" or "survival"
        int stage = 0;    // stage mode only
        int boosters = 0; // bit n for booster id n
        int64_t startedAt = 0;
        std::string endKey; // "" while the game runs
        std::string answer;
    };

    explicit GameStore(Database& db) : db_(db) {}

    // The new game's id; ids stay within 32 bits (an internal error beyond).
    int64_t start(const Game& game);
    std::optional<Game> find(int64_t id);
    void end(int64_t id, std::string_view endKey, std::string_view answer);

private:
    Database& db_;
};

} // namespace quiz::server
