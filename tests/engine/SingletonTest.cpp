// The made-on-first-use singleton: one instance per engine, kept or per scene, remade when gone.
#include "engine/core/Singleton.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class Counted : public eng::Component {
    ENG_COMPONENT(Counted, eng::Component)
public:
    bool awoken = false;
    int madeCalls = 0;
    // Notes the order: the singleton's callback must find awake() already done.
    bool wasAwakeWhenMade = false;

protected:
    void awake() override { awoken = true; }
};

// Passed to both singletons below. It counts its calls per instance, so a remade instance starts
// again from 0.
void made(Counted& c) {
    c.wasAwakeWhenMade = c.awoken;
    ++c.madeCalls;
}

// Globals that outlive each test and its engine, so they must never hand out an instance from an
// engine that is gone.
eng::Singleton<Counted> kept{"KeptOne", eng::Singleton<Counted>::Kept, made};
eng::Singleton<Counted> perScene{"SceneOne", eng::Singleton<Counted>::PerScene, made};

// Registered by its constructor before the tests run, so loadScene can find it by name. It builds
// nothing, so whatever exists after the load was kept.
const eng::SceneRegistry::Scene emptyScene("SingletonEmpty", [](eng::Engine&) {});

class SingletonTest : public quiz::test::EngineFixture {};

TEST_F(SingletonTest, FirstUseMakesOneNamedObjectAndLaterUsesReturnIt) {
    EXPECT_EQ(kept.ifAny(), nullptr); // asking never makes one
    Counted& first = kept.get();
    EXPECT_EQ(&kept.get(), &first);
    EXPECT_EQ(kept.ifAny(), &first);
    EXPECT_EQ(first.object().name(), "KeptOne");
    EXPECT_EQ(first.object().parent(), nullptr);
    EXPECT_EQ(first.madeCalls, 1);
    EXPECT_TRUE(first.wasAwakeWhenMade);
}

TEST_F(SingletonTest, KeptSurvivesSceneLoadsAndPerSceneIsRemadeInTheNext) {
    Counted* k = &kept.get();
    // A Ref notices that its target is gone. Comparing raw addresses would prove little, as a new
    // object may be given the freed one.
    const eng::Ref<Counted> old(&perScene.get());
    e().loadScene("SingletonEmpty");
    // The load is checked after a frame has run, not straight after the request.
    frame();
    EXPECT_EQ(kept.ifAny(), k);
    EXPECT_EQ(perScene.ifAny(), nullptr);
    EXPECT_FALSE(old);
    Counted& again = perScene.get();
    EXPECT_FALSE(eng::Ref<Counted>(&again).sameAs(old));
    EXPECT_EQ(again.madeCalls, 1);
}

TEST_F(SingletonTest, DestroyedInstanceCountsAsNoneAtOnceAndIsRemade) {
    Counted* k = &kept.get();
    e().destroy(&k->object());
    frame();
    EXPECT_EQ(kept.ifAny(), nullptr);
    EXPECT_EQ(e().find("KeptOne"), nullptr);
    EXPECT_NE(&kept.get(), nullptr);
    // Finding the object by name shows that a new one stands in the scene.
    EXPECT_NE(e().find("KeptOne"), nullptr);
}

TEST_F(SingletonTest, EveryNewEngineStartsWithoutOne) {
    kept.get();
    {
        // A new engine becomes the current one, so the singleton must look there and not return
        // the first engine's instance.
        eng::Engine fresh(quiz::test::headlessConfig());
        EXPECT_EQ(kept.ifAny(), nullptr);
        Counted& inFresh = kept.get();
        EXPECT_EQ(&inFresh.engine(), &fresh);
    }
    // Back under the first engine: the reset forgot its instance too, so it is made again there.
    EXPECT_EQ(kept.ifAny(), nullptr);
    EXPECT_EQ(&kept.get().engine(), &e());
}

} // namespace
