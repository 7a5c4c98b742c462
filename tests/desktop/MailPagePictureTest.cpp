// The mail page as the desktop draws it, headless into a software renderer: the hub logged in over the
// scripted server, the entertainment menu open on a box of more mails than fit. Every whole row's title
// and content hold ink of their colour, and between the list's clip edge and the bottom bar no row shows.
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/desktop/FontLocator.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/SceneDrawer.h"
#include "engine/desktop/Screenshot.h"
#include "engine/desktop/SpritePalette.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "gameplay/GuidesInfo.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"
#include "menus/StructMailItem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedServer.h"
#include "toolkit/WidgetScrollView.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

constexpr int kWidth = 360, kHeight = 640;

// A rectangle of the window, top-left origin.
struct Area {
    int x0, y0, x1, y1;
};

class MailPagePictureTest : public ::testing::Test, protected ScriptedServer {
protected:
    void SetUp() override {
        eng::EngineConfig config = headlessConfig(eng::PlatformKind::Other);
        config.assetsDir = std::string(QUIZ_SOURCE_DIR) + "/assets";
        serve(config);
        engine = std::make_unique<eng::Engine>(config);
        scriptLogin(json(R"({"uid":"u-1","level":3,"coin":120,"diamond":9,"heart":5})"));
        ui::Builder::root(*engine);
        Networking::Login(nullptr, "");
        ASSERT_TRUE(engine->runUntil([] { return Networking::IsLogin(); }, 600));
        for (int type = 0; type < GuidesInfo::GUIDE_COUNT; ++type)
            engine->prefs().setInt(GuidesInfo::RecordKey(static_cast<GuidesInfo::GuidesType>(type)), 1);
        engine->loadScene(CONST::SCENE_MENU);
        engine->runFor(2);
        hub = GameMenu::Instance();
        ASSERT_NE(hub, nullptr);
        menu = dynamic_cast<MenuEntertainment*>(hub->menuEntertainment.get());
        ASSERT_NE(menu, nullptr);
        ttf = TTF_Init() == 0;
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        engine.reset();
        if (ttf) TTF_Quit();
    }
    void openMailPage(int mails) {
        eng::Json list = eng::Json::array();
        for (int i = 0; i < mails; ++i) {
            eng::Json m = eng::Json::object();
            m.set("id", "m" + std::to_string(i));
            m.set("type", i == 0 ? "normal" : "prize");
            m.set("prize_type", "coin");
            m.set("title", "Mail " + std::to_string(i));
            m.set("message", "Coins for your week of play");
            m.set("prize_value", 100 + i);
            list.push_back(std::move(m));
        }
        eng::Json payload = eng::Json::object();
        payload.set("mail", std::move(list));
        hub->onMenuButtonClicked(hub->btnMenuEntertainmentObj.get());
        engine->runFor(2);
        answer(Networking::ACTION_MAIL_GET, success(payload));
        menu->onMainPageButtonClicked(menu->mailItemObj.get());
        engine->runFor(3);
        ASSERT_EQ(menu->state(), MenuEntertainment::STATE_MAIL);
    }
    void draw() {
        const eng::FontLocator fonts = eng::FontLocator::fromEnvironment();
        const std::string file = fonts.locate();
        eng::SceneDrawer drawer(renderer, file.empty() || !ttf ? nullptr : eng::TtfFont::open(file));
        drawer.draw(*engine, eng::Letterbox(720, 1280, kWidth, kHeight));
        shot = eng::Screenshot::capture(renderer);
        ASSERT_EQ(shot.width, kWidth);
    }
    const eng::Camera& camera() const { return *ui::UICamera::forObject(menu->object())->camera(); }
    // The window area of a widget, or nothing when the clip of its panel cuts it.
    std::optional<Area> wholeArea(const ui::Widget& w) const {
        const eng::Rect clip = eng::UiDrawer::clipFor(w, camera());
        eng::Vec2 lo(1e9f), hi(-1e9f);
        for (const eng::Vec3 corner : w.worldCorners()) {
            const eng::Vec3 s = camera().worldToScreenPoint(corner);
            lo = glm::min(lo, eng::Vec2(s)), hi = glm::max(hi, eng::Vec2(s));
        }
        if (lo.x < clip.x || lo.y < clip.y || hi.x > clip.x + clip.width || hi.y > clip.y + clip.height)
            return std::nullopt;
        return window(lo, hi);
    }
    static Area window(eng::Vec2 lo, eng::Vec2 hi) {
        const eng::Letterbox box(720, 1280, kWidth, kHeight);
        const eng::Vec2 a = box.toWindow({lo.x, hi.y}), b = box.toWindow({hi.x, lo.y});
        return {static_cast<int>(std::ceil(a.x)), static_cast<int>(std::ceil(a.y)),
                static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y))};
    }
    eng::Color pixel(int x, int y) const {
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)) * 4;
        return {shot.rgba[i] / 255.0f, shot.rgba[i + 1] / 255.0f, shot.rgba[i + 2] / 255.0f, 1};
    }
    int pixelsNear(const Area& a, eng::Color colour) const {
        int n = 0;
        for (int y = std::max(a.y0, 0); y < std::min(a.y1, kHeight); ++y)
            for (int x = std::max(a.x0, 0); x < std::min(a.x1, kWidth); ++x) {
                const eng::Color c = pixel(x, y);
                n += std::max({std::fabs(c.r - colour.r), std::fabs(c.g - colour.g),
                               std::fabs(c.b - colour.b)}) < 0.06f;
            }
        return n;
    }

    std::unique_ptr<eng::Engine> engine;
    GameMenu* hub = nullptr;
    MenuEntertainment* menu = nullptr;
    bool ttf = false; // without the font library the labels draw in the fallback
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    eng::Screenshot shot;
};

TEST_F(MailPagePictureTest, WholeRowsShowTheirTextsAndNoRowShowsBelowTheClip) {
    openMailPage(12);
    draw();
    if (const char* out = std::getenv("QUIZ_PICTURE_DIR")) shot.writePng(std::string(out) + "/mail-page.png");

    int whole = 0;
    for (WidgetScrollView::ScrollItem* item : menu->mailScrollView->getVisualItems()) {
        const auto* row = dynamic_cast<const StructMailItem*>(item);
        if (!row || !row->object().activeSelf()) continue;
        const ui::Widget& back = *row->object().getComponent<ui::Widget>();
        if (!wholeArea(back)) continue;
        ++whole;
        const ui::Label& content =
            row->contentLabel01->object().activeSelf() ? *row->contentLabel01 : *row->contentLabel02;
        for (const ui::Label* label : {static_cast<const ui::Label*>(row->titleLabel.get()), &content}) {
            const std::optional<Area> area = wholeArea(*label);
            ASSERT_TRUE(area) << label->object().name();
            EXPECT_GT(pixelsNear(*area, eng::UiDrawer::drawColor(*label)), 0)
                << row->mailID << " " << label->object().name() << " holds no ink of its colour";
        }
    }
    EXPECT_GE(whole, 4) << "the clip holds several whole rows";

    // The band from the list's clip edge down to the bar's top edge.
    const ui::Panel& panel = *menu->mailScrollView->scrollView->panel();
    const eng::Rect clip = eng::UiDrawer::clipFor(&panel, camera());
    const ui::Widget& bar = *hub->object().find("Bar/BarBack")->getComponent<ui::Widget>();
    float barTop = -1e9f;
    for (const eng::Vec3 corner : bar.worldCorners())
        barTop = std::max(barTop, camera().worldToScreenPoint(corner).y);
    ASSERT_LT(barTop, clip.y) << "a band lies between them";
    const Area band = window({clip.x, barTop + 1}, {clip.x + clip.width, clip.y - 1});
    const StructMailItem& proto = *dynamic_cast<StructMailItem*>(menu->mailScrollView->prototypeItem.get());
    for (const eng::Color ink :
         {eng::SpritePalette::colorOf(proto.object().getComponent<ui::Sprite>()->spriteName()),
          eng::UiDrawer::drawColor(*proto.titleLabel), eng::UiDrawer::drawColor(*proto.contentLabel01)})
        EXPECT_EQ(pixelsNear(band, ink), 0) << "a row drawn past the clip";
}

} // namespace
} // namespace quiz::test
