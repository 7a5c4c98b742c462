// Runs the built quiz-game as a child process, with its own environment, optionally under a virtual
// display (xvfb-run), and collects what it prints. A run that takes too long is stopped.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test {

class ProgramRun {
public:
    struct Result {
        int exitCode = -1;  // -1 when it did not exit by itself
        std::string output; // standard output and standard error
    };

    // Environment changes: a value sets the variable, none removes it.
    using Environment = std::map<std::string, std::optional<std::string>>;

    // A game in a window of its own: a fresh data folder, the dummy sound driver, the X11 video driver and
    // the language asked for, with nothing to override it.
    static Environment windowEnvironment(const std::string& dataHome,
                                         const std::string& lang = "en_US.UTF-8");

    static bool xvfbAvailable();
    static Result run(const std::vector<std::string>& args, const Environment& env, bool virtualDisplay,
                      int timeoutSeconds = 120);
};

} // namespace quiz::test
