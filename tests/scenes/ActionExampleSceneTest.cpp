// The "ActionExample" scene: opened by name, wired completely, and its demonstration runs.
#include "scenes/ActionExampleScene.h"

#include "actions/CocosActionExampleScript.h"
#include "engine/scene/RequiredFields.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class ActionExampleSceneTest : public EngineFixture {};

TEST_F(ActionExampleSceneTest, OpensByNameWithEveryRequiredFieldSetAndRunsItsStages) {
    // Asked before loading, so that an unregistered name fails here and not as a puzzling empty
    // scene.
    ASSERT_NE(eng::SceneRegistry::scene(ActionExampleScene::kSceneName), nullptr);
    e().loadScene(ActionExampleScene::kSceneName);
    frame();
    ASSERT_EQ(e().sceneName(), "ActionExample");
    EXPECT_EQ(eng::RequiredFields::missing(e()), std::vector<std::string>{});
    auto* script = e().findFirst<CocosActionExampleScript>();
    ASSERT_NE(script, nullptr);
    // Each target is compared with the object of that name, because a swapped pair would still
    // pass the check for missing fields.
    EXPECT_EQ(script->actionTarget1.get(), e().find("ActionTarget1"));
    EXPECT_EQ(script->actionTarget2.get(), e().find("ActionTarget2"));

    // Allows up to 60 * 20 = 1200 frames and stops at the first one with the message. The two
    // checks after it look for lines that must have been logged by then.
    EXPECT_TRUE(e().runUntil([&] { return e().log().contains("this is callback 2"); }, 60 * 20));
    EXPECT_TRUE(e().log().contains("this is callback 1"));
    EXPECT_TRUE(e().log().contains("updateTweenAction value = 1"));
}

} // namespace
} // namespace quiz::test
