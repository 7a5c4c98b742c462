/*
 * Turns the command line into a GameOptions or a reason for refusing it. parse reads the options
 * in one pass and checks which of them go together only afterwards, so their order does not
 * matter. applyServer then hands a given address to Tamberlyn2, which has to happen before
 * anything reads the address from there.
 */
#include "apps/game/GameOptions.h"

#include "sdk/Tamberlyn2.h"

#include <charconv>

namespace quiz {

std::optional<GameOptions> GameOptions::parse(std::span<const std::string> args, std::string& error) {
    auto fail = [&](std::string why) {
        error = std::move(why);
        return std::nullopt;
    };
    GameOptions o;
    bool framesGiven = false;
    bool roadGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            o.help = true;
            // The rest is still parsed, so a wrong option after --help is refused all the same.
            continue;
        }
        // Tested before the value is looked for, so a mistyped last option is called unknown
        // rather than short of a value.
        if (arg != "--server" && arg != "--scene" && arg != "--screenshot" && arg != "--frames" &&
            arg != "--autoplay" && arg != "--road")
            return fail("unknown option '" + arg + "'");
        if (i + 1 >= args.size() || args[i + 1].empty()) return fail(arg + " needs a value");
        // Steps over the value so that the loop does not read it as an option. When an option is
        // repeated, the last value wins.
        const std::string& value = args[++i];
        if (arg == "--server") {
            if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0)
                return fail("--server needs an http:// or https:// address, not '" + value + "'");
            o.server = value;
        } else if (arg == "--scene") {
            o.scene = value;
        } else if (arg == "--screenshot") {
            o.screenshot = value;
        } else if (arg == "--autoplay") {
            o.autoplay = value;
        } else if (arg == "--road") {
            o.road = value;
            roadGiven = true;
        } else {
            if (!parseFrames(value, o.frames))
                return fail("--frames needs a whole number from 1 to " + std::to_string(kMaxFrames) +
                            ", not '" + value + "'");
            framesGiven = true;
        }
    }
    if (framesGiven && o.screenshot.empty()) return fail("--frames goes with --screenshot FILE");
    if (roadGiven && o.autoplay.empty()) return fail("--road goes with --autoplay DIR");
    if (!o.autoplay.empty() && !o.screenshot.empty())
        return fail("--autoplay and --screenshot go one at a time");
    // Compares the value, not whether --scene was given, so naming the default scene explicitly is
    // accepted.
    if (!o.autoplay.empty() && o.scene != kDefaultScene)
        return fail("--autoplay starts at the game's first scene");
    // Without --screenshot, frames keeps its initial value; with it but no --frames, the default
    // count applies.
    if (!o.screenshot.empty() && !framesGiven) o.frames = kDefaultScreenshotFrames;
    return o;
}

void GameOptions::applyServer() const {
    // An empty server leaves the address already in place untouched.
    if (!server.empty()) Tamberlyn2::SERVER_URL(server);
}

bool GameOptions::parseFrames(const std::string& text, int& frames) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character that is no digit, so the end is compared too: "60x"
    // reads 60 but is refused. An overflowing number sets ec, and frames is written only when all
    // tests pass.
    if (ec != std::errc() || end != text.data() + text.size() || n < 1 || n > kMaxFrames) return false;
    frames = n;
    return true;
}

std::string GameOptions::usage() {
    return "usage: quiz-game [--server URL] [--scene NAME] [--screenshot FILE --frames N] [--autoplay DIR "
           "[--road NAME]]\n"
           "  --server URL       the game server's address (default: the one in assets/settings.json)\n"
           "  --scene NAME       the scene to open (default: " +
           std::string(kDefaultScene) +
           ")\n"
           "  --screenshot FILE  run N frames (--frames, default " +
           std::to_string(kDefaultScreenshotFrames) +
           "), write the window to FILE as PNG and end\n"
           "  --autoplay DIR     play a road of the game by itself at real time on fresh preferences, each\n"
           "                     picture checked and written to DIR as <id>-zh.png or <id>-en.png (the\n"
           "                     language the run starts in) with its JSON; non-zero at a failed step\n"
           "  --road NAME        the road --autoplay plays (default: " +
           std::string(kDefaultRoad) +
           ")\n"
           "Escape is the back key. Without a display, run it under a virtual one: xvfb-run -a quiz-game\n";
}

} // namespace quiz
