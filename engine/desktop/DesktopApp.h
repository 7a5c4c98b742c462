// The desktop program around an engine: a window onto the 720 x 1280 design screen, a 60 Hz loop
// that drives the engine's frame with real time, drawing, mouse and keys, sound, and screenshots.
// It runs until the window closes or the game asks to quit, and saves the preferences on the way out.
#pragma once

#include "engine/core/Engine.h"

#include <functional>
#include <string>

namespace eng {

class DesktopApp {
public:
    struct Config {
        std::string appName = "quiz-game";
        std::string scene;
        // With a path: run `frames` frames, write the window to this PNG and end.
        std::string screenshotPath;
        int frames = 0;
        int windowWidth = 405;
        int windowHeight = 720;
        // Runs once the engine exists, before the first scene loads.
        std::function<void(Engine&)> prepare;
    };

    // Exit codes of run().
    static constexpr int kOk = 0;
    static constexpr int kNoDisplay = 3;
    static constexpr int kUnknownScene = 4;
    static constexpr int kScreenshotFailed = 5;

    static int run(const Config& config);

    // The desktop's engine: a window (not headless), platform "other", the file-backed preferences
    // of the app, the real network, and clocks that start at the system's wall time and time zone.
    static EngineConfig engineConfig(const std::string& appName);
    // The message for a machine without a display: one line, saying how to run under xvfb-run.
    static std::string noDisplayMessage(const std::string& appName, const std::string& reason);

private:
    struct Session;
};

} // namespace eng
