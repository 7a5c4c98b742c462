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

    static bool xvfbAvailable();
    static Result run(const std::vector<std::string>& args, const Environment& env, bool virtualDisplay,
                      int timeoutSeconds = 120);
};

} // namespace quiz::test
