// Every registered scene and object template is built and checked for required fields left unset;
// a scene or template that lands joins this check by registering.
#include "engine/scene/RequiredFields.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class SceneContractTest : public EngineFixture {};

TEST_F(SceneContractTest, EverySceneIsWiredCompletely) {
    const auto names = eng::SceneRegistry::sceneNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        eng::Engine engine(headlessConfig());
        engine.loadScene(name);
        engine.step(0);
        EXPECT_EQ(engine.sceneName(), name);
        EXPECT_EQ(eng::RequiredFields::missing(engine), std::vector<std::string>{});
    }
}

TEST_F(SceneContractTest, EveryTemplateIsWiredCompletely) {
    for (const std::string& path : eng::SceneRegistry::templatePaths()) {
        SCOPED_TRACE(path);
        eng::Engine engine(headlessConfig());
        EXPECT_NE(engine.instantiate(path), nullptr);
        engine.step(0);
        EXPECT_EQ(eng::RequiredFields::missing(engine), std::vector<std::string>{});
    }
}

} // namespace
} // namespace quiz::test
