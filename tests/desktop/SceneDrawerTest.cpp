// Frames drawn headless into a software renderer on a plain surface (360 x 640, half the design
// size, so a design pixel (x, y) lands on window pixel (x / 2, (1280 - y) / 2)), then read back.
// Widgets sit around the layout's origin, the design screen's centre.
#include "engine/desktop/SceneDrawer.h"

#include "engine/desktop/Screenshot.h"
#include "engine/desktop/SpritePalette.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TextureWidget.h"
#include "menus/GameMenu.h"
#include "menus/MenuWorld.h"
#include "scenes/GameMenuParts.h"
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

// ---- mesh renderers of a UI tree ----

class MeshDrawTest : public SceneDrawerTest {
protected:
    // A centred unit quad scaled to `size`, at `position` under `parent`, drawn with the blended shader.
    eng::MeshRenderer* quad(eng::Object* parent, eng::Vec2 position, eng::Vec2 size) {
        e().beginBatch();
        eng::Object* o = e().createObject("Quad", parent);
        o->setLayer(parent->layer());
        eng::Mesh* mesh = eng::Mesh::create(e());
        mesh->setVertices({{-0.5f, 0.5f, 0}, {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}});
        mesh->setUv({{0, 1}, {0, 0}, {1, 0}, {1, 1}});
        mesh->setTriangles({0, 3, 1, 3, 2, 1});
        o->addComponent<eng::MeshFilter>()->setMesh(mesh);
        auto* renderer = o->addComponent<eng::MeshRenderer>();
        renderer->setMaterial(*eng::Shader::find(eng::Shader::kParticleAlphaBlended));
        e().endBatch();
        o->transform().setLocalPosition({position.x, position.y, 0});
        o->transform().setLocalScale({size.x, size.y, 1});
        return renderer;
    }
    // Red in its lower half, blue in its upper half.
    eng::Texture* twoColours() {
        eng::Texture* picture = eng::Texture::create(e(), 4, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 4; ++x) picture->setPixel(x, y, y < 4 ? kRed : kBlue);
        picture->apply();
        return picture;
    }

    static constexpr eng::Color kRed{1, 0, 0, 1};
    static constexpr eng::Color kBlue{0, 0, 1, 1};
};

TEST_F(MeshDrawTest, APictureShowsWhereItsQuadLies) {
    eng::MeshRenderer* mesh = quad(uiRoot(), {-200, 300}, {200, 200}); // window x 30..130, y 120..220
    mesh->material().mainTexture = twoColours();
    draw();
    expectPixel(80, 200, kRed, "the lower half");
    expectPixel(80, 140, kBlue, "the upper half");
    expectPixel(150, 170, kBlack, "beside the quad");
    expectPixel(80, 240, kBlack, "below the quad");
}

// The coordinates repeat: a scale shows a part of the picture and an offset scrolls it, also beyond 0..1.
TEST_F(MeshDrawTest, ScaleAndOffsetChooseThePartOfThePictureShown) {
    struct Case {
        const char* name;
        eng::Vec2 scale, offset;
        eng::Color low, high; // at the quad's lower and upper quarter
    };
    const Case cases[] = {
        {"the lower half", {1, 0.5f}, {0, 0}, kRed, kRed},
        {"scrolled down by a half: the other colour", {1, 0.5f}, {0, -0.5f}, kBlue, kBlue},
        {"scrolled by a whole picture: as unscrolled", {1, 1}, {0, 3}, kRed, kBlue},
        {"twice over, scrolled by a quarter of the quad", {1, 2}, {0, 0.5f}, kBlue, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::MeshRenderer* mesh = quad(uiRoot(), {0, 0}, {200, 400}); // window x 130..230, y 220..420
        mesh->material().mainTexture = twoColours();
        mesh->material().mainTextureScale = c.scale;
        mesh->material().mainTextureOffset = c.offset;
        draw();
        expectPixel(180, 400, c.low, "low");
        expectPixel(180, 240, c.high, "high");
        mesh->object().setActive(false);
    }
}

TEST_F(MeshDrawTest, WithoutAPictureItIsFlatInItsColour) {
    eng::MeshRenderer* mesh = quad(uiRoot(), {200, -300}, {100, 100}); // window x 255..305, y 445..495
    mesh->material().color = {0.2f, 0.8f, 0.4f, 1};
    draw();
    expectPixel(280, 470, {0.2f, 0.8f, 0.4f, 1}, "the quad");
    mesh->object().setActive(false);
    draw();
    expectPixel(280, 470, kBlack, "hidden");
}

// It covers its own panel's widgets and lies under every panel of higher depth, and a clipping panel
// cuts it as it cuts widgets.
TEST_F(MeshDrawTest, ItDrawsBetweenItsPanelAndHigherPanelsAndInsideItsClip) {
    eng::Object* root = uiRoot();
    ui::Panel* own = ui::Builder::panel(root, "Own", 1);
    ui::Panel* above = ui::Builder::panel(root, "Above", 2);
    ui::Builder::sprite(&own->object(), "Under", "under", {0, 0}, {400, 400}, 50); // window x 80..280
    eng::MeshRenderer* mesh = quad(&own->object(), {0, 0}, {200, 200});            // window x 130..230
    mesh->material().color = {0, 1, 0, 1};
    ui::Builder::sprite(&above->object(), "Cover", "cover", {100, 0}, {200, 200}, 0); // window x 180..280
    ui::ScrollView* clip = ui::Builder::scrollView(root, "Clip", {-300, -400, 100, 100}, 3);
    eng::MeshRenderer* cut = quad(&clip->object(), {-300, -400}, {300, 100}); // clip: window x 5..55
    cut->material().color = {1, 1, 0, 1};
    draw();
    expectPixel(150, 320, {0, 1, 0, 1}, "over its own panel's sprite");
    expectPixel(210, 320, eng::SpritePalette::colorOf("cover"), "under the higher panel's sprite");
    expectPixel(100, 320, eng::SpritePalette::colorOf("under"), "its panel's sprite beside it");
    expectPixel(30, 520, {1, 1, 0, 1}, "inside the clip region");
    expectPixel(70, 520, kBlack, "outside the clip region");
}

// Widgets of panels of one depth interleave by their own depth; a mesh still waits for the last widget
// of its own panel.
TEST_F(MeshDrawTest, ItWaitsForItsPanelsLastWidgetWhenPanelsOfOneDepthInterleave) {
    eng::Object* root = uiRoot();
    ui::Panel* own = ui::Builder::panel(root, "Own", 1);
    ui::Panel* beside = ui::Builder::panel(root, "Beside", 1);
    ui::Builder::sprite(&own->object(), "Back", "back", {0, 0}, {400, 400}, 0);
    ui::Builder::sprite(&beside->object(), "Elsewhere", "elsewhere", {300, 500}, {50, 50}, 1);
    ui::Builder::sprite(&own->object(), "Gauge", "gauge", {0, 0}, {300, 300}, 2); // window x 105..255
    eng::MeshRenderer* mesh = quad(&own->object(), {0, 0}, {200, 200});             // window x 130..230
    mesh->material().color = {0, 1, 0, 1};
    draw();
    expectPixel(180, 320, {0, 1, 0, 1}, "over its panel's top widget");
    expectPixel(115, 320, eng::SpritePalette::colorOf("gauge"), "the gauge beside it");
}

namespace {

// The world part of the menu scene, built under a flat root beside a hub that never starts.
class WorldDrawingTest : public SceneDrawerTest {
protected:
    void SetUp() override {
        SceneDrawerTest::SetUp();
        e().beginBatch();
        ui::UIRoot* flat = ui::Builder::root(e());
        eng::Object* hubObject = e().createObject("GameMenu", &flat->object());
        hubObject->setActive(false);
        GameMenu* hub = hubObject->addComponent<GameMenu>();
        eng::Object* slot = e().createObject("MenuWorld", hubObject);
        std::vector<GuidesInfo::GuidesType> guides;
        quiz::GameMenuPart part{e(), *flat, *hub, *slot, guides};
        quiz::GameMenuParts::world(part);
        e().endBatch();
        world = hub->menuWorld.get();
        ASSERT_NE(world, nullptr);
        camera = world->perspectiveCameraObj->getComponent<eng::Camera>();
    }
    // The mode buttons; the heroine's shows its locked face until the world refreshes.
    std::vector<eng::Object*> modeButtons() const {
        return {world->btnStageObj.get(), world->btnChallengeObj.get(), world->btnTimeObj.get(),
                world->sylaLockObj.get(), world->btnSurvivalObj.get()};
    }
    static eng::Color colorOf(const eng::Object& button) {
        return eng::SpritePalette::colorOf(button.getComponent<ui::Sprite>()->spriteName());
    }
    // Window pixels of a colour in one column, or in the whole window when x is negative.
    int count(eng::Color c, int x = -1) const {
        int n = 0;
        const int x0 = x < 0 ? 0 : x, x1 = x < 0 ? shot.width : x + 1;
        for (int yy = 0; yy < shot.height; ++yy)
            for (int xx = x0; xx < x1; ++xx)
                if (near(pixel(xx, yy), c)) ++n;
        return n;
    }
    // The columns of the right half that show a colour: how many, and the leftmost.
    std::pair<int, int> rightColumns(eng::Color c) const {
        int width = 0, leftmost = shot.width;
        for (int x = shot.width / 2; x < shot.width; ++x)
            if (count(c, x) > 0) {
                ++width;
                leftmost = std::min(leftmost, x);
            }
        return {width, leftmost};
    }

    MenuWorld* world = nullptr;
    eng::Camera* camera = nullptr;
};

TEST_F(WorldDrawingTest, AtRestEachModeButtonShowsAtItsCentreThroughThePerspectiveCamera) {
    ASSERT_FALSE(camera->orthographic);
    draw();
    for (eng::Object* button : modeButtons()) {
        SCOPED_TRACE(button->name());
        const eng::Vec3 s = camera->worldToScreenPoint(button->getComponent<ui::Widget>()->worldCenter());
        expectPixel(static_cast<int>(s.x / 2), static_cast<int>((1280 - s.y) / 2), colorOf(*button),
                    "the button's colour");
    }
}

// Turned by 75 degrees the right shutter swings its free edge away from the eye, about its hinge.
TEST_F(WorldDrawingTest, AShutterTurnedDrawsAsANarrowerTrapezoidWithItsNearEdgeLonger) {
    const eng::Color leaf = eng::SpritePalette::colorOf("world_shutter");
    draw();
    const int hingeColumn = shot.width - 2; // the right shutter's hinge is the screen's right edge
    const int flatWidth = rightColumns(leaf).first;
    ASSERT_GT(flatWidth, 0);
    world->rightWindowObj->transform().setLocalEulerAngles({0, 75, 0});
    draw();
    const auto [turnedWidth, innerColumn] = rightColumns(leaf);
    ASSERT_GT(turnedWidth, 0) << "the turned shutter still shows";
    EXPECT_LT(turnedWidth, flatWidth * 3 / 4);
    // A column clear of the free edge's rounded corners.
    EXPECT_GT(count(leaf, hingeColumn), count(leaf, innerColumn + 6) + 8)
        << "the hinge edge, nearer the eye, draws longer than the free edge";
}

TEST_F(WorldDrawingTest, TheWorldMovedPastTheCameraDrawsNothingMirrored) {
    world->worldObj->transform().setLocalPosition({0, -100, -1300});
    draw();
    for (eng::Object* button : modeButtons()) EXPECT_EQ(count(colorOf(*button)), 0) << button->name();
    EXPECT_EQ(count(eng::SpritePalette::colorOf("world_back")), 0);
}

} // namespace
