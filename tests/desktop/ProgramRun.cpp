/*
 * Starts a command in a child process, gathers its output through a pipe until end of file or a
 * deadline, and turns the way it ended into an exit code. The argument and environment arrays are
 * built before the fork, so the child only has to join a new process group, redirect its output
 * and exec. The environment is the parent's own with the caller's changes laid over it.
 */
#include "tests/desktop/ProgramRun.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace quiz::test {

namespace {

// Keyed by name, so a change replaces the inherited entry instead of adding a second one: LANG=de
// with a change to en gives the single entry LANG=en.
std::vector<std::string> mergedEnvironment(const ProgramRun::Environment& changes) {
    std::map<std::string, std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // Only the first '=' separates: "A=b=c" gives the name A and the value "b=c".
        const size_t eq = entry.find('=');
        if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            vars[name] = *value;
        else
            vars.erase(name);
    }
    std::vector<std::string> out;
    for (const auto& [name, value] : vars) out.push_back(name + "=" + value);
    return out;
}

// The pointers lead into the strings' own buffers, so the vector must outlive the result and stay
// unchanged. The closing nullptr is how exec finds the end of the array.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

bool ProgramRun::xvfbAvailable() {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && ::access((std::filesystem::path(dir) / "xvfb-run").c_str(), X_OK) == 0)
            return true;
    return false;
}

ProgramRun::Environment ProgramRun::windowEnvironment(const std::string& dataHome, const std::string& lang) {
    // LC_ALL and LC_MESSAGES outrank LANG in the locale lookup, so inherited ones are removed.
    return {{"XDG_DATA_HOME", dataHome}, {"SDL_AUDIODRIVER", "dummy"},
            {"SDL_VIDEODRIVER", "x11"},  {"LANG", lang},
            {"LC_ALL", std::nullopt},    {"LC_MESSAGES", std::nullopt}};
}

ProgramRun::Result ProgramRun::run(const std::vector<std::string>& args, const Environment& env,
                                   bool virtualDisplay, int timeoutSeconds) {
    std::vector<std::string> argv;
    if (virtualDisplay) {
        // Parallel tests each look for a free display from their own starting number.
        argv = {
            "xvfb-run", "-a", "-n", std::to_string(100 + ::getpid() % 5000), "-s", "-screen 0 1024x768x24"};
    }
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = mergedEnvironment(env);
    std::vector<char*> argp = pointers(argv), envpp = pointers(envp);

    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        ::setpgid(0, 0); // its own group, so that a stop reaches the display server it starts too
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(out[1], STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execvpe(argp[0], argp.data(), envpp.data());
        // Reached only when exec failed. _Exit skips the exit handlers and stream buffers the
        // child inherited from the test process.
        std::_Exit(127);
    }
    ::close(out[1]);

    Result result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    bool timedOut = false;
    // End of file comes once every holder of the write end has closed it, which is why the parent
    // closed its own copy first.
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        // A timeout or an interrupting signal goes back to the deadline test above, which alone
        // decides that time is up.
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        result.output.append(buffer, static_cast<size_t>(n));
    }
    ::close(out[0]);
    int status = 0;
    if (timedOut) {
        ::kill(-pid, SIGTERM);
        // Up to 50 waits of 0.1 s give the child about 5 s to end on SIGTERM, before SIGKILL goes
        // to whatever is left of the group.
        for (int i = 0; i < 50 && ::waitpid(pid, &status, WNOHANG) == 0; ++i) ::usleep(100000);
        ::kill(-pid, SIGKILL);
    }
    ::waitpid(pid, &status, 0);
    // A run stopped at the deadline gives -1 even if it then exited with a code of its own, as
    // does one ended by a signal.
    result.exitCode = !timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace quiz::test
