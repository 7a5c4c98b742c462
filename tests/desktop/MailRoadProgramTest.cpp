// The built quiz-game plays the road "mail" in a window under a virtual display, against the local game
// server with a new account on the "new" profile, whose box holds the welcome mail. On the mail page
// every whole row's back, title and content hold their colour (the areas the program wrote beside the
// picture), and the band between the list's clip edge and the bottom bar, laid out by the same hub
// headless, holds no row ink.
#include "apps/game/AutoPlay.h"
#include "apps/game/PictureCheck.h"
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/Screenshot.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "tests/desktop/ProgramRun.h"
#include "tests/desktop/RoadPicture.h"
#include "tests/e2e/GameServerProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedServer.h"
#include "toolkit/WidgetScrollView.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

constexpr int kWindowWidth = 405;
constexpr int kWindowHeight = 720;

class MailRoadProgramTest : public ::testing::Test, protected ScriptedServer {
protected:
    void SetUp() override {
        if (!ProgramRun::xvfbAvailable())
            GTEST_SKIP() << "xvfb-run is not installed, so quiz-game cannot run under a virtual display here "
                            "(install the Debian packages xvfb and xauth, as ./test does)";
        dir = fs::temp_directory_path() / ("quiz-mail-road-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        GameServerProcess::Options options;
        options.testControls = true;
        options.profile = "new";
        server = std::make_unique<GameServerProcess>(options);
        ASSERT_FALSE(server->url().empty()) << server->errorOutput();
    }
    void TearDown() override {
        server.reset();
        engine.reset();
        if (!dir.empty()) fs::remove_all(dir);
    }
    ProgramRun::Environment environment() const {
        return ProgramRun::windowEnvironment((dir / "data").string());
    }
    // The hub headless on its mail page, laid out as the window's: the band from the list's clip edge
    // down to the bar's top edge, in window pixels.
    std::optional<PictureCheck::Area> headlessBand() {
        engine.reset();
        eng::EngineConfig config = headlessConfig();
        serve(config);
        engine = std::make_unique<eng::Engine>(config);
        scriptLogin(json(R"({"uid":"u-1"})"));
        ui::Builder::root(*engine);
        Networking::Login(nullptr, "");
        if (!engine->runUntil([] { return Networking::IsLogin(); }, 600)) return std::nullopt;
        engine->loadScene(CONST::SCENE_MENU);
        engine->runFor(2);
        GameMenu* hub = GameMenu::Instance();
        auto* menu = hub ? dynamic_cast<MenuEntertainment*>(hub->menuEntertainment.get()) : nullptr;
        if (!menu) return std::nullopt;
        hub->onMenuButtonClicked(hub->btnMenuEntertainmentObj.get());
        engine->runFor(2);
        answer(Networking::ACTION_MAIL_GET, success(json(R"({"mail":[]})")));
        menu->onMainPageButtonClicked(menu->mailItemObj.get());
        engine->runFor(3);
        if (menu->state() != MenuEntertainment::STATE_MAIL) return std::nullopt;

        const eng::Camera& camera = *ui::UICamera::forObject(menu->object())->camera();
        const eng::Rect clip = eng::UiDrawer::clipFor(menu->mailScrollView->scrollView->panel(), camera);
        const ui::Widget& bar = *hub->object().find("Bar/BarBack")->getComponent<ui::Widget>();
        float barTop = -1e9f;
        for (const eng::Vec3 corner : bar.worldCorners())
            barTop = std::max(barTop, camera.worldToScreenPoint(corner).y);
        if (barTop >= clip.y) return std::nullopt;
        const eng::Letterbox box(720, 1280, kWindowWidth, kWindowHeight);
        const eng::Vec2 topLeft = box.toWindow({clip.x, clip.y - 1});
        const eng::Vec2 bottomRight = box.toWindow({clip.x + clip.width, barTop + 1});
        PictureCheck::Area band;
        band.name = "the band under the list";
        band.x0 = static_cast<int>(std::ceil(topLeft.x));
        band.y0 = static_cast<int>(std::ceil(topLeft.y));
        band.x1 = static_cast<int>(std::floor(bottomRight.x));
        band.y1 = static_cast<int>(std::floor(bottomRight.y));
        return band;
    }
    static int pixelsNear(const eng::Screenshot& shot, const PictureCheck::Area& a, eng::Color ink) {
        int n = 0;
        for (int y = std::max(a.y0, 0); y < std::min(a.y1, shot.height); ++y)
            for (int x = std::max(a.x0, 0); x < std::min(a.x1, shot.width); ++x) {
                const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(shot.width) + x) * 4;
                n += std::max({std::fabs(shot.rgba[i] / 255.0f - ink.r),
                               std::fabs(shot.rgba[i + 1] / 255.0f - ink.g),
                               std::fabs(shot.rgba[i + 2] / 255.0f - ink.b)}) < 0.06f;
            }
        return n;
    }

    fs::path dir;
    std::unique_ptr<GameServerProcess> server;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(MailRoadProgramTest, EndsOnTheMailPageWithWholeRowsInkedAndNoneBelowTheClip) {
    const fs::path pictures = dir / "road";
    const ProgramRun::Result run = ProgramRun::run(
        {QUIZ_GAME_BINARY, "--server", server->url(), "--autoplay", pictures.string(), "--road", "mail"},
        environment(), true, 240);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    engine = std::make_unique<eng::Engine>(headlessConfig());
    const std::vector<RoadPicture> read = RoadPicture::readRoad(pictures, "mail", "en", *engine);
    ASSERT_FALSE(read.empty());
    const RoadPicture* picture = &read.back();
    ASSERT_EQ(picture->id, "mail");
    const eng::Screenshot& shot = picture->shot;
    const std::vector<PictureCheck::Area>* areas = &picture->areas;
    // The welcome mail: at least its announcement and one gift, a back, a title and a content label each.
    ASSERT_GE(areas->size(), 6u);
    ASSERT_EQ(areas->front().kind, PictureCheck::Kind::Sprite);
    const bool welcome = std::any_of(areas->begin(), areas->end(),
                                     [](const PictureCheck::Area& a) { return a.text == "Welcome"; });
    EXPECT_TRUE(welcome) << "the welcome announcement is not among the whole rows";

    const std::optional<PictureCheck::Area> band = headlessBand();
    ASSERT_TRUE(band) << "the hub did not reach its mail page headless";
    ASSERT_LT(band->y0, band->y1);
    // The rows' inks as the program drew them (blended with whatever lies over the page); the hub's
    // header (name, diamonds, coins, level, hearts) follows the rows in the picture's areas.
    constexpr size_t kHeaderLabels = 5;
    ASSERT_GT(areas->size(), kHeaderLabels);
    for (size_t i = 0; i + kHeaderLabels < areas->size(); ++i) {
        const PictureCheck::Area& row = (*areas)[i];
        EXPECT_EQ(pixelsNear(shot, *band, row.color), 0) << "a row drawn past the list's clip: " << row.name;
    }
    // The same height just inside the clip shows a row's back, so those inks are the ones drawn.
    PictureCheck::Area inside = *band;
    inside.y1 = band->y0;
    inside.y0 = band->y0 - (band->y1 - band->y0);
    EXPECT_GT(pixelsNear(shot, inside, areas->front().color), 0) << "no row back drawn inside the clip";
}

} // namespace
} // namespace quiz::test
