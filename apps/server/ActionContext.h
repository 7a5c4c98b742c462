// Everything an action handler may use for one request. The server holds the database for the whole
// handler and commits its changes only when the handler succeeds.
#pragma once

#include "apps/server/Account.h"
#include "apps/server/AccountStore.h"
#include "apps/server/ServerSettings.h"
#include "engine/json/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace quiz::server {

struct ActionContext {
    using Fields = std::map<std::string, std::string>;

    const Fields& fields;
    // The decoded "payload"; an empty object when the request carried none.
    const eng::Json& payload;
    int64_t now;
    AccountStore& accounts;
    const ServerSettings& settings;
    // Starting values of a newly registered account.
    const Account& newAccount;
    // The account this request is about: the session's, or the one a login or registration found. Its
    // "user_info" goes into the answer.
    std::optional<Account> account;

    std::string field(const std::string& name) const {
        auto it = fields.find(name);
        return it == fields.end() ? std::string() : it->second;
    }
    // Saves the account with its hearts brought up to date first.
    void save(Account& a) {
        a.recoverHearts(now, settings.heartMax, settings.heartSeconds);
        accounts.save(a);
    }
};

} // namespace quiz::server
