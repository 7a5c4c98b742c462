// Accounts, sessions, device ids and used order ids in SQLite, and the schema of the game state beside
// them (PlayerStore, GameStore, MailStore, ProgressStore, RankingStore). The caller holds the connection
// for the whole request and wraps changes in a Database::Transaction.
#pragma once

#include "apps/server/Account.h"
#include "apps/server/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quiz::server {

class AccountStore {
public:
    // A completed purchase: who made it, of what, and the answer it got (sent again on a repeat).
    struct Order {
        int64_t uid = 0;
        std::string productId;
        std::string answer;
    };

    // How long an access token stays valid after its last use.
    static constexpr int64_t SESSION_SECONDS = 24 * 60 * 60;
    // The last use is written at most this often per session, so that a read-only request writes
    // nothing and costs no disk sync; a session may so end up to this much early.
    static constexpr int64_t SESSION_TOUCH_SECONDS = 60;
    // The first uid handed out.
    static constexpr int64_t FIRST_UID = 10001;

    explicit AccountStore(Database& db);

    // A new account with `start`'s values, a fresh token and the next uid.
    Account create(const Account& start, std::string_view deviceId);
    std::optional<Account> byUid(int64_t uid);
    std::optional<Account> byToken(std::string_view token);
    std::optional<Account> byNetworkId(std::string_view networkId);
    // Writes every value and the binding of the account (its uid and token never change).
    void save(const Account& account);
    void noteDevice(int64_t uid, std::string_view deviceId);

    // A new access token for the account; earlier ones stay valid until they expire.
    std::string openSession(int64_t uid, int64_t now);
    // The account of a live access token; its life is extended (written once a SESSION_TOUCH_SECONDS at
    // most) unless `extend` is false.
    std::optional<int64_t> sessionUid(std::string_view accessToken, int64_t now, bool extend = true);

    std::optional<Order> findOrder(std::string_view orderId);
    void addOrder(std::string_view orderId, const Order& order);

    // Deletes every row; uids start again at FIRST_UID.
    void clear();

    static std::string newToken();

private:
    void createSchema();
    std::optional<Account> selectOne(std::string_view where, std::string_view key);
    std::optional<Account> selectOne(std::string_view where, int64_t key);
    static Account read(const Database::Statement& st);

    Database& db_;
};

} // namespace quiz::server
