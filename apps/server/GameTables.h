// The stores of the game state, over the one connection the request holds.
#pragma once

#include "apps/server/Database.h"
#include "apps/server/GameStore.h"
#include "apps/server/MailStore.h"
#include "apps/server/PlayerStore.h"
#include "apps/server/ProgressStore.h"
#include "apps/server/RankingStore.h"

namespace quiz::server {

struct GameTables {
    explicit GameTables(Database& db) : players(db), games(db), mail(db), progress(db), rankings(db) {}

    PlayerStore players;
    GameStore games;
    MailStore mail;
    ProgressStore progress;
    RankingStore rankings;
};

} // namespace quiz::server
