// Everything an action handler may use for one request. The server holds the database for the whole
// handler and commits its changes only when the handler succeeds; it then also saves `account` and the
// game state the handler loaded through state(), so a handler only changes them.
#pragma once

#include "apps/server/Account.h"
#include "apps/server/AccountProfile.h"
#include "apps/server/AccountStore.h"
#include "apps/server/GameContent.h"
#include "apps/server/GameTables.h"
#include "apps/server/ServerSettings.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

namespace quiz::server {

struct ActionContext {
    using Fields = std::map<std::string, std::string>;

    const Fields& fields;
    // The decoded "payload"; an empty object when the request carried none.
    const eng::Json& payload;
    int64_t now;
    AccountStore& accounts;
    GameTables& tables;
    const ServerSettings& settings;
    const GameContent& content;
    // The server's draws (gift box, wheel): one generator, seeded once.
    std::mt19937& random;
    // "http://127.0.0.1:PORT": where the server answers avatar pictures.
    const std::string& avatarBase;
    // Starting values of a newly registered account.
    const AccountProfile::Start& newAccount;
    // The account this request is about: the session's, or the one a login or registration found. Its
    // "user_info" goes into the answer.
    std::optional<Account> account;
    // The account's game state, once state() has loaded it.
    std::optional<PlayerState> playerState;
    // Completions this request reached, announced in its answer ({"id"} each).
    eng::Json missionsDone = eng::Json::array();
    eng::Json achievementsDone = eng::Json::array();

    std::string field(const std::string& name) const {
        auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    }
    // The account's game state, brought to this week.
    PlayerState& state() {
        if (!playerState) {
            playerState = tables.players.load(account->uid);
            playerState->rollWeek(now, content.resigns);
        }
        return *playerState;
    }
    // Saves the account with its hearts brought up to date first.
    void save(Account& a) {
        a.recoverHearts(now, settings.heartMax, settings.heartSeconds);
        accounts.save(a);
    }
};

} // namespace quiz::server
