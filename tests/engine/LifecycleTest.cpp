// Hooks and the frame's phase order.
#include "engine/core/Engine.h"
#include "engine/net/FakeTransport.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Shared by the components and tests below. The hooks append to it, and a test takes its contents
// to check one stretch of the run, so an entry left untaken turns up in the next comparison.
std::vector<std::string> g_trace;

// Writes "<tag>.<hook>" for every hook it receives.
class Tracer : public eng::Component {
    ENG_COMPONENT(Tracer, eng::Component)
public:
    // Read when a hook runs, so entries written before the tag is changed carry the default "t".
    std::string tag = "t";
    std::function<void(Tracer&)> onUpdate;
    std::function<void(Tracer&)> onStart;
    static void bindMethods(eng::ClassInfo& c) { c.bind("ping", &Tracer::ping); }
    void ping() { g_trace.push_back(tag + ".ping"); }

protected:
    void awake() override { g_trace.push_back(tag + ".awake"); }
    void onEnable() override { g_trace.push_back(tag + ".enable"); }
    void onDisable() override { g_trace.push_back(tag + ".disable"); }
    void start() override {
        g_trace.push_back(tag + ".start");
        if (onStart) onStart(*this);
    }
    void update() override {
        g_trace.push_back(tag + ".update");
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override { g_trace.push_back(tag + ".late"); }
    void onDestroy() override { g_trace.push_back(tag + ".destroy"); }
    void onApplicationFocus(bool f) override { g_trace.push_back(tag + (f ? ".focus" : ".blur")); }
};

// On an active object awake and enable run inside addComponent and are traced as "t."; on an
// inactive one they come later and carry the given tag.
Tracer* addTracer(eng::Object* o, std::string tag) {
    auto* t = o->addComponent<Tracer>();
    t->tag = std::move(tag);
    return t;
}

class LifecycleTest : public quiz::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared after the base set-up, so entries from an earlier test or from the set-up itself
        // don't reach this one.
        g_trace.clear();
    }
    std::vector<std::string> take() {
        auto t = g_trace;
        g_trace.clear();
        return t;
    }
};

using Trace = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    eng::Object* o = e().createObject("o");
    auto* t = o->addComponent<Tracer>();
    // The tag is set after awake ran, as in any component made in code.
    EXPECT_EQ(take(), (Trace{"t.awake", "t.enable"}));
    t->tag = "a";
    frame();
    EXPECT_EQ(take(), (Trace{"a.start", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, InactiveObjectGetsNoAwakeUntilFirstActivated) {
    eng::Object* parent = e().createObject("p");
    parent->setActive(false);
    eng::Object* child = e().createObject("c", parent);
    addTracer(child, "c");
    frames(3);
    EXPECT_TRUE(take().empty());
    parent->setActive(true);
    // The tag was set while the parent was inactive, so even awake is traced as "c." here.
    EXPECT_EQ(take(), (Trace{"c.awake", "c.enable"}));
    frame();
    EXPECT_EQ(take(), (Trace{"c.start", "c.update", "c.late"}));
    parent->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(take(), (Trace{"c.disable", "c.enable"})); // awake and start only once
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    eng::Object* o = e().createObject("o");
    auto* maker = addTracer(o, "m");
    bool made = false;
    maker->onUpdate = [&](Tracer& self) {
        // The maker updates every frame; without this guard the second frame would add another
        // tracer and spoil the trace.
        if (made) return;
        made = true;
        addTracer(&self.object(), "n");
    };
    frame(); // m starts and updates, makes n
    // (awake and enable run inside addComponent, before the tag is set)
    EXPECT_EQ(take(), (Trace{"t.awake", "t.enable", "m.start", "m.update", "t.awake", "t.enable", "m.late"}));
    frame();
    // Phases run across all components before the next one begins: both updates come before either
    // late update.
    EXPECT_EQ(take(), (Trace{"n.start", "m.update", "n.update", "m.late", "n.late"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndNoStart) {
    eng::Object* o = e().createObject("o");
    auto* t = addTracer(o, "t");
    t->setEnabled(false);
    // Drops the awake, enable and disable entries, so the empty trace below speaks for the two
    // frames alone.
    take();
    frames(2);
    EXPECT_TRUE(take().empty());
    // The start that was held back while disabled is still owed, and runs before the first update.
    t->setEnabled(true);
    frame();
    EXPECT_EQ(take(), (Trace{"t.enable", "t.start", "t.update", "t.late"}));
}

// Runs the whole frame once, with something in every phase, and checks the order as a whole.
class PhaseProbe : public eng::Component {
    ENG_COMPONENT(PhaseProbe, eng::Component)
public:
    static void bindMethods(eng::ClassInfo& c) {
        c.bind("fromOutside", &PhaseProbe::fromOutside);
        c.bind("delayed", &PhaseProbe::delayed);
    }
    void fromOutside(std::string s) { g_trace.push_back("outside:" + s); }
    void delayed() { g_trace.push_back("invoke"); }
    std::shared_ptr<eng::WebRequest> request;
    // Keeps update silent in the first step, which is there to get start out of the way. It is
    // then set for one frame, and update clears it again.
    bool armed = false;

protected:
    void start() override { g_trace.push_back("start"); }
    void fixedUpdate() override { g_trace.push_back("fixed"); }
    void update() override {
        // Everything below is requested in one update, so the order in the trace comes from the
        // engine's phases and not from the order of these calls. For instance, loadScene is called
        // before destroy, yet the destroy hook runs before the new scene's awake.
        if (!armed) return;
        // The suffixes record what had already arrived by this point: a touch and a finished
        // request show that input and web results are handled before update.
        g_trace.push_back(std::string("update:") + (engine().input().touchCount() ? "touch" : "none") +
                          (request && request->isDone() ? ":done" : ""));
        invoke("delayed", 0);
        startRoutine(routine());
        engine().loadScene("PhaseNext");
        engine().destroy(&object());
        armed = false;
    }
    void lateUpdate() override { g_trace.push_back("late"); }
    void onDestroy() override { g_trace.push_back("destroy"); }

private:
    // Waits for a frame its owner does not live to see. Were the routine to outlast the object,
    // its line would appear in the trace.
    eng::Routine routine() {
        co_await eng::nextFrame();
        g_trace.push_back("never: the owner is destroyed first");
    }
};

class NextSceneMarker : public eng::Component {
    ENG_COMPONENT(NextSceneMarker, eng::Component)
protected:
    void awake() override { g_trace.push_back("next-scene-awake"); }
};

// The marker's awake writes the trace entry that tells when the requested scene is built.
const eng::SceneRegistry::Scene phaseNext("PhaseNext", [](eng::Engine& en) {
    en.createObject("marker")->addComponent<NextSceneMarker>();
});

TEST_F(LifecycleTest, OneFrameRunsItsPhasesInOrder) {
    // The test needs the fixture's fake transport; with another one the cast gives null and the
    // test stops here.
    auto* web = dynamic_cast<eng::FakeTransport*>(&e().web());
    ASSERT_NE(web, nullptr);
    eng::Object* o = e().createObject("probe");
    auto* p = o->addComponent<PhaseProbe>();
    e().step(0); // starts the probe; no fixed step at zero time
    EXPECT_EQ(take(), (Trace{"start", "late"}));
    p->armed = true;
    p->request = web->get("http://127.0.0.1/x");
    // The message and the touch wait for the next step, so nothing is traced until step runs.
    e().postToNamed("probe", "fromOutside", std::string("hi"));
    e().input().touchDown(0, {10, 10});
    e().step(0.02f); // exactly one fixed step
    EXPECT_EQ(take(), (Trace{"outside:hi", "fixed", "update:touch:done", "invoke", "late", "destroy",
                             "next-scene-awake"}));
    EXPECT_EQ(e().sceneName(), "PhaseNext");
    EXPECT_EQ(e().find("probe"), nullptr);
}

TEST_F(LifecycleTest, FocusReachesActiveComponents) {
    addTracer(e().createObject("o"), "t");
    frame();
    take();
    // Both changes are queued and delivered in order within one frame, ahead of update; the later
    // one does not cancel the earlier.
    e().postFocus(false);
    e().postFocus(true);
    frame();
    EXPECT_EQ(take(), (Trace{"t.blur", "t.focus", "t.update", "t.late"}));
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyAtFrameEnd) {
    eng::Object* o = e().createObject("o");
    addTracer(o, "t");
    frame();
    take();
    auto* t2 = o->getComponent<Tracer>();
    // Destroying takes effect at the end of the frame, so the object still gets its late update
    // after asking to go.
    t2->onUpdate = [](Tracer& self) { self.engine().destroy(&self.object()); };
    frame();
    EXPECT_EQ(take(), (Trace{"t.update", "t.late", "t.disable", "t.destroy"}));
}

// Adds a tracer when told to from outside, that is in the frame's second phase.
class Spawner : public eng::Component {
    ENG_COMPONENT(Spawner, eng::Component)
public:
    static void bindMethods(eng::ClassInfo& c) { c.bind("spawn", &Spawner::spawn); }
    void spawn(std::string tag) { addTracer(&object(), std::move(tag)); }
};

TEST_F(LifecycleTest, ComponentCreatedBeforeTheStartPhaseStillStartsNextFrame) {
    e().createObject("spawner")->addComponent<Spawner>();
    // Starts the spawner itself and lets a whole frame pass, so the next frame contains nothing
    // new but the posted message.
    frame();
    e().postToNamed("spawner", "spawn", std::string("n"));
    frame(); // the message adds it before the start phase (the tag is set after awake)
    // Awake and enable ran, but no start, although the start phase was still to come in that
    // frame. A new component waits for the next frame wherever in the frame it is made.
    EXPECT_EQ(take(), (Trace{"t.awake", "t.enable"}));
    frame();
    EXPECT_EQ(take(), (Trace{"n.start", "n.update", "n.late"}));
}

// Leaves something behind under its own object while that object goes.
class Mourner : public eng::Component {
    ENG_COMPONENT(Mourner, eng::Component)
public:
    eng::Ref<eng::Object> adopt; // a live object it tries to take along

protected:
    // Tries three ways of attaching something to an object already being destroyed: a new child
    // with a component, a new component on the object itself, and a live object moved under it.
    // The first two go with the object; the move is refused.
    void onDestroy() override {
        eng::Object* late = engine().createObject("late", &object());
        addTracer(late, "late");
        addTracer(&object(), "own");
        if (adopt) adopt->setParent(&object());
    }
};

TEST_F(LifecycleTest, WhatADestroyHookAddsToItsDyingObjectGoesWithIt) {
    eng::Object* o = e().createObject("o");
    eng::Object* bystander = e().createObject("bystander");
    o->addComponent<Mourner>()->adopt = bystander;
    frame();
    e().destroy(o);
    frame();
    EXPECT_EQ(e().find("late"), nullptr);
    EXPECT_EQ(bystander->parent(), nullptr); // a live object is not put under a dying one
    EXPECT_TRUE(e().findAll<Tracer>().empty());
    // Two more frames run so that a leftover entry for a freed component in the engine's lists
    // would be used, and so show up.
    frames(2); // nothing left points at the freed object
    take();
}

TEST_F(LifecycleTest, ChildDestroyedBeforeItsParentInOneFrameGetsEachHookOnce) {
    eng::Object* parent = e().createObject("p");
    eng::Object* child = e().createObject("c", parent);
    addTracer(parent, "p");
    addTracer(child, "c");
    frame();
    take();
    // Both requests wait for the end of the step, so parent and child still get update and late
    // update. Destroying the parent also covers its children, yet the child, already gone by then,
    // must not get its hooks a second time.
    e().destroy(child);
    e().destroy(parent);
    e().step(0);
    EXPECT_EQ(take(), (Trace{"p.update", "c.update", "p.late", "c.late", "c.disable", "c.destroy",
                             "p.disable", "p.destroy"}));
    EXPECT_EQ(e().find("c"), nullptr);
    EXPECT_EQ(e().find("p"), nullptr);
}

} // namespace
