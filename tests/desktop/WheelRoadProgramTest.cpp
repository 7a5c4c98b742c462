// The built quiz-game plays the road "wheel" in a window under a virtual display, against the local game
// server on the "rich" profile with its draws seeded: once the disc has stopped, the result panel's texts
// hold ink of their colour, its icon is the kind of the slot under the pointer and shows in that slot's
// icon colour, and the panel's value is that slot's (the areas the program wrote beside the picture).
#include "apps/game/PictureCheck.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/desktop/RoadPicture.h"
#include "tests/e2e/GameServerProcess.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

// The areas of the road's last picture, in the road's order.
enum Widget { kCongratulation, kValue, kResultIcon, kSlotIcon, kSlotValue, kWidgets };
// The hub's header follows the panel's widgets: name, diamonds, coins, level, hearts.
constexpr size_t kHeaderLabels = 5;

TEST(WheelRoadProgramTest, TheResultPanelShowsThePrizeOfTheSlotUnderThePointer) {
    if (!ProgramRun::xvfbAvailable())
        GTEST_SKIP() << "xvfb-run is not installed, so quiz-game cannot run under a virtual display here "
                        "(install the Debian packages xvfb and xauth, as ./test does)";
    const fs::path dir = fs::temp_directory_path() / ("quiz-wheel-road-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    GameServerProcess::Options options;
    options.profile = "rich";
    options.seed = "7";
    GameServerProcess server(options);
    ASSERT_FALSE(server.url().empty()) << server.errorOutput();
    const ProgramRun::Result run =
        ProgramRun::run({QUIZ_GAME_BINARY, "--server", server.url(), "--autoplay", (dir / "road").string(),
                         "--road", "wheel"},
                        ProgramRun::windowEnvironment((dir / "data").string()), true, 240);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    eng::Engine engine(headlessConfig());
    const std::vector<RoadPicture> read = RoadPicture::readRoad(dir / "road", "wheel", "en", engine);
    fs::remove_all(dir);
    ASSERT_FALSE(read.empty());
    const std::vector<PictureCheck::Area>& areas = read.back().areas;
    ASSERT_EQ(areas.size(), kWidgets + kHeaderLabels);
    EXPECT_EQ(areas[kResultIcon].kind, PictureCheck::Kind::Sprite);
    EXPECT_EQ(areas[kResultIcon].name, areas[kSlotIcon].name) << "the panel shows another kind of prize";
    EXPECT_EQ(areas[kResultIcon].color, areas[kSlotIcon].color);
    EXPECT_FALSE(areas[kValue].text.empty());
    EXPECT_EQ(areas[kValue].text, areas[kSlotValue].text) << "the panel shows another slot's value";
}

} // namespace
} // namespace quiz::test
