// The hub's scene opens by name wired completely for the parts built so far: its flat root is the
// scene's first, the header's two mesh renderers draw a quad with a material, and the sub-menu slots
// wait inactive under the hub.
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RequiredFields.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "gameplay/GuidesInfo.h"
#include "gameplay/PopupModeInfo.h"
#include "menus/GameMenu.h"
#include "menus/MenuWorld.h"
#include "scenes/GameMenuScene.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class GameMenuSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        e().loadScene(GameMenuScene::kSceneName);
        frame();
        hub = e().findFirst<GameMenu>();
        ASSERT_NE(hub, nullptr);
    }
    GameMenu* hub = nullptr;
};

TEST_F(GameMenuSceneTest, OpensWiredCompletelyUnderTheFirstRoot) {
    EXPECT_EQ(eng::RequiredFields::missing(e()), std::vector<std::string>{});
    ASSERT_NE(ui::UIRoot::first(), nullptr);
    EXPECT_TRUE(hub->object().isChildOf(&ui::UIRoot::first()->object()));
    for (const char* slot : {"MenuStage", "MenuResult", "MenuCommunity", "MenuMission", "MenuShop",
                             "MenuEntertainment"}) {
        SCOPED_TRACE(slot);
        const eng::Object* o = hub->object().find(slot);
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->activeSelf());
    }
}

TEST_F(GameMenuSceneTest, TheHeaderRenderersDrawAQuadWithAMaterial) {
    for (const eng::MeshRenderer* r : {hub->headIconRenderer.get(), hub->heartLineRenderer.get()}) {
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->hasMaterial());
        ASSERT_NE(r->object().getComponent<eng::MeshFilter>(), nullptr);
        EXPECT_EQ(r->mesh()->triangles().size(), 6u);
    }
    const eng::Renderer::Material& line = hub->heartLineRenderer->material();
    EXPECT_NE(line.mainTexture.get(), nullptr);
    EXPECT_LT(line.mainTextureScale.y, 1);
}

// The world has a root of its own behind the flat one, seen through a perspective camera that holds
// the whole world between its planes at rest; the mode popup and the heroine's guides are the flat root's.
TEST_F(GameMenuSceneTest, TheWorldDrawsInPerspectiveBehindTheFlatRoot) {
    const MenuWorld* world = hub->menuWorld.get();
    ASSERT_NE(world, nullptr);
    const ui::UIRoot* flat = ui::UIRoot::first();
    ASSERT_FALSE(world->object().isChildOf(&flat->object()));
    const ui::UICamera* ui = ui::UICamera::forObject(*world->btnStageObj);
    ASSERT_NE(ui, nullptr);
    const eng::Camera* cam = ui->camera();
    ASSERT_EQ(&cam->object(), world->perspectiveCameraObj.get());
    EXPECT_FALSE(cam->orthographic);
    const eng::Camera* flatCam = ui::UICamera::forObject(flat->object())->camera();
    EXPECT_LT(cam->depth, flatCam->depth);
    for (const ui::Widget* w : world->worldObj->getComponentsInChildren<ui::Widget>(false))
        for (const eng::Vec3 corner : w->worldCorners()) {
            const float depth = cam->worldToScreenPoint(corner).z;
            EXPECT_GT(depth, cam->nearClipPlane) << w->object().name();
            EXPECT_LT(depth, cam->farClipPlane) << w->object().name();
        }
    ASSERT_NE(hub->popupModeInfo.get(), nullptr);
    EXPECT_TRUE(hub->popupModeInfo->object().isChildOf(&flat->object()));
    const GuidesInfo* guides = e().findFirst<GuidesInfo>();
    ASSERT_NE(guides, nullptr);
    for (const GuidesInfo::GuidesType type : {GuidesInfo::SylaMain, GuidesInfo::SylaPlay})
        EXPECT_TRUE(std::ranges::any_of(guides->guides, [&](const auto& g) { return g.type == type && g.rootWidget; }))
            << GuidesInfo::TypeName(type);
}

// Opened without a login (as here), the hub asks the loader for its own scene, which logs in first,
// and does not start.
TEST_F(GameMenuSceneTest, NotLoggedInTheHubHandsItsSceneToTheLoader) {
    frame(); // the hub's first frame
    EXPECT_EQ(GameLoading::Instance().nextScene, CONST::SCENE_MENU);
    EXPECT_NE(GameLoading::Instance().loadState, GameLoading::STATE_NONE);
    EXPECT_EQ(GLevel::Driver()->Current(), nullptr);
}

TEST_F(GameMenuSceneTest, TheHubIsReachableOnlyWhileItsSceneIsLoaded) {
    EXPECT_EQ(GameMenu::Instance(), hub);
    EXPECT_EQ(GameMenuHub::Instance(), hub);
    e().loadScene(CONST::SCENE_HOME);
    frames(2);
    EXPECT_EQ(GameMenu::Instance(), nullptr);
    EXPECT_EQ(GameMenuHub::Instance(), nullptr);
}

} // namespace
} // namespace quiz::test
