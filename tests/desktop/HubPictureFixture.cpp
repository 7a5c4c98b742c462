/*
 * Brings a logged-in hub up without a window, draws it into a memory surface and reads the pixels
 * back. SetUp() builds the engine, hub and renderer; draw() then fills shot, which pixel() and
 * pixelsNear() read, so it must come before them. wholeArea() and window() turn widget bounds into
 * the pixel rectangles to look in.
 */
#include "tests/desktop/HubPictureFixture.h"

#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/desktop/FontLocator.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/SceneDrawer.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Builder.h"
#include "engine/ui/UICamera.h"
#include "gameplay/GuidesInfo.h"
#include "tests/support/EngineFixture.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace quiz::test {

void HubPictureFixture::SetUp() {
    eng::EngineConfig config = headlessConfig(eng::PlatformKind::Other);
    config.assetsDir = std::string(QUIZ_SOURCE_DIR) + "/assets";
    serve(config);
    engine = std::make_unique<eng::Engine>(config);
    // The reply has to be scripted before Login() is called, and the wait below ends once it has
    // been taken in.
    scriptLogin(json(R"({"uid":"u-1","level":3,"coin":120,"diamond":9,"heart":5})"));
    ui::Builder::root(*engine);
    Networking::Login(nullptr, "");
    ASSERT_TRUE(engine->runUntil([] { return Networking::IsLogin(); }, 600));
    // The guide records are written before the menu scene loads, so the hub finds them set from
    // its first frame.
    for (int type = 0; type < GuidesInfo::GUIDE_COUNT; ++type)
        engine->prefs().setInt(GuidesInfo::RecordKey(static_cast<GuidesInfo::GuidesType>(type)), 1);
    engine->loadScene(CONST::SCENE_MENU);
    engine->runFor(2);
    hub = GameMenu::Instance();
    ASSERT_NE(hub, nullptr);
    menu = dynamic_cast<MenuEntertainment*>(hub->menuEntertainment.get());
    ASSERT_NE(menu, nullptr);
    // A failure here does not end the test: draw() then passes no font.
    ttf = TTF_Init() == 0;
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
}

// GoogleTest calls this even after a failed assertion in SetUp(), so each resource may be missing.
// The renderer goes before the surface it draws on.
void HubPictureFixture::TearDown() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    engine.reset();
    if (ttf) TTF_Quit();
}

void HubPictureFixture::draw() {
    const eng::FontLocator fonts = eng::FontLocator::fromEnvironment();
    const std::string file = fonts.locate();
    // The drawer and its font are local, so they are gone before TearDown() shuts the font
    // library.
    eng::SceneDrawer drawer(renderer, file.empty() || !ttf ? nullptr : eng::TtfFont::open(file));
    drawer.draw(*engine, eng::Letterbox(720, 1280, kWidth, kHeight));
    shot = eng::Screenshot::capture(renderer);
    ASSERT_EQ(shot.width, kWidth);
}

const eng::Camera& HubPictureFixture::camera() const {
    return *ui::UICamera::forObject(menu->object())->camera();
}

std::optional<HubPictureFixture::Area> HubPictureFixture::wholeArea(const ui::Widget& w) const {
    const eng::Rect clip = eng::UiDrawer::clipFor(w, camera());
    // The bounds start inside out, so the first corner replaces both. A widget that just touches
    // the clip edge still counts as whole.
    eng::Vec2 lo(1e9f), hi(-1e9f);
    for (const eng::Vec3 corner : w.worldCorners()) {
        const eng::Vec3 s = camera().worldToScreenPoint(corner);
        lo = glm::min(lo, eng::Vec2(s)), hi = glm::max(hi, eng::Vec2(s));
    }
    if (lo.x < clip.x || lo.y < clip.y || hi.x > clip.x + clip.width || hi.y > clip.y + clip.height)
        return std::nullopt;
    return window(lo, hi);
}

// Design y runs up and window y down, so the top left corner takes lo.x with hi.y. Rounding goes
// inwards to leave out partly covered pixels: at scale 0.5, x from 101 to 301 becomes 50.5 to
// 150.5, then 51 to 150, with the end excluded.
HubPictureFixture::Area HubPictureFixture::window(eng::Vec2 lo, eng::Vec2 hi) {
    const eng::Letterbox box(720, 1280, kWidth, kHeight);
    const eng::Vec2 a = box.toWindow({lo.x, hi.y}), b = box.toWindow({hi.x, lo.y});
    return {static_cast<int>(std::ceil(a.x)), static_cast<int>(std::ceil(a.y)),
            static_cast<int>(std::floor(b.x)), static_cast<int>(std::floor(b.y))};
}

eng::Color HubPictureFixture::pixel(int x, int y) const {
    // Four bytes a pixel, rows from the top without padding: at width 360, pixel (2, 1) starts at
    // byte (360 + 2) * 4 = 1448. The bounds are the caller's to keep.
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)) * 4;
    return {shot.rgba[i] / 255.0f, shot.rgba[i + 1] / 255.0f, shot.rgba[i + 2] / 255.0f, 1};
}

// A pixel counts when its worst channel is less than 0.06 away, about 15 steps of 255. The area is
// cut to the picture first, and an empty or inverted one gives 0.
int HubPictureFixture::pixelsNear(const Area& a, eng::Color colour) const {
    int n = 0;
    for (int y = std::max(a.y0, 0); y < std::min(a.y1, kHeight); ++y)
        for (int x = std::max(a.x0, 0); x < std::min(a.x1, kWidth); ++x) {
            const eng::Color c = pixel(x, y);
            n += std::max({std::fabs(c.r - colour.r), std::fabs(c.g - colour.g), std::fabs(c.b - colour.b)}) <
                 0.06f;
        }
    return n;
}

} // namespace quiz::test
