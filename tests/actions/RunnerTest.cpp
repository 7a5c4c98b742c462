// The runner: the time rule, dropping finished actions and lost targets, real-time actions, the
// stop and query operations, and a list that changes while the pass runs.
#include "actions/CCCallFunc.h"
#include "actions/CCSequence.h"
#include "actions/CocosAction.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/actions/ActionProbe.h"

#include <cfloat>
#include <gtest/gtest.h>

namespace {

using quiz::test::ProbeAction;
using Calls = std::vector<std::string>;

// Constructed at namespace scope, so the name is registered before any test body runs; the runner
// test at the end loads the scene by this name. The builder adds nothing, so whatever is found
// after that load was carried over or made later.
const eng::SceneRegistry::Scene kOtherScene("RunnerTestScene", [](eng::Engine&) {});

// Runs a further action on its own object when called, or stops every action of that object.
class ActionStarter : public eng::Component {
    ENG_COMPONENT(ActionStarter, eng::Component)
public:
    std::shared_ptr<CCAction> next;
    bool runOnDestroy = false;

    // The strings are what CCCallFunc looks up, so they must match the names passed to its
    // create() in the tests below.
    static void bindMethods(eng::ClassInfo& c) {
        c.bind("runNext", &ActionStarter::runNext);
        c.bind("stopAll", &ActionStarter::stopAll);
    }
    void runNext() { CocosAction::RunAction(&object(), next); }
    void stopAll() { CocosAction::StopAllActions(&object()); }

protected:
    // Runs while the object is being torn down, which gives RunAction a target that still exists
    // but is on its way out.
    void onDestroy() override {
        if (runOnDestroy) runNext();
    }
};

class RunnerTest : public quiz::test::ActionFixture {};

TEST_F(RunnerTest, TimeRuleGivesZeroFirstThenAccumulatedTimeUntilOne) {
    struct Case {
        float duration;
        std::vector<float> times; // one update per pass; dropped in the pass of the last
    };
    // A pass advances 0.1 s and the expected value is elapsed / duration, capped at 1. With 0.25 s
    // that is 0, 0.1/0.25 = 0.4, 0.8, then 1.2 cut to 1. A duration of 0 still takes two passes: 0
    // first, then 1.
    const Case cases[] = {
        {1.0f, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1}},
        {0.25f, {0, 0.4f, 0.8f, 1}},
        {0.0f, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        eng::Object* o = object();
        auto probe = ProbeAction::create(c.duration);
        CocosAction::RunAction(o, probe);
        for (size_t pass = 1; pass <= c.times.size(); ++pass) {
            // Checked before every pass, including the last: the entry must stay listed until the
            // pass that delivers 1, and be gone right after it.
            EXPECT_EQ(CocosAction::NumberOfRunningActions(o), 1) << "before pass " << pass;
            this->pass();
        }
        EXPECT_EQ(CocosAction::NumberOfRunningActions(o), 0);
        ASSERT_EQ(probe->times.size(), c.times.size());
        for (size_t i = 0; i < c.times.size(); ++i) EXPECT_NEAR(probe->times[i], c.times[i], 1e-5f) << i;
        // Compared exactly, while the steps in between allow for summed floats: the final value
        // has to be 1 itself, not a total close to it.
        EXPECT_EQ(probe->times.back(), 1.0f);
        EXPECT_EQ(probe->stops, 1);
        // Dropping an action clears its target but keeps the original target, so the two must not
        // be used interchangeably after the end.
        EXPECT_EQ(probe->getTarget(), nullptr);
        EXPECT_EQ(probe->getOriginalTarget(), o);
        passes(2);
        EXPECT_EQ(probe->times.size(), c.times.size()) << "no step after the drop";
    }
}

// A stored 0 would make elapsed / duration undefined; the smallest float step above 1 stands in
// for it, and the first advance then overshoots to the end.
TEST_F(RunnerTest, ZeroDurationIsStoredAsFloatEpsilon) {
    EXPECT_EQ(ProbeAction::create(0)->getDuration(), 1.1920929e-07f);
    EXPECT_EQ(FLT_EPSILON, 1.1920929e-07f);
}

TEST_F(RunnerTest, InstantActionActsInItsFirstPassAndIsDropped) {
    quiz::test::CallReceiver* r = receiver();
    CocosAction::RunAction(&r->object(), CCCallFunc::create(&r->object(), "ping"));
    EXPECT_TRUE(calls.empty()) << "nothing happens before the pass";
    pass();
    EXPECT_EQ(calls, (Calls{"r.ping"}));
    EXPECT_EQ(CocosAction::NumberOfRunningActions(&r->object()), 0);
    passes(2);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(RunnerTest, RunActionIgnoresMissingActionOrTarget) {
    auto probe = ProbeAction::create(1);
    CocosAction::RunAction(nullptr, probe);
    CocosAction::RunAction(object(), nullptr);
    EXPECT_EQ(probe->starts, 0);

    // An object on its way out (its destroy hooks are running) is no target either.
    eng::Object* dying = object("dying");
    auto* starter = dying->addComponent<ActionStarter>();
    starter->next = probe;
    starter->runOnDestroy = true;
    // The destruction is carried out in the coming pass, and the hook calls RunAction from there.
    // The second pass below shows that the refused action was not put aside for later either.
    e().destroy(dying);
    pass();
    EXPECT_EQ(probe->starts, 0);
    pass();
    EXPECT_TRUE(probe->times.empty());
}

TEST_F(RunnerTest, DestroyedTargetStopsItsSequenceBeforeALaterCall) {
    quiz::test::CallReceiver* r = receiver();
    eng::Object* target = object("target");
    auto probe = ProbeAction::create(1);
    // The call is due after the probe's 1 s. Destroying the target after three passes, about 0.2 s
    // in, leaves it well ahead.
    auto sequence = CCSequence::create({probe, CCCallFunc::create(&r->object(), "ping")});
    CocosAction::RunAction(target, sequence);
    passes(3);
    e().destroy(target); // takes effect at the end of the next frame
    pass();
    // Taken after the pass that destroys the target, so the test does not depend on whether that
    // pass still steps the probe.
    const size_t updates = probe->times.size();
    // 20 passes are 2 s, well past the moment at which the call would have come.
    passes(20);
    EXPECT_EQ(probe->times.size(), updates) << "no update once the target is gone";
    // The runner holds the sequence, not the probe, so this count shows that the stop is passed on
    // to the part that was running.
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(sequence->getTarget(), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(RunnerTest, IgnoreTimeScaleAdvancesByRealTime) {
    eng::Object* o = object();
    auto scaled = ProbeAction::create(1);
    auto real = ProbeAction::create(1);
    real->setIgnoreTimeScale(true);
    CocosAction::RunAction(o, scaled);
    CocosAction::RunAction(o, real);
    // With the scale at 0 the scaled probe keeps getting 0, while the real-time one still gains
    // 0.1 s a pass: 0, 0.1, 0.2 after three.
    eng::Time::setTimeScale(0);
    passes(3);
    EXPECT_EQ(scaled->times, (std::vector<float>{0, 0, 0}));
    ASSERT_EQ(real->times.size(), 3u);
    EXPECT_NEAR(real->times[2], 0.2f, 1e-5f);
    // Half speed adds 0.05 to the scaled probe, which starts from 0, and the full 0.1 to the
    // other, which goes from 0.2 to 0.3.
    eng::Time::setTimeScale(0.5f);
    pass();
    EXPECT_NEAR(scaled->times.back(), 0.05f, 1e-5f);
    EXPECT_NEAR(real->times.back(), 0.3f, 1e-5f);
}

TEST_F(RunnerTest, StopByTagStopsOnlyThatTargetsEntriesWithThatTag) {
    eng::Object* a = object("a");
    eng::Object* b = object("b");
    auto a7 = ProbeAction::create(5);
    auto a8 = ProbeAction::create(5);
    auto b7 = ProbeAction::create(5);
    a7->setTag(7);
    a8->setTag(8);
    // Shares tag 7 with a7 on another object, so the target alone tells the two apart.
    b7->setTag(7);
    CocosAction::RunAction(a, a7);
    CocosAction::RunAction(a, a8);
    CocosAction::RunAction(b, b7);
    pass();

    EXPECT_EQ(CocosAction::GetActionByTag(a, 7), a7);
    EXPECT_EQ(CocosAction::GetActionByTag(b, 8), nullptr);
    CocosAction::StopActionByTag(a, 7);
    pass();
    EXPECT_EQ(a7->stops, 1);
    // One update from the pass before the stop and none from the pass after it; the two untouched
    // probes have two.
    EXPECT_EQ(a7->times.size(), 1u);
    EXPECT_EQ(a8->times.size(), 2u);
    EXPECT_EQ(b7->times.size(), 2u);
    EXPECT_EQ(CocosAction::GetActionByTag(a, 7), nullptr);
    EXPECT_EQ(CocosAction::GetActionByTag(b, 7), b7);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(a), 1);
}

TEST_F(RunnerTest, StopOperationsAndQueries) {
    eng::Object* a = object("a");
    eng::Object* b = object("b");
    auto shared = ProbeAction::create(5);
    auto other = ProbeAction::create(5);
    auto onB = ProbeAction::create(5);
    CocosAction::RunAction(a, shared);
    CocosAction::RunAction(a, other);
    CocosAction::RunAction(b, onB);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(a), 2);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(nullptr), 0);
    EXPECT_EQ(CocosAction::GetActionByTag(nullptr, 0), nullptr);

    CocosAction::StopAction(b, shared); // the target given is not consulted
    // Checked without a pass in between: stopping takes effect inside the call, not at the next
    // step.
    EXPECT_EQ(shared->stops, 1);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(a), 1);
    // A null action or a null target must leave the list as it is; the counts that follow would
    // differ otherwise.
    CocosAction::StopAction(a, nullptr);
    CocosAction::StopAllActions(nullptr);
    CocosAction::StopAllActions(a);
    EXPECT_EQ(other->stops, 1);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(a), 0);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(b), 1);
    pass();
    // Both were stopped before their first pass, so they were run and stopped without a single
    // update.
    EXPECT_TRUE(shared->times.empty());
    EXPECT_TRUE(other->times.empty());
    EXPECT_EQ(onB->times.size(), 1u);
}

TEST_F(RunnerTest, ActionRunDuringAPassIsSteppedInThatPass) {
    eng::Object* o = object();
    auto* starter = o->addComponent<ActionStarter>();
    auto later = ProbeAction::create(1);
    starter->next = later;
    // The call runs inside the pass and appends to the list being walked, so the walk has to reach
    // entries added behind the current one and survive the list growing.
    CocosAction::RunAction(o, CCCallFunc::create(o, "runNext"));
    pass();
    EXPECT_EQ(later->times, (std::vector<float>{0})) << "first step of the new action, frame time discarded";
    pass();
    EXPECT_NEAR(later->times.back(), 0.1f, 1e-6f);
}

TEST_F(RunnerTest, CallThatStopsItsOwnSequenceLeavesTheRestOfThePassIntact) {
    eng::Object* a = object("a");
    a->addComponent<ActionStarter>();
    eng::Object* b = object("b");
    auto before = ProbeAction::create(5);
    auto after = ProbeAction::create(5);
    CocosAction::RunAction(b, before);
    // The test keeps no reference to this sequence, and stopAll takes it off the list while its
    // own update is still on the call stack. It stands between two entries of b, so a walk upset
    // by the removal would show up as a missed or doubled step.
    CocosAction::RunAction(a, CCSequence::create({CCCallFunc::create(a, "stopAll"), ProbeAction::create(5)}));
    CocosAction::RunAction(b, after);
    pass();
    EXPECT_EQ(CocosAction::NumberOfRunningActions(a), 0);
    EXPECT_EQ(before->times.size(), 1u);
    EXPECT_EQ(after->times.size(), 1u) << "the entry behind the stopped one is still stepped";
    pass();
    EXPECT_EQ(after->times.size(), 2u);
}

TEST_F(RunnerTest, RunnerIsKeptAcrossLoadsAndRemadeWhenDestroyed) {
    CocosAction* runner = CocosAction::Instance();
    EXPECT_EQ(CocosAction::Instance(), runner);
    EXPECT_EQ(e().find("CCActionManager"), &runner->object());

    // The load replaces the scene's objects, yet the runner and the object that carries it must
    // come through with the same address.
    e().loadScene("RunnerTestScene");
    pass();
    EXPECT_EQ(CocosAction::Instance(), runner);

    eng::Object* o = object();
    CocosAction::RunAction(o, ProbeAction::create(5));
    // Instance() must notice that its object is gone and build another instead of handing back the
    // old pointer. The new address is not compared with the old, as freed memory may be reused.
    e().destroy(&runner->object());
    pass();
    CocosAction* fresh = CocosAction::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(o), 0) << "a new runner starts with an empty list";
}

} // namespace
