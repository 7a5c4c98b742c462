// A cold start, headless on the virtual clock: a new engine (720 x 1280, platform "other", empty
// in-memory preferences, the login chain answered at once by the scripted transport), "GameInitial"
// loaded and frames of 1/60 s stepped as fast as they go, the splash and the title's intro each skipped
// by a press as soon as they take one, until the first frame in which a tap on the title would open the
// hub. The wall time of each of its four stretches is kept: the engine and the table's decode, the
// splash and the login, the loader, the title.
#pragma once

#include "engine/core/Engine.h"

#include <array>
#include <functional>
#include <memory>

namespace quiz::bench {

class ColdStart {
public:
    enum Stretch { kEngineAndTable, kSplashAndLogin, kLoader, kTitle, kStretches };
    static constexpr const char* kStretchNames[kStretches] = {"engine and table", "splash and login", "loader",
                                                              "title"};

    // Null when every stretch ended, else what did not come.
    const char* run();

    // The engine on its title (null before run()).
    std::unique_ptr<eng::Engine> engine;
    // Milliseconds of wall time per stretch, and the frames stepped in all.
    std::array<double, kStretches> spentMs{};
    int frames = 0;

private:
    bool timed(Stretch stretch, const std::function<bool()>& work);
    // Steps until `done` holds, pressing in each frame in which `pressNow` holds.
    bool stepUntil(const std::function<bool()>& done, const std::function<bool()>& pressNow);
    bool splashAndLogin();
    bool loader();
    bool title();
};

} // namespace quiz::bench
