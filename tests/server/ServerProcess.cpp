/*
 * Runs the server binary as a child process with its stdout and stderr on pipes and follows it
 * through them. The constructor spawns it, waitForPort reads stdout up to the first newline to
 * learn the port, and wait polls for the exit while it empties stderr, so that a child that writes
 * much there doesn't block on a full pipe. Once the exit status is collected it stays in status_,
 * and signal and the destructor then leave the pid alone, since the system may have given it to
 * another process.
 */
#include "tests/server/ServerProcess.h"

#include "tests/server/ServerFixture.h"

#include <charconv>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace quiz::test {

ServerProcess::ServerProcess(const std::vector<std::string>& args) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<std::string> all{QUIZ_SERVER_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of `all`, so `all` has to be complete before this loop and stay
    // alive until the spawn.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its write ends; if it held them, a child that dies early would not show
    // as end of file, and waitForPort would sit out its whole time.
    close(out[1]);
    close(err[1]);
    out_ = out[0];
    err_ = err[0];
    // drain reads until nothing is left, which must not block while the child still runs. stdout
    // can stay blocking, as it is read after a poll.
    fcntl(err_, F_SETFL, O_NONBLOCK);
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
    if (err_ >= 0) close(err_);
}

std::optional<int> ServerProcess::waitForPort(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (firstLine.find('\n') == std::string::npos) {
        // The time left is worked out again for each byte, so the limit covers the whole line.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                          std::chrono::steady_clock::now());
        pollfd p{out_, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char c;
        if (read(out_, &c, 1) != 1) return std::nullopt;
        firstLine += c;
    }
    firstLine.pop_back();
    // "listening on http://127.0.0.1:PORT/"
    static constexpr std::string_view prefix = "listening on http://127.0.0.1:";
    std::string_view line = firstLine;
    if (line.substr(0, prefix.size()) != prefix || line.back() != '/') return std::nullopt;
    std::string_view digits = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    int port = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The digits must be used up to the last one: "80x/" stops at the x and gives nothing.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return port;
}

void ServerProcess::signal(int sig) {
    if (pid_ > 0 && !status_) kill(pid_, sig);
}

std::optional<int> ServerProcess::wait(int timeoutMs) {
    if (status_ || pid_ <= 0) return status_;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        errText_ += drain(err_);
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // A child ended by SIGKILL (9) gives 128 + 9 = 137.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            // Takes what the child wrote between the last drain and its exit.
            errText_ += drain(err_);
            return status_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

std::string ServerProcess::errorOutput() {
    errText_ += drain(err_);
    return errText_;
}

std::string ServerProcess::drain(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while (fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    return text;
}

std::string ServerProcess::writeSettings(const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/settings.json")
        << R"({"hash_key": ")" << ServerFixture::HASH_KEY << R"(", "vip_product_id": "vip.sku"})";
    std::ofstream(folder + "/Table.json") << R"({"參數設定": {"愛心上限": "5", "愛心恢復時間": "10"},
        "道具價格": {"分數加成": "300", "時間加成": "300", "經驗加成": "200", "金幣加成": "200",
                    "懲罰迴避": "500", "雙倍連擊": "500", "能量物件出現率": "400", "難度減半": "800"}})";
    return folder + "/settings.json";
}

} // namespace quiz::test
