// The protocol of the game server, apart from HTTP: checks a signed form, routes it by "action", runs
// the handler in one database transaction and answers with the envelope {"result", "code", "payload"},
// the payload carrying the account's "user_info" and the whole "app_info". Thread-safe: requests may
// arrive on several threads; the database is used by one at a time. The canned content and the starting
// profiles come from the data folder and are checked when the server is made.
#pragma once

#include "apps/server/AccountProfile.h"
#include "apps/server/AccountStore.h"
#include "apps/server/ActionRouter.h"
#include "apps/server/ArmedFailures.h"
#include "apps/server/Database.h"
#include "apps/server/GameContent.h"
#include "apps/server/GameTables.h"
#include "apps/server/RequestLog.h"
#include "apps/server/ServerClock.h"
#include "apps/server/ServerSettings.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace quiz::server {

class GameServer {
public:
    using Fields = std::map<std::string, std::string>;

    // One POST to "/<appKey>/v<version>/". `fields` is empty when the form could not be read (bad
    // encoding, repeated field, too large).
    struct Request {
        std::string appKey;
        int64_t pathVersion = 0;
        std::optional<Fields> fields;
    };
    struct Answer {
        int status = 200;
        std::string contentType = "application/json";
        std::string body;
    };

    // Where the data files are, which profile new accounts start from, and the seed of the draws.
    struct Config {
        std::string dataDir; // "" for the source tree's apps/server/data
        std::string profile = "new";
        uint32_t seed = DEFAULT_SEED;
    };
    static constexpr uint32_t DEFAULT_SEED = 20240601;

    // Throws std::runtime_error, saying which file is wrong and why, for a bad data file or profile name,
    // and Database::Error when the database cannot be opened.
    GameServer(ServerSettings settings, const std::string& databasePath, const Config& config);

    Answer handle(const Request& request);
    // The answer to a form that could not be read at all.
    Answer unreadable();

    // Game actions install themselves here.
    ActionRouter& router() { return router_; }

    // Test controls.
    void reset();
    // {"uid": 10001, "preset": "rich", "coin": 5}: loads the values into that account; without "uid",
    // into every account registered from now on. Gives the uid (0 for new accounts), or nothing.
    std::optional<int64_t> loadProfile(const eng::Json& control, std::string& error);
    // {"user_info", "app_info"} of an account, or nothing when there is no such account.
    std::optional<eng::Json> accountView(int64_t uid);
    void setMinVersion(int64_t version) { minVersion_ = version; }
    ServerClock& clock() { return clock_; }
    ArmedFailures& failures() { return failures_; }
    RequestLog& requestLog() { return log_; }
    const ServerSettings& settings() const { return settings_; }

    // Ends every hold at once (shutdown).
    void interruptHolds();
    // "http://127.0.0.1:PORT", the address of the avatar pictures; set once before serving.
    void setPublicBase(std::string base) { publicBase_ = std::move(base); }
    const GameContent& content() const { return content_; }

private:
    // An account with its game state, as an answer reports them.
    struct Player {
        Account account;
        PlayerState state;
    };
    // The answer, and for the request log its outcome.
    struct Outcome {
        Answer answer;
        bool result = false;
        std::string code;
    };

    // `authentic`: the hash matched.
    Outcome process(const Request& request, const Fields& fields, const eng::Json& payload, bool authentic,
                    int64_t now);
    Outcome runAction(const ActionRouter::Route& route, const Fields& fields, const eng::Json& payload,
                      int64_t now);
    Outcome armed(const ArmedFailures::Failure& failure, const Fields& fields, bool authentic, int64_t now);
    Outcome envelope(const Reply& reply, const std::optional<Player>& player, int64_t now) const;
    // The account of the request's session, read only; used for the answers that run no action.
    std::optional<Player> sessionAccount(const Fields& fields, int64_t now);
    std::optional<Player> freshPlayer(int64_t uid, int64_t now);
    void hold(double seconds);
    AccountProfile::Start startOf(const std::string& profile) const;
    AccountProfile::Start newAccount() const;
    // A handler's context for the account `uid` (or none), under the database lock.
    ActionContext context(const Fields& fields, const eng::Json& payload, int64_t now,
                          const AccountProfile::Start& start);
    // Saves what the handler changed and adds the completions to the answer.
    void keep(ActionContext& ctx, Reply& reply);

    static bool hasBaseFields(const Fields& fields);

    ServerSettings settings_;
    Config config_;
    GameContent content_;
    AccountProfile profiles_;
    std::string publicBase_;
    ServerClock clock_;
    ActionRouter router_;
    RequestLog log_;
    ArmedFailures failures_;
    std::atomic<int64_t> minVersion_{0};

    std::mutex dbMutex_; // guards db_, accounts_, tables_ and random_
    Database db_;
    AccountStore accounts_;
    GameTables tables_;
    std::mt19937 random_;
    mutable std::mutex newAccountMutex_;
    AccountProfile::Start newAccount_;

    std::mutex holdMutex_;
    std::condition_variable holdWake_;
    bool stopping_ = false;
};

} // namespace quiz::server
