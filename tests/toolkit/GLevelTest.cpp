// The screen stack: hook order of Next, Replace and Back, the driver's walk, the animated
// hand-over and its refusal, and a fresh driver per scene.
#include "toolkit/GLevel.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

// A scene whose builder adds nothing. As a namespace-scope object it is constructed before the
// tests run, so SceneLoadGivesAFreshDriver can load it by name.
const eng::SceneRegistry::Scene kEmptyScene("LevelTestScene", [](eng::Engine&) {});

// Writes "<name>.<hook>" (with the names of the levels a hook is given) for every hook it gets.
class TraceLevel : public GLevel {
    ENG_COMPONENT(TraceLevel, GLevel)
public:
    std::string name;
    // Not owned: it points at the fixture's trace. add() uses it without a check, so it must be
    // set before the level is stacked, since init and added run inside Next or Replace.
    Trace* trace = nullptr;
    bool animates = false; // answers onLevelAnimateIn/Out, but leaves the end to the test
    // Runs after "start" has been written, so the hooks of a change made here follow A.start in
    // the trace.
    std::function<void(TraceLevel&)> onStart;

protected:
    void onLevelInitialize() override { add("init"); }
    void onLevelAdded() override { add("added"); }
    void onLevelStart() override {
        add("start");
        if (onStart) onStart(*this);
    }
    void onLevelUpdate() override { add("update"); }
    void onLevelEnd() override { add("end"); }
    void onLevelRemoved() override { add("removed"); }
    void onLevelBack(GLevel* from) override { add("back(" + nameOf(from) + ")"); }
    // Both animation hooks only record. Neither calls LevelAnimateEnd, so an animated change stays
    // open until the test ends it by hand.
    void onLevelAnimateIn(GLevel* from) override { add("animIn(" + nameOf(from) + ")"); }
    void onLevelAnimateOut(GLevel* to) override { add("animOut(" + nameOf(to) + ")"); }
    void onChildLevelChanged(GLevel* from, GLevel* to) override {
        add("changed(" + nameOf(from) + "," + nameOf(to) + ")");
    }

private:
    // The cast gives null both for a null level and for a level that is not traced, such as a
    // driver. The second test keeps the two apart as "null" and "?".
    static std::string nameOf(GLevel* level) {
        auto* t = dynamic_cast<TraceLevel*>(level);
        return t ? t->name : (level ? "?" : "null");
    }
    void add(const std::string& hook) { trace->push_back(name + "." + hook); }
};

class GLevelTest : public quiz::test::EngineFixture {
protected:
    // Each call makes a new object, even for a name used before, so a level never brings hooks or
    // a position on a stack from an earlier use. Name and trace are set after addComponent, which
    // is early enough because no hook runs before the level is stacked.
    TraceLevel* level(const std::string& name) {
        auto* l = e().createObject(name)->addComponent<TraceLevel>();
        l->name = name;
        l->trace = &trace;
        return l;
    }
    // A traced parent standing on the driver, so that its onChildLevelChanged shows in the trace.
    TraceLevel* rootOnDriver() {
        // The one frame uses up the root's start and the clear drops its init, added and start. A
        // test that goes on from here therefore sees P.update first in each later frame.
        TraceLevel* root = level("P");
        GLevel::Driver()->Next(root, false);
        frame();
        trace.clear();
        return root;
    }
    // Empties the trace as it returns it, so every expectation covers only the hooks since the
    // previous take().
    Trace take() {
        Trace t;
        t.swap(trace);
        return t;
    }

    Trace trace;
};

// init and added run inside Next itself, start waits for the next pass of the driver, and update
// begins one pass after that. The driver is no TraceLevel, so its own change hook leaves no entry.
TEST_F(GLevelTest, NextOnTheDriverStartsOnTheFirstPassAndUpdatesAfter) {
    TraceLevel* a = level("A");
    GLevel::Driver()->Next(a, false);
    EXPECT_EQ(take(), (Trace{"A.init", "A.added"}));
    frame();
    EXPECT_EQ(take(), (Trace{"A.start"}));
    frame();
    EXPECT_EQ(take(), (Trace{"A.update"}));
    EXPECT_EQ(GLevel::Driver()->Current(), a);
    EXPECT_EQ(a->Parent(), GLevel::Driver());
}

// Being covered gives end but not removed, because the level stays in the stack. Uncovering gives
// back(B) and later a second start, without another init or added.
TEST_F(GLevelTest, CoveredLevelEndsAndIsStartedAgainWhenUncovered) {
    TraceLevel* p = rootOnDriver();
    TraceLevel* a = level("A");
    TraceLevel* b = level("B");
    p->Next(a, false);
    frame();
    take();

    p->Next(b, false);
    EXPECT_EQ(take(), (Trace{"A.end", "B.init", "B.added", "P.changed(A,B)"}));
    frame();
    EXPECT_EQ(take(), (Trace{"P.update", "B.start"}));

    p->Back(false);
    EXPECT_EQ(take(), (Trace{"B.end", "B.removed", "A.back(B)", "P.changed(B,A)"}));
    frame();
    EXPECT_EQ(take(), (Trace{"P.update", "A.start"}));
    EXPECT_EQ(b->Parent(), p) << "a popped level keeps its parent";
}

// P never stands on the driver and no frame runs, so everything seen here happens inside the call
// itself. That is why no start appears, and it shows that end is sent even to a level that was
// never started.
TEST_F(GLevelTest, HookOrderOfEachChange) {
    struct Case {
        const char* name;
        std::function<void(GLevel&, TraceLevel&, TraceLevel&)> before; // set-up, trace dropped
        std::function<void(GLevel&, TraceLevel&, TraceLevel&)> change;
        Trace expected;
    };
    const Case cases[] = {
        {"replace on an empty stack is a push with the removal flag",
         [](GLevel&, TraceLevel&, TraceLevel&) {},
         [](GLevel& p, TraceLevel& a, TraceLevel&) { p.Replace(&a, false); },
         {"A.init", "A.added", "P.changed(null,A)"}},
        {"replace removes the old top before the new one is added",
         [](GLevel& p, TraceLevel& a, TraceLevel&) { p.Next(&a, false); },
         [](GLevel& p, TraceLevel&, TraceLevel& b) { p.Replace(&b, false); },
         {"A.end", "A.removed", "B.init", "B.added", "P.changed(A,B)"}},
        {"a level pushed again is initialised only the first time",
         [](GLevel& p, TraceLevel& a, TraceLevel& b) {
             // Leaves A initialised but off the stack, so the change under test can show A.added
             // without a second A.init.
             p.Next(&a, false);
             p.Replace(&b, false);
         },
         [](GLevel& p, TraceLevel& a, TraceLevel&) { p.Replace(&a, false); },
         {"B.end", "B.removed", "A.added", "P.changed(B,A)"}},
        {"back on an empty stack reports a change from nothing to nothing",
         [](GLevel&, TraceLevel&, TraceLevel&) {},
         [](GLevel& p, TraceLevel&, TraceLevel&) { p.Back(false); },
         {"P.changed(null,null)"}},
        {"back of the last level leaves no top",
         [](GLevel& p, TraceLevel& a, TraceLevel&) { p.Next(&a, false); },
         [](GLevel& p, TraceLevel&, TraceLevel&) { p.Back(false); },
         {"A.end", "A.removed", "P.changed(A,null)"}},
        {"a null level is refused silently",
         [](GLevel&, TraceLevel&, TraceLevel&) {},
         [](GLevel& p, TraceLevel&, TraceLevel&) {
             p.Next(nullptr, false);
             p.Replace(nullptr, false);
         },
         {}},
        {"a driver is never stacked",
         [](GLevel& p, TraceLevel& a, TraceLevel&) { p.Next(&a, false); },
         [](GLevel& p, TraceLevel&, TraceLevel&) {
             // One new driver and the stored one are both offered. A is on top beforehand, so a
             // Replace that removed the old top before refusing would show up as A.end.
             p.Next(GLevel::NewDriver(), false);
             p.Replace(GLevel::Driver(), false);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TraceLevel* p = level("P");
        TraceLevel* a = level("A");
        TraceLevel* b = level("B");
        c.before(*p, *a, *b);
        take();
        c.change(*p, *a, *b);
        EXPECT_EQ(take(), c.expected);
        // These refusals write no log line, unlike a change refused during an animation, which
        // writes one per call.
        EXPECT_TRUE(e().log().lines().empty());
    }
}

// C is pushed first and A over it before any frame has run. Only the top of P's stack is visited,
// so C never gets a start at all.
TEST_F(GLevelTest, ParentHookRunsBeforeItsTopChildInTheSameFrame) {
    TraceLevel* p = level("P");
    TraceLevel* a = level("A");
    TraceLevel* covered = level("C");
    GLevel::Driver()->Next(p, false);
    p->Next(covered, false);
    p->Next(a, false);
    take();
    frame();
    EXPECT_EQ(take(), (Trace{"P.start", "A.start"}));
    frame();
    EXPECT_EQ(take(), (Trace{"P.update", "A.update"})) << "a covered level gets nothing";
}

TEST_F(GLevelTest, ChangeMadeInsideOnLevelStartIsNotLost) {
    TraceLevel* p = rootOnDriver();
    TraceLevel* a = level("A");
    TraceLevel* b = level("B");
    // Replaces A from inside its own start hook, while the driver is still walking. A walk that
    // marked the start as done only after the hook returned would wipe the start that B is waiting
    // for.
    a->onStart = [b](TraceLevel& self) { self.Parent()->Replace(b, false); };
    p->Next(a, false);
    take();
    frame();
    EXPECT_EQ(take(),
              (Trace{"P.update", "A.start", "A.end", "A.removed", "B.init", "B.added", "P.changed(A,B)"}));
    frame();
    EXPECT_EQ(take(), (Trace{"P.update", "B.start"})) << "the new top still gets its start";
}

TEST_F(GLevelTest, AnimatedHandOverRunsOutThenInAndRefusesChangesMeanwhile) {
    TraceLevel* p = rootOnDriver();
    TraceLevel* a = level("A");
    TraceLevel* b = level("B");
    TraceLevel* c = level("C");
    p->Next(a, false);
    frame();
    take();

    // The stack changes at once, but the hooks come in stages: the exit of A, then the entry of B,
    // then the report to P. Each stage waits for LevelAnimateEnd on the level that is animating.
    p->Next(b, true);
    EXPECT_EQ(take(), (Trace{"A.animOut(B)"}));
    EXPECT_EQ(p->Current(), b) << "the stack changes before the animation";

    // Both kinds of change are tried in the middle of the exit. Each must leave the stack and the
    // trace alone and add its own log line, hence two equal lines.
    p->Next(c, false);
    p->Back(false);
    EXPECT_EQ(take(), Trace{});
    EXPECT_EQ(p->Current(), b);
    EXPECT_EQ(e().log().lines(), (Trace{"You can not change level while still animating",
                                        "You can not change level while still animating"}));

    frame();
    EXPECT_EQ(take(), (Trace{"P.update"})) << "the incoming level gets no hooks while animating";

    // The end of the exit closes A and opens the entry half in one call. A gets no removed, since
    // it is only covered by B.
    a->LevelAnimateEnd();
    EXPECT_EQ(take(), (Trace{"A.end", "B.init", "B.added", "B.animIn(A)"}));
    b->LevelAnimateEnd();
    EXPECT_EQ(take(), (Trace{"P.changed(A,B)"}));
    b->LevelAnimateEnd();
    EXPECT_EQ(take(), Trace{}) << "a further end changes nothing";
    // B's start was held back during the hand-over and comes with the first frame after P has been
    // told of the change.
    frame();
    EXPECT_EQ(take(), (Trace{"P.update", "B.start"}));
}

TEST_F(GLevelTest, AnimatedChangesWithAMissingSideSkipThatHalf) {
    TraceLevel* p = level("P");
    TraceLevel* a = level("A");

    p->Next(a, true); // nothing goes out: straight to the entry half
    EXPECT_EQ(take(), (Trace{"A.init", "A.added", "A.animIn(null)"}));
    a->LevelAnimateEnd();
    EXPECT_EQ(take(), (Trace{"P.changed(null,A)"}));

    p->Back(true); // nothing comes in: the change completes when the exit ends
    EXPECT_EQ(take(), (Trace{"A.animOut(null)"}));
    a->LevelAnimateEnd();
    EXPECT_EQ(take(), (Trace{"A.end", "A.removed", "P.changed(A,null)"}));
}

TEST_F(GLevelTest, SceneLoadGivesAFreshDriver) {
    GLevel* first = GLevel::Driver();
    first->Next(level("A"), false);
    EXPECT_EQ(GLevel::Driver(), first);
    EXPECT_EQ(e().find("_GLevelDriver"), &first->object());
    // A weak handle is needed here: the raw pointer would dangle after the load, and a new driver
    // could even be given the same address, so comparing pointers would prove nothing.
    const eng::Ref<GLevel> old(first);

    e().loadScene("LevelTestScene");
    frame();
    EXPECT_FALSE(old) << "the driver goes with its scene";
    GLevel* second = GLevel::Driver();
    // An assertion that stops the test, because the lines below dereference the pointer.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Current(), nullptr);
    EXPECT_EQ(e().find("_GLevelDriver"), &second->object());
}

// Neither driver is stacked on the other, yet one frame walks both trees, the stored driver's
// first.
TEST_F(GLevelTest, NewDriverIsAnIndependentTree) {
    GLevel* stored = GLevel::Driver();
    GLevel* other = GLevel::NewDriver();
    EXPECT_NE(other, stored);
    EXPECT_EQ(GLevel::Driver(), stored) << "the further driver is not stored";
    TraceLevel* a = level("A");
    TraceLevel* b = level("B");
    GLevel::Driver()->Next(a, false);
    other->Next(b, false);
    take();
    frame();
    EXPECT_EQ(take(), (Trace{"A.start", "B.start"}));
}

TEST_F(GLevelTest, EmptyIsSharedAndMadeOnFirstUse) {
    EXPECT_EQ(e().find("_EmptyLevel"), nullptr);
    GLevel* empty = GLevel::Empty();
    EXPECT_EQ(GLevel::Empty(), empty);
    EXPECT_EQ(e().find("_EmptyLevel"), &empty->object());
}

// A is the top of the driver's stack and also of its own, so following top children would go round
// for ever. It is started once for each of the two stacks, and frame() returning at all is half of
// the check.
TEST_F(GLevelTest, LevelStackedIntoItsOwnChainDoesNotHangTheWalk) {
    TraceLevel* a = level("A");
    GLevel::Driver()->Next(a, false);
    a->Next(a, false);
    take();
    frame();
    EXPECT_EQ(take(), (Trace{"A.start", "A.start"})) << "each stack once, then the walk stops";
}

} // namespace
