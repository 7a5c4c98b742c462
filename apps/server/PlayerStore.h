// The per-account game state in SQLite: the `PlayerState` row and the best result of each stage. The
// caller holds the connection and the transaction, as with AccountStore.
#pragma once

#include "apps/server/Database.h"
#include "apps/server/PlayerState.h"

#include <cstdint>
#include <vector>

namespace quiz::server {

class PlayerStore {
public:
    struct StageRecord {
        int star = 0;
        int score = 0;
    };

    explicit PlayerStore(Database& db) : db_(db) {}

    // The account's state; a fresh one (gift box and heroine reward ready) when none was written yet.
    PlayerState load(int64_t uid);
    void save(const PlayerState& state);

    // Stage 1 first.
    std::vector<StageRecord> stages(int64_t uid);
    // Keeps the better star and the better score of `stage` (1-based; the stages before it exist), and
    // the sums of `state` with them. Gives the stage's best after it.
    StageRecord recordStage(PlayerState& state, int stage, const StageRecord& result);

private:
    Database& db_;
};

} // namespace quiz::server
