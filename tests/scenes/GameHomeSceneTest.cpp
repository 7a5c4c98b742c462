// The "GameHome" scene: opened by name and wired completely.
#include "scenes/GameHomeScene.h"

#include "engine/scene/RequiredFields.h"
#include "engine/scene/SceneRegistry.h"
#include "menus/GameHome.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Loads the scene by its registered name, runs one frame and then checks the component found in
// it, stopping early where a later line would dereference or read what is absent.
class GameHomeSceneTest : public EngineFixture {};

TEST_F(GameHomeSceneTest, OpensByNameWithEveryRequiredFieldSet) {
    ASSERT_NE(eng::SceneRegistry::scene(GameHomeScene::kSceneName), nullptr);
    e().loadScene(GameHomeScene::kSceneName);
    frame();
    ASSERT_EQ(e().sceneName(), "GameHome");
    EXPECT_EQ(eng::RequiredFields::missing(e()), std::vector<std::string>{});
    GameHome* home = e().findFirst<GameHome>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->charaObjs.size(), 5u);
    EXPECT_EQ(home->numberObjs.size(), 5u);
    // Calling back() on an empty vector is undefined, so an empty list has to end the test here.
    ASSERT_FALSE(home->fadeSettings.empty());
    EXPECT_FALSE(home->fadeSettings.back().targets.empty()) << "the intro goes on from the last group";
}

} // namespace
} // namespace quiz::test
