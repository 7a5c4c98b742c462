// Scene objects, weak references, destroy, scene loads and finding.
#include "engine/core/Engine.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Creates objects and components, ends them through destroy, a scene load or the end of their
// engine, and checks which references and lookups still resolve. Marker and SubMarker are the
// components being looked up. The two scenes are static objects that register under a name before
// the tests run, so loadScene can find them. Destroying and loading are only requests until
// frame() runs, which is why several tests check on both sides of it.
class Marker : public eng::Component {
    ENG_COMPONENT(Marker, eng::Component)
public:
    int value = 0;
};
class SubMarker : public Marker {
    ENG_COMPONENT(SubMarker, Marker)
};

const eng::SceneRegistry::Scene sceneA("ObjA", [](eng::Engine& e) {
    eng::Object* root = e.createObject("A-root");
    e.createObject("A-child", root)->addComponent<Marker>();
});
const eng::SceneRegistry::Scene sceneB("ObjB", [](eng::Engine& e) { e.createObject("B-root"); });

class ObjectTest : public quiz::test::EngineFixture {};

TEST_F(ObjectTest, ReferencesGoMissingAfterTheFramesDestroyPhase) {
    eng::Object* o = e().createObject("o");
    eng::Ref<eng::Object> ref(o);
    eng::Ref<Marker> comp(o->addComponent<Marker>());
    e().destroy(o);
    EXPECT_TRUE(ref); // deferred: still there during the frame
    frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_EQ(e().find("o"), nullptr);
    // A new object reusing the slot is not the old one.
    eng::Object* n = e().createObject("n");
    EXPECT_FALSE(ref);
    EXPECT_NE(ref.get(), n);
}

TEST_F(ObjectTest, DestroyingAComponentLeavesTheObject) {
    eng::Object* o = e().createObject("o");
    eng::Ref<Marker> m(o->addComponent<Marker>());
    e().destroy(m.get());
    frame();
    EXPECT_FALSE(m);
    EXPECT_EQ(o->getComponent<Marker>(), nullptr);
    EXPECT_EQ(e().find("o"), o);
}

TEST_F(ObjectTest, SceneLoadDestroysAllButKeptObjects) {
    e().loadScene("ObjA");
    frame();
    EXPECT_EQ(e().sceneName(), "ObjA");
    eng::Ref<eng::Object> child(e().find("A-child"));
    ASSERT_TRUE(child);
    eng::Object* kept = e().createObject("kept");
    eng::Object* keptChild = e().createObject("keptChild", kept);
    e().dontDestroyOnLoad(keptChild); // marks its root
    e().loadScene("ObjB");
    EXPECT_TRUE(child); // the load waits for the end of the frame
    frame();
    EXPECT_FALSE(child);
    EXPECT_EQ(e().find("kept"), kept);
    EXPECT_EQ(e().find("keptChild"), keptChild);
    EXPECT_NE(e().find("B-root"), nullptr);
    EXPECT_EQ(e().sceneName(), "ObjB");
}

TEST_F(ObjectTest, UnknownSceneIsLoggedAndNothingIsLost) {
    eng::Object* o = e().createObject("stay");
    e().loadScene("NoSuchScene");
    frame();
    EXPECT_EQ(e().find("stay"), o);
    EXPECT_TRUE(e().log().contains("NoSuchScene"));
}

TEST_F(ObjectTest, ReferencesReadMissingUnderAnotherEngine) {
    eng::Ref<eng::Object> ref(e().createObject("first"));
    auto prefs = e().prefsShared();
    // The first engine ends while ref still holds its object; only then is the second one made,
    // with the preferences kept alive by the local.
    engine.reset();
    eng::EngineConfig c = quiz::test::headlessConfig();
    c.prefs = prefs;
    eng::Engine second(c);
    second.createObject("first"); // same slot index and generation in a fresh engine
    EXPECT_FALSE(ref);
}

TEST_F(ObjectTest, EnginesEndedOutOfOrderLeaveTheLiveOneCurrent) {
    // The fixture's engine is already live, so three overlap. Ending a, which is not the newest,
    // must leave b current, and ending b must bring back the fixture's engine.
    auto a = std::make_unique<eng::Engine>(quiz::test::headlessConfig());
    auto b = std::make_unique<eng::Engine>(quiz::test::headlessConfig());
    a->step(0.01f); // current only while it steps
    a.reset();
    EXPECT_EQ(eng::Engine::currentOrNull(), b.get());
    eng::Log::write("after a");
    EXPECT_TRUE(b->log().contains("after a"));
    b.reset();
    EXPECT_EQ(eng::Engine::currentOrNull(), &e());
}

int g_singleton = 0;
const eng::ResetRegistry::Hook resetSingleton([] { g_singleton = 0; });

TEST_F(ObjectTest, NewEngineRunsTheResetHooks) {
    // Any value but 0 would do; it shows that the constructor below ran the hook.
    g_singleton = 42;
    eng::Engine fresh(quiz::test::headlessConfig());
    EXPECT_EQ(g_singleton, 0);
}

TEST_F(ObjectTest, FindByNameAndPathAndComponentsByType) {
    eng::Object* root = e().createObject("root");
    eng::Object* a = e().createObject("a", root);
    eng::Object* b = e().createObject("b", a);
    b->setActive(false);
    EXPECT_EQ(root->find("a/b"), b);
    EXPECT_EQ(root->find("a/c"), nullptr);
    EXPECT_EQ(root->find(""), nullptr);
    EXPECT_EQ(e().find("b"), b); // inactive ones too
    a->addComponent<Marker>();
    b->addComponent<SubMarker>();
    EXPECT_NE(b->getComponent<Marker>(), nullptr); // by dynamic type
    EXPECT_EQ(root->getComponentsInChildren<Marker>().size(), 2u);
    // Passing false leaves out inactive objects. b is switched off, so only the Marker on a
    // remains of the two counted above.
    EXPECT_EQ(root->getComponentsInChildren<Marker>(false).size(), 1u);
    // The search starts at the object itself, so b's own SubMarker is found before the Marker on
    // its parent.
    EXPECT_EQ(b->getComponentInParent<Marker>(), b->getComponent<Marker>());
    EXPECT_EQ(root->child(0), a);
    EXPECT_EQ(root->child(5), nullptr);
}

TEST_F(ObjectTest, ActiveInHierarchyFollowsAncestors) {
    eng::Object* p = e().createObject("p");
    eng::Object* c = e().createObject("c", p);
    p->setActive(false);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    // c never lost its own active flag, so leaving the inactive parent is enough to make it active
    // again.
    c->setParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
    // No cycles.
    c->setParent(p);
    // c is already under p, so this call must be refused, leaving p without a parent.
    p->setParent(c);
    EXPECT_EQ(p->parent(), nullptr);
}

} // namespace
