// The command line of quiz-game:
//   quiz-game [--server URL] [--scene NAME] [--screenshot FILE --frames N] [--autoplay DIR [--road NAME]]
#pragma once

#include <optional>
#include <span>
#include <string>

namespace quiz {

class GameOptions {
public:
    static constexpr const char* kDefaultScene = "GameInitial"; // the game's first scene
    // Frames run before a screenshot when --frames is not given: one second at 60 Hz.
    static constexpr int kDefaultScreenshotFrames = 60;
    static constexpr int kMaxFrames = 1000000;
    static constexpr const char* kDefaultRoad = "main"; // the road --autoplay walks

    std::string server;
    std::string scene = kDefaultScene;
    std::string screenshot;
    int frames = 0;
    std::string autoplay; // the folder of the road's pictures; "" when not playing a road
    std::string road = kDefaultRoad;
    bool help = false;

    // The arguments after the program name; none, with the reason in `error`, when they are wrong.
    static std::optional<GameOptions> parse(std::span<const std::string> args, std::string& error);
    static std::string usage();

    // Points the SDK at --server, when given. The SDK's settings are reset with every new engine, so
    // this runs once the engine exists, before the first scene.
    void applyServer() const;

private:
    static bool parseFrames(const std::string& text, int& frames);
};

} // namespace quiz
