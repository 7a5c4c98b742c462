// The local game server, quiz-server, in a child process: a free loopback port, an in-memory database,
// a copy of the game's settings. The destructor stops the child if the test did not, so none is left behind.
// With test controls on, the test sets the server's clock and profiles, arms failures and reads the
// request log through the server's out-of-band controls.
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <sys/types.h>

namespace quiz::test {

class GameServerProcess {
public:
    struct Options {
        bool testControls = false;
        std::string profile; // the starting profile of new accounts; "" for the server's default
        std::string seed;    // the seed of the server's draws; "" for the server's default
    };

    GameServerProcess() : GameServerProcess(Options{}) {}
    explicit GameServerProcess(const Options& options);
    ~GameServerProcess();
    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    // "http://127.0.0.1:PORT/" once the server said it listens; "" when it did not say so in time.
    const std::string& url() const { return url_; }
    // Asks the server to stop (SIGTERM) and gives its exit status; nothing when it had to be killed.
    std::optional<int> stop(int timeoutMs = 5000);
    // What the server wrote to stderr so far.
    std::string errorOutput() const;

    // ---- test controls (the server must run with them) ----

    // The control's JSON answer; null when it failed (the reason goes to the test's output).
    eng::Json control(const std::string& path, const eng::Json& body) const;
    eng::Json control(const std::string& path) const; // a GET
    // The server clock, in seconds since 1970 (UTC), frozen there.
    bool setClock(int64_t seconds) const;
    // {"kind": "code"|"http_500"|"not_json"|"hold", "action", ...}: the next matching request fails so.
    bool arm(const eng::Json& failure) const;
    // {"user_info", "app_info"} of an account.
    eng::Json account(const std::string& uid) const;
    // Every request the server took, oldest first.
    eng::Json requestLog() const;

private:
    void readListeningLine(int timeoutMs);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string errFile_;
    std::string settings_;
    std::string url_;
};

} // namespace quiz::test
