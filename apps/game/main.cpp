// quiz-game: the game in a window. See GameOptions for the command line.
#include "apps/game/AutoPlay.h"
#include "apps/game/GameOptions.h"
#include "engine/desktop/DesktopApp.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// Turns the command line into the desktop app's configuration and runs the app, whose result
// becomes the exit code. Arguments that do not parse, or an autoplay that is not ready, end with 2
// before any window opens; help ends with 0. The callbacks hold references to `options` and
// `autoplay`, so both live in main until run() returns.
int main(int argc, char** argv) {
    // With argc 0 there is no program name to skip, so the range stays empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string error;
    const std::optional<quiz::GameOptions> parsed = quiz::GameOptions::parse(args, error);
    if (!parsed) {
        std::fprintf(stderr, "quiz-game: %s\n%s", error.c_str(), quiz::GameOptions::usage().c_str());
        return 2;
    }
    const quiz::GameOptions& options = *parsed;
    if (options.help) {
        std::printf("%s", quiz::GameOptions::usage().c_str());
        return 0;
    }
    eng::DesktopApp::Config config;
    config.scene = options.scene;
    config.screenshotPath = options.screenshot;
    config.frames = options.frames;
    config.prepare = [&options](eng::Engine&) { options.applyServer(); };
    std::optional<quiz::AutoPlay> autoplay;
    if (!options.autoplay.empty()) {
        autoplay.emplace(options.autoplay, options.road);
        if (!autoplay->ready(error)) {
            std::fprintf(stderr, "quiz-game: %s\n", error.c_str());
            return 2;
        }
        config.freshPreferences = true;
        config.softwareRenderer = true;
        config.afterFrame = [&autoplay](const eng::DesktopApp::Frame& frame) {
            return autoplay->afterFrame(frame);
        };
    }
    return eng::DesktopApp::run(config);
}
