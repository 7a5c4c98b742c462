// The real quiz-server program in a child process, for the tests that need its command line, its
// "listening on" line, its signals or a kill in the middle of a write. The destructor kills a child that
// is still running, so no test leaves one behind.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace quiz::test {

class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& args);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The port of the first stdout line "listening on http://127.0.0.1:PORT/", or nothing when the
    // line does not come in time or has another form (the line is kept in `firstLine`).
    std::optional<int> waitForPort(int timeoutMs = 10000);
    void signal(int sig);
    // The exit status (128 + signal when killed), or nothing when it is still running after the time.
    std::optional<int> wait(int timeoutMs = 10000);
    // What the program wrote to stderr; complete once it has exited.
    std::string errorOutput();

    std::string firstLine;

    // A temporary folder holding settings.json (the fixture's hash key) and Table.json.
    static std::string writeSettings(const std::string& folder);

private:
    static std::string drain(int fd);

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::optional<int> status_;
    std::string errText_;
};

} // namespace quiz::test
