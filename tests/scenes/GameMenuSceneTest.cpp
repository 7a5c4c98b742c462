// The hub's scene opens by name wired completely for the parts built so far: its flat root is the
// scene's first, the header's two mesh renderers draw a quad with a material, and the sub-menu slots
// wait inactive under the hub.
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/RequiredFields.h"
#include "engine/ui/UIRoot.h"
#include "menus/GameMenu.h"
#include "scenes/GameMenuScene.h"
#include "tests/support/EngineFixture.h"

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
