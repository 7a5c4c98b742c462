/*
 * Registers the scene under CONST::SCENE_INITIAL and builds it from a picture computed pixel by
 * pixel. splashPicture blends a vertical gradient, lays a ringed disc over it and asks onSign,
 * which works on distances to bars and dots, where the four signs are. build then shows the
 * texture and hands it and the touch area to the GameInitial component.
 */
#include "scenes/GameInitialScene.h"

#include "core/CONST.h"
#include "core/GameInitial.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"
#include "engine/ui/UICamera.h"
#include "scenes/TouchAreaBuilder.h"
#include "toolkit/GTouch.h"

#include <algorithm>
#include <cmath>

namespace quiz {

namespace {

const eng::SceneRegistry::Scene registration(CONST::SCENE_INITIAL, &GameInitialScene::build);

// Half the design screen in both directions, so showing the picture at 720 x 1280 doubles it
// without distortion.
constexpr int kPictureWidth = 360;
constexpr int kPictureHeight = 640;
constexpr eng::Vec2 kScreen{720, 1280};
// Larger than any screen shape around the design screen.
constexpr eng::Vec2 kFullscreen{3000, 3000};

eng::Color mix(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Distance from (x, y) to the nearest point of a bar from a to b, in pixels.
float barDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    // t is the place of p's foot on the bar, 0 at a and 1 at b. The clamp gives round ends: for a
    // bar from (0, 0) to (44, 0) and p = (50, 3), t = 1.14 becomes 1 and the distance is 6.7. a
    // and b must differ, or the division is by zero.
    const eng::Vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

// The four signs of the quiz on a disc: plus above, minus below, times left, divide right.
bool onSign(eng::Vec2 p, eng::Vec2 centre) {
    // kThick is half a bar's width. A sign reaches 56 + 22 + 6 = 84 pixels from the centre, well
    // inside the disc's radius of 120.
    constexpr float kArm = 22, kThick = 6, kGap = 56;
    const eng::Vec2 plus = centre + eng::Vec2{0, kGap}, minus = centre - eng::Vec2{0, kGap};
    const eng::Vec2 times = centre - eng::Vec2{kGap, 0}, divide = centre + eng::Vec2{kGap, 0};
    const float d = std::min({barDistance(p, plus - eng::Vec2{kArm, 0}, plus + eng::Vec2{kArm, 0}),
                              barDistance(p, plus - eng::Vec2{0, kArm}, plus + eng::Vec2{0, kArm}),
                              barDistance(p, minus - eng::Vec2{kArm, 0}, minus + eng::Vec2{kArm, 0}),
                              barDistance(p, times - eng::Vec2{16, 16}, times + eng::Vec2{16, 16}),
                              barDistance(p, times - eng::Vec2{16, -16}, times + eng::Vec2{16, -16}),
                              barDistance(p, divide - eng::Vec2{kArm, 0}, divide + eng::Vec2{kArm, 0})});
    // The dots have radius 7 and lie 14 from the bar's middle line, which leaves one pixel between
    // dot and bar.
    const float dots =
        std::min(glm::length(p - (divide + eng::Vec2{0, 14})), glm::length(p - (divide - eng::Vec2{0, 14})));
    return d < kThick || dots < kThick + 1;
}

} // namespace

eng::Texture* GameInitialScene::splashPicture(eng::Engine& engine) {
    eng::Texture* picture = eng::Texture::create(engine, kPictureWidth, kPictureHeight);
    const eng::Color top{0.99f, 0.80f, 0.36f, 1}, bottom{0.96f, 0.45f, 0.33f, 1};
    const eng::Color disc{1, 0.98f, 0.93f, 1}, ring{0.36f, 0.24f, 0.55f, 1};
    const eng::Vec2 centre{kPictureWidth / 2.0f, kPictureHeight * 0.55f};
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x) {
            // Distances are measured from the pixel's middle, hence the half. Row 0 takes the
            // bottom colour and row 639 exactly the top one, so y grows upwards.
            const eng::Vec2 p{x + 0.5f, y + 0.5f};
            const float r = glm::length(p - centre);
            eng::Color c = mix(bottom, top, static_cast<float>(y) / (kPictureHeight - 1));
            if (r < 120)
                c = onSign(p, centre) ? ring : disc;
            else if (r < 132)
                c = ring;
            picture->setPixel(x, y, c);
        }
    picture->apply();
    return picture;
}

void GameInitialScene::build(eng::Engine& engine) {
    ui::UIRoot* root = ui::Builder::root(engine, 1280);
    eng::Camera* camera = root->object().find("Camera")->getComponent<ui::UICamera>()->camera();

    auto* initial = engine.createObject("GameInitial")->addComponent<GameInitial>();
    initial->splashTexture =
        ui::Builder::texture(&root->object(), "Splash", splashPicture(engine), {0, 0}, kScreen);
    // Bigger than the picture, so that taps beside it on other screen shapes count as well.
    initial->splashTouch =
        TouchAreaBuilder::touchArea(&root->object(), "SplashTouch", {0, 0}, kFullscreen, camera);
}

} // namespace quiz
