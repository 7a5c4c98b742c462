// The built quiz-game itself: a screenshot taken under a virtual display, and what it says when it
// cannot start. The demonstration's screenshot is checked against where the scene puts its labels, the
// default one against the splash of the game's first scene.
#include "apps/game/ToolkitDemo.h"
#include "engine/desktop/DesktopApp.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using quiz::test::ProgramRun;

constexpr int kWindowWidth = 405;
constexpr int kWindowHeight = 720;

class DesktopProgramTest : public quiz::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir = fs::temp_directory_path() / ("quiz-desktop-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        EngineFixture::TearDown();
    }
    ProgramRun::Environment environment() const {
        return {{"XDG_DATA_HOME", (dir / "data").string()},
                {"SDL_AUDIODRIVER", "dummy"},
                {"SDL_VIDEODRIVER", "x11"}};
    }
    static void requireXvfb() {
        if (!ProgramRun::xvfbAvailable())
            GTEST_SKIP() << "xvfb-run is not installed, so quiz-game cannot run under a virtual display here "
                            "(install the Debian packages xvfb and xauth, as ./test does)";
    }
    eng::Texture* readPng(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                         std::istreambuf_iterator<char>()};
        return eng::Texture::decode(e(), bytes, {64 << 20, 4096, 4096});
    }

    fs::path dir;
};

// The window rectangle (top-left origin, whole pixels inside) of each label the scene draws.
struct LabelArea {
    std::string name;
    eng::Color color;
    int x0, y0, x1, y1;
};

std::vector<LabelArea> labelAreas(eng::Engine& engine) {
    engine.loadScene(quiz::ToolkitDemo::kSceneName);
    engine.step(1.0f / 60.0f);
    const eng::Letterbox box(720, 1280, kWindowWidth, kWindowHeight);
    const eng::Camera& camera = *ui::UICamera::first()->camera();
    std::vector<LabelArea> out;
    for (ui::Widget* w : ui::UIRoot::first()->drawList()) {
        const auto* label = dynamic_cast<const ui::Label*>(w);
        if (!label || label->text().empty()) continue;
        const eng::Rect clip = eng::UiDrawer::clipFor(*label, camera);
        eng::Vec2 lo(1e9f), hi(-1e9f);
        for (const eng::Vec3 corner : label->worldCorners()) {
            const eng::Vec3 s = camera.worldToScreenPoint(corner);
            lo = glm::min(lo, eng::Vec2(s)), hi = glm::max(hi, eng::Vec2(s));
        }
        // Labels cut by the list's clip are left out: only whole ones make a fair check.
        if (lo.x < clip.x || lo.y < clip.y || hi.x > clip.x + clip.width || hi.y > clip.y + clip.height)
            continue;
        const eng::Vec2 a = box.toWindow({lo.x, hi.y}), b = box.toWindow({hi.x, lo.y});
        out.push_back({label->object().name(), eng::UiDrawer::drawColor(*label),
                       static_cast<int>(std::ceil(a.x)), static_cast<int>(std::ceil(a.y)),
                       static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y))});
    }
    return out;
}

// Pixel of the window picture at window coordinates (the texture's rows run from the bottom).
eng::Color at(const eng::Texture& picture, int x, int y) {
    return picture.getPixel(x, picture.height() - 1 - y);
}

float distance(eng::Color a, eng::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

TEST_F(DesktopProgramTest, TakesAScreenshotOfTheDemonstrationWithEveryLabelDrawn) {
    requireXvfb();
    const fs::path shot = dir / "shot.png";
    const ProgramRun::Result run = ProgramRun::run(
        {QUIZ_GAME_BINARY, "--scene", "ToolkitDemo", "--screenshot", shot.string(), "--frames", "20"},
        environment(), true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    eng::Texture* picture = readPng(shot);
    ASSERT_NE(picture, nullptr) << "no PNG at " << shot;
    EXPECT_EQ(picture->width(), kWindowWidth);
    EXPECT_EQ(picture->height(), kWindowHeight);

    std::set<uint32_t> colours;
    for (const eng::Color c : picture->getPixels())
        colours.insert(uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255));
    EXPECT_GT(colours.size(), 50u) << "the window is blank or nearly so";

    const std::vector<LabelArea> areas = labelAreas(e());
    ASSERT_GE(areas.size(), 6u);
    for (const LabelArea& area : areas) {
        std::set<uint32_t> inside;
        bool inkFound = false;
        for (int y = area.y0; y < area.y1; ++y)
            for (int x = area.x0; x < area.x1; ++x) {
                const eng::Color c = at(*picture, x, y);
                inside.insert(uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255));
                inkFound = inkFound || distance(c, area.color) < 0.12f;
            }
        EXPECT_GT(inside.size(), 1u) << area.name << " is a single colour: its text was not drawn";
        EXPECT_TRUE(inkFound) << area.name << " holds nothing in the label's colour";
    }
    // Closing saved the preferences where the desktop keeps them.
    EXPECT_TRUE(fs::exists(dir / "data" / "quiz-game" / "prefs.json")) << run.output;
}

TEST_F(DesktopProgramTest, WithoutASceneNamedItOpensTheGameOnItsSplash) {
    requireXvfb();
    const fs::path shot = dir / "shot.png";
    // The splash fades in for 1 s and shows for 3 s. The window's frames are at most 60 a second and
    // their time is the wall clock's, so 80 frames land after the fade-in (at least 1.3 s) and, on a busy
    // machine, before the fade-out for frames up to three times their usual length.
    const ProgramRun::Result run = ProgramRun::run(
        {QUIZ_GAME_BINARY, "--screenshot", shot.string(), "--frames", "80"}, environment(), true);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    eng::Texture* picture = readPng(shot);
    ASSERT_NE(picture, nullptr) << "no PNG at " << shot;
    // The painted splash: a warm sky with a pale disc above the middle, the quiz's signs on it.
    const eng::Color sky{0.99f, 0.80f, 0.36f, 1}, disc{1, 0.98f, 0.93f, 1};
    EXPECT_LT(distance(at(*picture, kWindowWidth / 2, 8), sky), 0.08f);
    EXPECT_LT(distance(at(*picture, kWindowWidth / 2 - 70, kWindowHeight * 45 / 100 - 70), disc), 0.08f);
}

TEST_F(DesktopProgramTest, AnUnknownSceneIsNamedAndTheKnownOnesListedBeforeAnyWindowOpens) {
    ProgramRun::Environment env = environment();
    env["DISPLAY"] = std::nullopt;
    const ProgramRun::Result run = ProgramRun::run({QUIZ_GAME_BINARY, "--scene", "Nowhere"}, env, false);
    EXPECT_EQ(run.exitCode, eng::DesktopApp::kUnknownScene);
    EXPECT_NE(run.output.find("no scene named 'Nowhere'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("ToolkitDemo"), std::string::npos) << run.output;
}

TEST_F(DesktopProgramTest, WithoutADisplayItSaysInOneLineHowToRunUnderXvfb) {
    // With no display named, and with the X11 driver asked for by name and failing.
    for (const std::optional<std::string>& driver :
         {std::optional<std::string>(), std::optional<std::string>("x11")}) {
        ProgramRun::Environment env = environment();
        env["DISPLAY"] = std::nullopt;
        env["WAYLAND_DISPLAY"] = std::nullopt;
        env["SDL_VIDEODRIVER"] = driver;
        const ProgramRun::Result run = ProgramRun::run({QUIZ_GAME_BINARY}, env, false, 30);
        EXPECT_EQ(run.exitCode, eng::DesktopApp::kNoDisplay) << run.output;
        EXPECT_NE(run.output.find("xvfb-run"), std::string::npos) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

TEST_F(DesktopProgramTest, AWrongCommandLineIsRefusedBeforeAnyWindowOpens) {
    ProgramRun::Environment env = environment();
    env["DISPLAY"] = std::nullopt;
    const ProgramRun::Result run = ProgramRun::run({QUIZ_GAME_BINARY, "--frames", "5"}, env, false);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--frames goes with --screenshot FILE"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("usage: quiz-game"), std::string::npos);
}

TEST(DesktopEngineConfig, RunsOnTheSystemClockInItsTimeZoneWithFilePreferences) {
    ::setenv("TZ", "XST-8", 1); // eight hours east of UTC, with no time zone files needed
    ::tzset();
    ::setenv("XDG_DATA_HOME", "/tmp/quiz-desktop-config", 1);
    const auto before = std::chrono::system_clock::now();
    const eng::EngineConfig c = eng::DesktopApp::engineConfig("quiz-game");
    const auto after = std::chrono::system_clock::now();
    ASSERT_TRUE(c.startUtc.has_value());
    EXPECT_GE(*c.startUtc, before);
    EXPECT_LE(*c.startUtc, after);
    EXPECT_EQ(c.localOffsetSeconds, 8 * 3600);
    EXPECT_FALSE(c.headless);
    EXPECT_EQ(c.platform, eng::PlatformKind::Other);
    EXPECT_EQ(c.screenWidth, 720);
    EXPECT_EQ(c.screenHeight, 1280);
    ASSERT_NE(c.prefs, nullptr);
    EXPECT_EQ(c.prefs->path(), eng::PrefStore::defaultPath("quiz-game"));
    EXPECT_EQ(c.prefs->path(), fs::path("/tmp/quiz-desktop-config/quiz-game/prefs.json"));
}

} // namespace
