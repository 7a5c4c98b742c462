// The scenes and the template of the start-up: each opens by name with every required field set and a
// UI camera to see it; the splash and its touch area cover the screen; the loading view covers it too,
// over the scene's widgets and under the popup.
#include "core/CONST.h"
#include "core/GameInitial.h"
#include "core/MenuPopup.h"
#include "core/StructLoading.h"
#include "engine/render/Texture.h"
#include "engine/scene/RequiredFields.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UICamera.h"
#include "tests/support/EngineFixture.h"
#include "toolkit/GTouch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace quiz::test {
namespace {

// Opens the start-up scenes by name and inspects what they hold after two frames. Coverage is
// measured against a 720 by 1280 screen, for the splash by its widget size and touch area and for
// the loading view by its mask. The loading view is a template, so it is instantiated under the
// first UI root of a scene that is already open, and its place among the other widgets is read
// from that root's draw list.
class StartUpScenesTest : public EngineFixture {
protected:
    void open(const char* scene) {
        e().loadScene(scene);
        frames(2);
        ASSERT_EQ(e().sceneName(), scene);
    }
};

TEST_F(StartUpScenesTest, EachOpensByNameWiredCompletelyWithAUiCamera) {
    for (const char* scene : {CONST::SCENE_INITIAL, CONST::SCENE_LOADING, CONST::SCENE_HOME}) {
        SCOPED_TRACE(scene);
        open(scene);
        EXPECT_EQ(eng::RequiredFields::missing(e()), std::vector<std::string>{});
        ASSERT_NE(ui::UICamera::first(), nullptr);
        EXPECT_NE(ui::UIRoot::first(), nullptr);
    }
    // The loop leaves its last scene, SCENE_HOME, open, and the root of that scene becomes the
    // template's parent.
    eng::Object* view = e().instantiate(CONST::PREFAB_STRUCT_LODING, &ui::UIRoot::first()->object());
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->getComponent<StructLoading>(), nullptr);
    EXPECT_EQ(eng::RequiredFields::missing(*view->getComponent<StructLoading>()), std::vector<std::string>{});
}

TEST_F(StartUpScenesTest, TheSplashPictureAndItsTouchAreaCoverTheScreen) {
    open(CONST::SCENE_INITIAL);
    const GameInitial& initial = *e().findFirst<GameInitial>();
    const ui::TextureWidget& splash = *initial.splashTexture;
    EXPECT_GE(splash.width(), 720);
    EXPECT_GE(splash.height(), 1280);
    ASSERT_NE(splash.mainTexture(), nullptr);
    std::set<uint32_t> colours;
    for (const eng::Color c : splash.mainTexture()->getPixels())
        colours.insert(uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255));
    EXPECT_GT(colours.size(), 20u) << "the splash picture is blank";

    const GTouch& touch = *initial.splashTouch;
    const eng::Vec2 size = touch.getTouchSizeInScreen();
    const eng::Vec2 centre = touch.getPositionInScreen();
    // The edges lie half a size from the centre: a centre of (360, 640) with a size of 720 by 1280
    // reaches exactly 0 to 720 and 0 to 1280, which still passes.
    EXPECT_LE(centre.x - size.x / 2, 0);
    EXPECT_GE(centre.x + size.x / 2, 720);
    EXPECT_LE(centre.y - size.y / 2, 0);
    EXPECT_GE(centre.y + size.y / 2, 1280);
}

TEST_F(StartUpScenesTest, TheLoadingViewCoversTheScreenAboveTheSceneAndBelowThePopup) {
    open(CONST::SCENE_HOME);
    eng::Object& root = ui::UIRoot::first()->object();
    // The view made before the popup, and a scene widget after both: the depth decides, not the order.
    eng::Object* view = e().instantiate(CONST::PREFAB_STRUCT_LODING, &root);
    MenuPopup* popup = MenuPopup::Menu();
    ASSERT_NE(popup, nullptr);
    popup->open("message", {"OK"}, nullptr, "");
    ui::Sprite* sceneWidget = ui::Builder::sprite(&root, "SceneWidget", "any", {0, 0}, {100, 100}, 50);
    frame();

    const StructLoading& loading = *view->getComponent<StructLoading>();
    EXPECT_GE(loading.maskSprite->width(), 720);
    EXPECT_GE(loading.maskSprite->height(), 1280);
    EXPECT_FLOAT_EQ(loading.maskSprite->color().a, 1);
    EXPECT_TRUE(loading.imageObj->activeSelf());
    EXPECT_FLOAT_EQ(loading.imageObj->transform().localScale().x, 1);

    const std::vector<ui::Widget*> drawn = ui::UIRoot::first()->drawList();
    const auto at = [&](const ui::Widget* w) {
        // A widget that is not drawn gets the index drawn.size(), which would pass as lying above
        // the rest. The three assertions on the size rule that out before the order is compared.
        return std::find(drawn.begin(), drawn.end(), w) - drawn.begin();
    };
    const auto* window = popup->messageWindowObj->getComponent<ui::Widget>();
    ASSERT_LT(at(sceneWidget), static_cast<long>(drawn.size()));
    ASSERT_LT(at(loading.maskSprite.get()), static_cast<long>(drawn.size()));
    ASSERT_LT(at(window), static_cast<long>(drawn.size()));
    EXPECT_LT(at(sceneWidget), at(loading.maskSprite.get()));
    EXPECT_LT(at(loading.loadTextLabel.get()), at(window));
}

} // namespace
} // namespace quiz::test
