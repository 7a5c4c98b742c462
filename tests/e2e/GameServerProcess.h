// The local game server, quiz-server, in a child process: a free loopback port, an in-memory database,
// a copy of the game's settings. The destructor stops the child if the test did not, so none is left behind.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

namespace quiz::test {

class GameServerProcess {
public:
    GameServerProcess();
    ~GameServerProcess();
    GameServerProcess(const GameServerProcess&) = delete;
    GameServerProcess& operator=(const GameServerProcess&) = delete;

    // "http://127.0.0.1:PORT/" once the server said it listens; "" when it did not say so in time.
    const std::string& url() const { return url_; }
    // Asks the server to stop (SIGTERM) and gives its exit status; nothing when it had to be killed.
    std::optional<int> stop(int timeoutMs = 5000);
    // What the server wrote to stderr so far.
    std::string errorOutput() const;

private:
    void readListeningLine(int timeoutMs);

    pid_t pid_ = -1;
    int out_ = -1;
    std::string errFile_;
    std::string settings_;
    std::string url_;
};

} // namespace quiz::test
