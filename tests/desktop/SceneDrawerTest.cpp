// Frames drawn headless into a software renderer on a plain surface (360 x 640, half the design
// size, so a design pixel (x, y) lands on window pixel (x / 2, (1280 - y) / 2)), then read back.
// Widgets sit around the layout's origin, the design screen's centre.
#include "engine/desktop/SceneDrawer.h"

#include "engine/desktop/Screenshot.h"
#include "engine/desktop/SpritePalette.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Builder.h"
#include "engine/ui/TextureWidget.h"
#include "tests/support/EngineFixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

class SceneDrawerTest : public quiz::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 360, 640, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        EngineFixture::TearDown();
    }
    eng::Object* uiRoot() {
        e().beginBatch();
        ui::UIRoot* root = ui::Builder::root(e());
        e().endBatch();
        return &root->object();
    }
    void draw() {
        frame();
        if (!drawer) drawer = std::make_unique<eng::SceneDrawer>(renderer, nullptr);
        drawer->draw(e(), eng::Letterbox(720, 1280, 360, 640));
        shot = eng::Screenshot::capture(renderer);
        ASSERT_EQ(shot.width, 360);
    }
    eng::Color pixel(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * shot.width + x) * 4;
        return {shot.rgba[i] / 255.0f, shot.rgba[i + 1] / 255.0f, shot.rgba[i + 2] / 255.0f, 1};
    }
    static bool near(eng::Color a, eng::Color b, float tolerance = 3 / 255.0f) {
        return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
               std::fabs(a.b - b.b) <= tolerance;
    }
    static std::string text(eng::Color c) {
        return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
    }
    void expectPixel(int x, int y, eng::Color expected, const char* what) const {
        EXPECT_TRUE(near(pixel(x, y), expected)) << what << " at " << x << ", " << y << ": "
                                                 << text(pixel(x, y)) << " instead of " << text(expected);
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<eng::SceneDrawer> drawer;
    eng::Screenshot shot;
};

const eng::Color kBlack{0, 0, 0, 1};

TEST_F(SceneDrawerTest, AFilledSpriteShowsOnlyItsFill) {
    ui::Sprite* gauge = ui::Builder::sprite(uiRoot(), "Gauge", "gauge", {-200, 400}, {200, 100});
    gauge->setType(ui::Sprite::Type::Filled);
    gauge->setFillAmount(0.5f);
    draw(); // window x 30..130, y 95..145; the fill reaches x 80
    expectPixel(45, 120, eng::SpritePalette::colorOf("gauge"), "the filled half");
    expectPixel(110, 120, kBlack, "the empty half");
}

TEST_F(SceneDrawerTest, NothingIsDrawnOutsideAClippingPanel) {
    ui::ScrollView* list = ui::Builder::scrollView(uiRoot(), "List", {0, 0, 200, 200}); // window x 130..230
    ui::Builder::sprite(&list->object(), "Row", "row", {100, 0}, {200, 100});           // window x 180..280
    draw();
    expectPixel(210, 320, eng::SpritePalette::colorOf("row"), "inside the clip region");
    expectPixel(250, 320, kBlack, "outside the clip region");
}

TEST_F(SceneDrawerTest, APictureZoomedFarBeyondTheWindowFillsItThroughout) {
    // A title zooming in from twenty times its size: its corners lie thousands of pixels outside.
    eng::Texture* picture = eng::Texture::create(e(), 4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture->setPixel(x, y, {1, 0, 0, 1});
    picture->apply();
    eng::Object* root = uiRoot();
    e().beginBatch();
    auto* title = e().createObject("Title", root)->addComponent<ui::TextureWidget>();
    e().endBatch();
    title->setDimensions(640, 200);
    title->setMainTexture(picture);
    title->transform().setLocalPosition({0, 380, -100});
    title->transform().setLocalScale({20, 20, 1});
    draw();
    for (const auto& [x, y] : {std::pair{1, 1}, {180, 320}, {358, 1}, {1, 638}, {358, 638}})
        expectPixel(x, y, {1, 0, 0, 1}, "the zoomed picture");
}

TEST_F(SceneDrawerTest, AlphaOfTheTreeAboveFadesAWidget) {
    ui::Widget* group = ui::Builder::widget(uiRoot(), "Group", {200, 400}, {100, 100});
    group->setAlpha(0.5f);
    ui::Builder::sprite(&group->object(), "Glass", "glass", {0, 0}, {100, 100}); // window x 255..305
    draw();
    const eng::Color full = eng::SpritePalette::colorOf("glass");
    expectPixel(280, 120, {full.r * 0.5f, full.g * 0.5f, full.b * 0.5f, 1}, "half faded over black");
}

TEST_F(SceneDrawerTest, ATextureWidgetShowsItsPictureTheRightWayUp) {
    // Pixel (0, 0) is the picture's bottom-left; each quarter of it has a colour of its own.
    eng::Texture* picture = eng::Texture::create(e(), 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            picture->setPixel(x, y,
                              y < 4 ? (x < 4 ? eng::Color{1, 0, 0, 1} : eng::Color{0, 1, 0, 1})
                                    : (x < 4 ? eng::Color{0, 0, 1, 1} : eng::Color{1, 1, 1, 1}));
    picture->apply();
    eng::Object* root = uiRoot();
    e().beginBatch();
    auto* widget = e().createObject("Picture", root)->addComponent<ui::TextureWidget>();
    e().endBatch();
    widget->object().transform().setLocalPosition({-200, -300, 0}); // window x 55..105, y 445..495
    widget->setMainTexture(picture);
    draw();
    expectPixel(62, 488, {1, 0, 0, 1}, "bottom-left");
    expectPixel(98, 488, {0, 1, 0, 1}, "bottom-right");
    expectPixel(62, 452, {0, 0, 1, 1}, "top-left");
    expectPixel(98, 452, {1, 1, 1, 1}, "top-right");

    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) picture->setPixel(x, y, {1, 1, 0, 1}); // changed and applied: drawn anew
    picture->apply();
    draw();
    expectPixel(62, 488, {1, 1, 0, 1}, "bottom-left after apply");
}

TEST_F(SceneDrawerTest, WithoutAFontLabelsDrawABoxPerCharacterInTheirColour) {
    // Fixed metrics at size 40: each of "A B" advances 20 design pixels (10 in the window) from the
    // label's left edge at window x 105; a line is 40 tall around the label's centre, window y 570.
    const eng::Color yellow{1, 0.9f, 0.1f, 1};
    ui::Builder::label(uiRoot(), "Text", {0, -500}, {300, 60}, yellow, "A B", 40);
    draw();
    expectPixel(110, 570, yellow, "the box of A");
    expectPixel(120, 570, kBlack, "the space");
    expectPixel(130, 570, yellow, "the box of B");
    expectPixel(140, 570, kBlack, "after the text");
}

TEST_F(SceneDrawerTest, OtherCamerasClearToTheirColourAndDrawRenderersAsMarkers) {
    eng::Object* eye = e().createObject("Main Camera");
    auto* camera = eye->addComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5; // 128 design pixels a world unit
    camera->clearFlags = eng::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    eye->transform().setPosition({0, 0, -10});
    auto* thing = e().createObject("Thing")->addComponent<eng::Renderer>();
    thing->transform().setPosition({1, 2, 0}); // design (488, 896): window (244, 192)
    thing->material().color = {1, 0.5f, 0, 1};
    auto* hidden = e().createObject("Hidden")->addComponent<eng::Renderer>();
    hidden->transform().setPosition({-1, -2, 0});
    hidden->setEnabled(false);
    draw();
    expectPixel(244, 192, {1, 0.5f, 0, 1}, "the marker");
    expectPixel(100, 100, {0.2f, 0.3f, 0.4f, 1}, "the camera's background");
    expectPixel(116, 448, {0.2f, 0.3f, 0.4f, 1}, "where the disabled renderer is");
}

// A touch effect under a UI root is seen through the UI camera only, fading as it plays; another
// camera does not draw it again where the UI's world position falls in its view.
TEST_F(SceneDrawerTest, ParticlesOfAUiTreeDrawInTheUiPassAndFade) {
    eng::Object* eye = e().createObject("Main Camera");
    auto* camera = eye->addComponent<eng::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    camera->backgroundColor = kBlack;
    eye->transform().setPosition({0, 0, -10});
    eng::Object* root = uiRoot();
    e().beginBatch();
    eng::Object* spark = e().createObject("Spark", root);
    auto* particles = spark->addComponent<eng::ParticleSystem>();
    particles->duration = 0.5f;
    particles->startLifetime = 0.5f;
    particles->loop = false;
    particles->playOnAwake = false;
    particles->material().color = {1, 1, 1, 1};
    e().endBatch();
    spark->transform().setLocalPosition({200, 400, 0}); // design (560, 1040): window (280, 120)

    draw();
    expectPixel(280, 120, kBlack, "before the play");
    particles->play();
    draw(); // one frame in: almost fully opaque
    EXPECT_GT(pixel(280, 120).r, 0.9f);
    for (int i = 0; i < 28; ++i) frame();
    draw(); // 30 frames in: half-way
    expectPixel(280, 120, {0.5f, 0.5f, 0.5f, 1}, "half faded");
    expectPixel(180, 320, kBlack, "where the main camera sees the UI root");
    for (int i = 0; i < 40; ++i) frame();
    draw();
    expectPixel(280, 120, kBlack, "after the play");
}

} // namespace
