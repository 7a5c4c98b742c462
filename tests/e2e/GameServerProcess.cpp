/*
 * Runs the built game server as a child process and talks to it over HTTP. The constructor spawns
 * it with a temporary settings folder and an in-memory database, then waits for the line on its
 * standard output that names its address. Only a well-formed line sets url_, which the control
 * calls build on, so a test should check that it is not empty first. A positive pid_ stands for a
 * child not yet reaped; stop() and the destructor both go by it.
 */
#include "tests/e2e/GameServerProcess.h"

#include "apps/game/ServerControls.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace quiz::test {

namespace fs = std::filesystem;

namespace {

// The game's settings, and its table when there is one: the server reads Table.json beside the settings.
std::string settingsFolder() {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char folderTemplate[] = "/tmp/quiz-server-settings-XXXXXX";
    const fs::path folder = mkdtemp(folderTemplate);
    const fs::path assets = fs::path(QUIZ_SOURCE_DIR) / "assets";
    fs::copy_file(assets / "settings.json", folder / "settings.json");
    if (fs::exists(assets / "Table.json"))
        fs::copy_file(assets / "Table.json", folder / "Table.json");
    else
        std::ofstream(folder / "Table.json") << R"({"參數設定": {"愛心上限": "5", "愛心恢復時間": "10"}})";
    return folder.string();
}

} // namespace

GameServerProcess::GameServerProcess(const Options& options) {
    settings_ = settingsFolder();
    char errTemplate[] = "/tmp/quiz-server-stderr-XXXXXX";
    const int errFd = mkstemp(errTemplate);
    // Copied only now, because mkstemp has just filled in the real name.
    errFile_ = errTemplate;
    int out[2];
    if (errFd < 0 || pipe(out) != 0) return;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries these out in order before the server starts: its output goes into the
    // pipe, its errors into the file, and the reading end is closed on its side.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // Port 0 lets the system pick a free one, so servers can run side by side; the real number
    // comes back in the listening line.
    std::vector<std::string> args{
        QUIZ_SERVER_BINARY, "--port", "0", "--db", ":memory:", "--settings", settings_ + "/settings.json"};
    if (options.testControls) args.push_back("--test-controls");
    if (!options.profile.empty()) {
        args.push_back("--profile");
        args.push_back(options.profile);
    }
    if (!options.seed.empty()) {
        args.push_back("--seed");
        args.push_back(options.seed);
    }
    // The pointers lead into the strings of args, so they are gathered only once args is complete:
    // a later push_back could move the strings.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // posix_spawn returns an error number and may leave pid_ unspecified, hence the explicit -1.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the writing end closed, a server that dies early ends the pipe,
    // and the wait for its line stops at once instead of running to the time limit.
    close(out[1]);
    close(errFd);
    out_ = out[0];
    if (pid_ > 0) readListeningLine(10000);
}

GameServerProcess::~GameServerProcess() {
    // An empty result from stop() means the child outlived SIGTERM; it is then killed and reaped,
    // so no zombie stays behind.
    if (pid_ > 0 && !stop()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    if (!errFile_.empty()) std::remove(errFile_.c_str());
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(settings_, ignored);
}

void GameServerProcess::readListeningLine(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string line;
    while (line.empty() || line.back() != '\n') {
        // Worked out anew for each byte, so the limit holds for the whole line and not for each
        // wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{out_, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return;
        char c;
        // No byte means the pipe has ended or failed, so no address will come.
        if (read(out_, &c, 1) != 1) return;
        line += c;
    }
    // "listening on http://127.0.0.1:PORT/", read without a regular expression (the sanitizer build
    // warns inside the library's regex code).
    static constexpr std::string_view said = "listening on ";
    static constexpr std::string_view host = "http://127.0.0.1:";
    std::string_view text = line;
    if (!text.starts_with(said) || !text.ends_with("/\n")) return;
    const std::string_view address = text.substr(said.size(), text.size() - said.size() - 1);
    if (!address.starts_with(host)) return;
    const std::string_view digits = address.substr(host.size(), address.size() - host.size() - 1);
    int port = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The whole text must be a number that fits an int: "80a" stops short of the end and
    // "99999999999" is out of range.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return;
    url_ = std::string(address);
}

// Returns the exit code, or 128 plus the signal number, so 143 for a plain SIGTERM death. Empty
// means there was no child or it did not end in time; in the latter case pid_ is kept and stop()
// can be called again.
std::optional<int> GameServerProcess::stop(int timeoutMs) {
    if (pid_ <= 0) return std::nullopt;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the number may go to another process, so it must not be signalled
            // again.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

// Reads the file afresh on each call, so it works while the server runs and after stop(), until
// the destructor removes the file.
std::string GameServerProcess::errorOutput() const {
    std::ifstream in(errFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

eng::Json GameServerProcess::control(const std::string& path, const eng::Json& body) const {
    return ServerControls(url_).post(path, body);
}

eng::Json GameServerProcess::control(const std::string& path) const { return ServerControls(url_).get(path); }

bool GameServerProcess::setClock(int64_t seconds) const {
    eng::Json body = eng::Json::object();
    body.set("set", seconds);
    return !control("/_fixture/clock", body).isNull();
}

bool GameServerProcess::arm(const eng::Json& failure) const {
    return !control("/_fixture/fail", failure).isNull();
}

eng::Json GameServerProcess::account(const std::string& uid) const {
    return control("/_fixture/account/" + uid);
}

eng::Json GameServerProcess::requestLog() const {
    eng::Json log = control("/_fixture/log");
    const eng::Json* requests = log.find("requests");
    // The found value lies inside the local log, so it is returned as a copy; a reply without
    // "requests" gives an empty array.
    return requests ? *requests : eng::Json::array();
}

} // namespace quiz::test
