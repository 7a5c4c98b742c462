// The desktop program around an engine: a window onto the 720 x 1280 design screen, a 60 Hz loop
// that drives the engine's frame with real time, drawing, mouse and keys, sound, and screenshots.
// It runs until the window closes or the game asks to quit, and saves the preferences on the way out.
#pragma once

#include "engine/core/Engine.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/Screenshot.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {

class DesktopApp {
public:
    // A frame just drawn, before it is shown: the engine, where the design screen lies in the window,
    // and a picture of the window as drawn.
    struct Frame {
        Engine& engine;
        const Letterbox& letterbox;
        std::function<Screenshot()> picture;
    };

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
        // Runs after each frame's draw, before it is shown; an exit code ends the run with it.
        std::function<std::optional<int>(const Frame&)> afterFrame;
        // A new, empty preference store in memory instead of the player's own file, which stays untouched.
        bool freshPreferences = false;
        // Draws in software, so that every picture reads back the same on any display.
        bool softwareRenderer = false;
    };

    // Exit codes of run().
    static constexpr int kOk = 0;
    static constexpr int kNoDisplay = 3;
    static constexpr int kUnknownScene = 4;
    static constexpr int kScreenshotFailed = 5;

    static int run(const Config& config);

    // The desktop's engine: a window (not headless), platform "other", the file-backed preferences
    // of the app, the real network, and clocks that start at the system's wall time and time zone.
    static EngineConfig engineConfig(const std::string& appName, bool freshPreferences = false);
    // The message for a machine without a display: one line, saying how to run under xvfb-run.
    static std::string noDisplayMessage(const std::string& appName, const std::string& reason);

private:
    struct Session;
};

} // namespace eng
