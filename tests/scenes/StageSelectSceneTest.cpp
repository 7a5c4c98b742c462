// The hub's scene with stage select built into its stage slot: the slot holds the menu, and the three
// stage-select guides join the scene's guide overlays.
#include "engine/ui/Widget.h"
#include "gameplay/GuidesInfo.h"
#include "menus/GameMenu.h"
#include "menus/MenuStage.h"
#include "scenes/GameMenuScene.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class StageSelectSceneTest : public EngineFixture {};

TEST_F(StageSelectSceneTest, TheStageSlotHoldsStageSelectAndItsGuidesJoinTheScenes) {
    e().loadScene(GameMenuScene::kSceneName);
    frame();
    const GameMenu* hub = e().findFirst<GameMenu>();
    ASSERT_NE(hub, nullptr);
    const auto* stage = dynamic_cast<const MenuStage*>(hub->menuStage.get());
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->object().name(), "MenuStage");
    EXPECT_FALSE(stage->object().activeSelf());
    ASSERT_NE(GuidesInfo::instance.get(), nullptr);
    const auto& guides = GuidesInfo::instance->guides;
    for (GuidesInfo::GuidesType type :
         {GuidesInfo::StageParent, GuidesInfo::StageChild, GuidesInfo::StageItem}) {
        SCOPED_TRACE(GuidesInfo::TypeName(type));
        EXPECT_TRUE(std::any_of(guides.begin(), guides.end(), [type](const GuidesInfo::Guides& g) {
            return g.type == type && g.rootWidget;
        }));
    }
}

} // namespace
} // namespace quiz::test
