/*
 * Plays a road in a real window and walks the same road headless, both from one profile and one
 * set of account values, so that a test can compare the two ends. The window run goes through a
 * child process and the files it leaves in a folder of this test's own. The pixel helpers below
 * then measure colours and bar lengths in the last picture.
 */
#include "tests/desktop/RoadWindowTest.h"

#include "engine/json/Json.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/desktop/RoadPicture.h"
#include "tests/e2e/RoadRun.h"
#include "tests/support/EngineFixture.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace quiz::test {

namespace fs = std::filesystem;

void RoadWindowTest::SetUp() {
    // The skip returns from SetUp at once, leaving dir empty and server null; TearDown copes with
    // both.
    if (!ProgramRun::xvfbAvailable())
        GTEST_SKIP() << "xvfb-run is not installed, so quiz-game cannot run under a virtual display here "
                        "(install the Debian packages xvfb and xauth, as ./test does)";
    // The process id keeps test processes running side by side out of each other's folders.
    dir = fs::temp_directory_path() / ("quiz-road-window-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    server = std::make_unique<GameServerProcess>(
        GameServerProcess::Options{.testControls = true, .profile = profile});
    ASSERT_FALSE(server->url().empty()) << server->errorOutput();
}

void RoadWindowTest::TearDown() {
    server.reset();
    if (!dir.empty()) fs::remove_all(dir);
}

bool RoadWindowTest::prepare(const GameServerProcess& target) const {
    // With no values to load, the server keeps the profile it was started with.
    if (accountValues.size() == 0) return true;
    eng::Json values = accountValues;
    // Set on a copy, so that the values are applied over the same profile and the member stays as
    // the test left it.
    values.set("preset", profile);
    const bool loaded = !target.control("/_fixture/profile", values).isNull();
    EXPECT_TRUE(loaded) << "the server refused the account values " << values.dump();
    return loaded;
}

eng::Screenshot RoadWindowTest::playInWindow(const std::string& road, const std::string& keepAs) {
    if (!prepare(*server)) return {};
    const fs::path pictures = dir / road;
    const ProgramRun::Environment environment = ProgramRun::windowEnvironment((dir / "data").string());
    const ProgramRun::Result run = ProgramRun::run(
        {QUIZ_GAME_BINARY, "--server", server->url(), "--autoplay", pictures.string(), "--road", road},
        environment, true, 90);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    if (run.exitCode != 0) return {};

    // This engine plays nothing here: readRoad needs it to work out which screens the road takes
    // pictures of.
    eng::Engine engine(headlessConfig());
    const std::vector<RoadPicture> read = RoadPicture::readRoad(pictures, road, "en", engine);
    if (read.empty()) return {};
    const eng::Screenshot& shot = read.back().shot;
    if (const char* keep = std::getenv("QUIZ_KEEP_PICTURES"); keep && shot.width > 0)
        shot.writePng((fs::path(keep) / keepAs).string());
    return shot;
}

bool RoadWindowTest::walkHeadless(const std::string& road, const std::function<void(eng::Engine&)>& atEnd) {
    RoadRun run(road, eng::SystemLanguage::English, profile);
    if (!prepare(run.server())) return false;
    bool ended = false;
    // Set before the walk starts. The flag shows that the callback really ran, so a walk that
    // never got to the caller's checks counts as a failure.
    run.atEnd = [&](eng::Engine& engine) {
        ended = true;
        atEnd(engine);
    };
    const bool walked = run.walk();
    EXPECT_TRUE(walked && ended) << run.failure();
    return walked && ended;
}

bool RoadWindowTest::sameColour(eng::Color a, eng::Color b) {
    // 3 of 255 is about 0.012 on the 0..1 scale of the channels. Alpha is not compared.
    constexpr float kTolerance = kSameColour / 255.0f;
    return std::fabs(a.r - b.r) <= kTolerance && std::fabs(a.g - b.g) <= kTolerance &&
           std::fabs(a.b - b.b) <= kTolerance;
}

eng::Color RoadWindowTest::pixel(const eng::Screenshot& shot, int x, int y) {
    // Four bytes a pixel, row after row: in a picture 405 wide, (2, 1) starts at byte (405 + 2) *
    // 4 = 1628. Nothing is clamped here, so x and y must lie inside the picture.
    const size_t i = (static_cast<size_t>(y) * shot.width + static_cast<size_t>(x)) * 4;
    return {shot.rgba[i] / 255.0f, shot.rgba[i + 1] / 255.0f, shot.rgba[i + 2] / 255.0f, 1};
}

int RoadWindowTest::pixelsOf(const eng::Screenshot& shot, const PictureCheck::Area& area, eng::Color colour) {
    int n = 0;
    // x1 and y1 are exclusive. The area is cut to the picture, so one wholly outside counts 0.
    for (int y = std::max(area.y0, 0); y < std::min(area.y1, shot.height); ++y)
        for (int x = std::max(area.x0, 0); x < std::min(area.x1, shot.width); ++x)
            n += sameColour(pixel(shot, x, y), colour) ? 1 : 0;
    return n;
}

std::string RoadWindowTest::barProblem(const eng::Screenshot& shot, const PictureCheck::Area& bar,
                                       float fill) {
    // For a bar from y 100 to 140 this is 120 - 10 = 110.
    const int row = std::clamp((bar.y0 + bar.y1) / 2 - (bar.y1 - bar.y0) / 4, 0, shot.height - 1);
    const int x0 = std::max(bar.x0, 0), x1 = std::min(bar.x1, shot.width);
    // Taken from the uncut edges: a bar from x 50 to 250 with a fill of 0.25 ends at x 100.
    const float end = static_cast<float>(bar.x0) + static_cast<float>(bar.x1 - bar.x0) * fill;
    // Starting one before the edge makes a bar without any ink end at x0, which is right for a
    // fill of 0.
    int lastInk = x0 - 1;
    // Keeps the last match, so a gap in the colour does no harm while ink beyond the fill moves
    // the end. The outermost columns are left out.
    for (int x = x0 + 1; x < x1 - 1; ++x)
        if (sameColour(pixel(shot, x, row), bar.color)) lastInk = x;
    std::ostringstream out;
    // Looks 3 pixels in from the edge, and only when some fill is expected.
    if (fill > 0 && !sameColour(pixel(shot, std::min(x0 + 3, x1 - 1), row), bar.color))
        out << bar.name << ": not drawn in its colour at its left edge; ";
    // With the fill ending at x 100 the last ink is at 99, hence the + 1.
    if (std::fabs(static_cast<float>(lastInk + 1) - end) > 3)
        out << bar.name << ": its colour ends at x " << lastInk + 1 << ", its fill " << fill << " at x "
            << end;
    return out.str();
}

} // namespace quiz::test
