// The splash as the desktop draws it, headless into a software renderer the size of the design screen:
// its picture, stretched over the whole screen, is drawn without reading past the picture's texels, and
// shows the splash's own colours at the screen's corners.
#include "core/CONST.h"
#include "core/GameInitial.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/HeadlessPicture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

TEST(SplashPicture, TheStretchedPictureFillsTheScreenToItsEdges) {
    eng::Engine engine(headlessConfig());
    HeadlessPicture pictures(engine);
    engine.loadScene(CONST::SCENE_INITIAL);
    ASSERT_TRUE(engine.runUntil(
        [&] {
            const GameInitial* initial = engine.findFirst<GameInitial>();
            return initial && initial->state == GameInitial::STATE_LOGO;
        },
        600));
    const eng::Screenshot shot = pictures.take();
    ASSERT_EQ(shot.width, HeadlessPicture::kWidth);
    ASSERT_EQ(shot.height, HeadlessPicture::kHeight);
    // The splash's gradient runs warm from top to bottom: no corner is left black.
    for (const auto& [x, y] : {std::pair{0, 0}, {719, 0}, {0, 1279}, {719, 1279}}) {
        const uint8_t* px = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
        EXPECT_GT(px[0], 200) << x << ", " << y;
    }
}

} // namespace
} // namespace quiz::test
