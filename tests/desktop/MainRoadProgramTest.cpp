// The built quiz-game against the local game server under a virtual display: its title in each language,
// reached by the real start-up, and the road "first-game" played in the window by --autoplay, each of
// its pictures checked against the widgets the program wrote beside it.
#include "apps/game/PictureCheck.h"
#include "core/CONST.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/Screenshot.h"
#include "engine/ui/Label.h"
#include "menus/GameHome.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/desktop/RoadPicture.h"
#include "tests/desktop/TitleOnScreen.h"
#include "tests/e2e/GameServerProcess.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWindowWidth = 405;
constexpr int kWindowHeight = 720;
// Enough at 60 Hz for the splash, the login and the title's intro to play out.
constexpr int kTitleFrames = 700;

class MainRoadProgramTest : public TitleOnScreen {
protected:
    void SetUp() override {
        if (!ProgramRun::xvfbAvailable())
            GTEST_SKIP() << "xvfb-run is not installed, so quiz-game cannot run under a virtual display here "
                            "(install the Debian packages xvfb and xauth, as ./test does)";
        dir = fs::temp_directory_path() / ("quiz-road-program-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        server = std::make_unique<GameServerProcess>();
        ASSERT_FALSE(server->url().empty()) << server->errorOutput();
    }
    void TearDown() override {
        server.reset();
        if (!dir.empty()) fs::remove_all(dir);
        TitleOnScreen::TearDown();
    }
    // A fresh data folder each run, the dummy sound driver, the language asked for and nothing to override
    // it.
    ProgramRun::Environment environment(const std::string& lang, const std::string& data) const {
        return ProgramRun::windowEnvironment((dir / data).string(), lang);
    }
    // The title's prompt and its text of the language, where a headless build of the title lays them out,
    // in the colours they are drawn in.
    std::vector<PictureCheck::Area> titleAreas(eng::SystemLanguage language) {
        std::vector<PictureCheck::Area> out;
        if (!openTitle(language)) return out;
        const eng::Letterbox box(720, 1280, kWindowWidth, kWindowHeight);
        for (const ui::Widget* w :
             {static_cast<const ui::Widget*>(prompt()), static_cast<const ui::Widget*>(title())})
            if (const auto area = PictureCheck::areaOf(*w, box)) out.push_back(*area);
        return out;
    }
    static std::set<uint32_t> coloursInside(const eng::Screenshot& shot, const PictureCheck::Area& a) {
        std::set<uint32_t> colours;
        for (int y = std::max(a.y0, 0); y < std::min(a.y1, shot.height); ++y)
            for (int x = std::max(a.x0, 0); x < std::min(a.x1, shot.width); ++x) {
                const size_t i = (static_cast<size_t>(y) * shot.width + x) * 4;
                colours.insert(uint32_t(shot.rgba[i]) << 16 | uint32_t(shot.rgba[i + 1]) << 8 |
                               shot.rgba[i + 2]);
            }
        return colours;
    }

    fs::path dir;
    std::unique_ptr<GameServerProcess> server;
};

TEST_F(MainRoadProgramTest, ReachesTheTitleInEachLanguageWithItsPromptAndTitleText) {
    struct Case {
        const char* lang;
        eng::SystemLanguage language;
    };
    std::vector<eng::Screenshot> shots;
    std::vector<PictureCheck::Area> titles;
    for (const Case& c : {Case{"zh_TW.UTF-8", eng::SystemLanguage::ChineseTraditional},
                          Case{"en_US.UTF-8", eng::SystemLanguage::English}}) {
        SCOPED_TRACE(c.lang);
        const fs::path file = dir / (std::string(c.lang) + ".png");
        const ProgramRun::Result run =
            ProgramRun::run({QUIZ_GAME_BINARY, "--server", server->url(), "--screenshot", file.string(),
                             "--frames", std::to_string(kTitleFrames)},
                            environment(c.lang, std::string("data-") + c.lang), true);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const eng::Screenshot shot = eng::Screenshot::readPng(file.string());
        ASSERT_EQ(shot.width, kWindowWidth);
        ASSERT_EQ(shot.height, kWindowHeight);
        EXPECT_GT(PictureCheck::colourCount(shot), PictureCheck::kMinColours);
        const std::vector<PictureCheck::Area> areas = titleAreas(c.language);
        ASSERT_EQ(areas.size(), 2u);
        // The prompt blinks, so at whatever alpha the frame caught it, it shows as text on its background.
        EXPECT_GT(coloursInside(shot, areas[0]).size(), 1u) << "no prompt drawn";
        EXPECT_EQ(PictureCheck::areaProblem(shot, areas[1]), "");
        shots.push_back(shot);
        titles.push_back(areas[1]);
    }
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_FALSE(PictureCheck::sameInside(shots[0], shots[1], titles[0]))
        << "the title reads the same in both languages";
}

TEST_F(MainRoadProgramTest, PlaysTheFirstGameRoadInTheWindowWithEveryPictureRight) {
    const fs::path pictures = dir / "road";
    const ProgramRun::Result run = ProgramRun::run({QUIZ_GAME_BINARY, "--server", server->url(), "--autoplay",
                                                    pictures.string(), "--road", "first-game"},
                                                   environment("en_US.UTF-8", "data"), true, 240);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The player's own preferences were left alone: none were written.
    EXPECT_FALSE(fs::exists(dir / "data" / "quiz-game" / "prefs.json"));

    engine = std::make_unique<eng::Engine>(headlessConfig());
    EXPECT_FALSE(RoadPicture::readRoad(pictures, "first-game", "en", e()).empty());
}

} // namespace
} // namespace quiz::test
