// Calls by name, activation and destruction at a point of a sequence.
#include "actions/CCCallFunc.h"
#include "actions/CCDestroy.h"
#include "actions/CCScaleTo.h"
#include "actions/CCRepeat.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "actions/CCSetActive.h"
#include "actions/CocosAction.h"
#include "tests/actions/ActionProbe.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using quiz::test::ProbeAction;
using Calls = std::vector<std::string>;

// Receivers made by the fixture append "name.method", with the value in brackets if the method
// takes one, to the shared calls list. Comparing that list checks both which calls came and their
// order.
class InstantTest : public quiz::test::ActionFixture {};

TEST_F(InstantTest, CallFiresOnceInThePassWhereTheActionBeforeItEnds) {
    eng::Object* widget = object("widget");
    // The receiver is a different object from the one the sequence runs on, so the call must go to
    // the object named in create.
    eng::Object* screen = &receiver("screen")->object();
    auto grow = CCScaleTo::create(0.3f, 2);
    CocosAction::RunAction(widget, CCSequence::create({grow, CCCallFunc::create(screen, "ping")}));
    // Checking the scale before each pass shows that the end value was not there until the pass
    // that also made the call. The frame limit ends the loop if the call never comes.
    while (calls.empty() && e().clock().frameCount < 50) {
        EXPECT_LT(widget->transform().localScale().x, 2.0f) << "no call before the end value";
        pass();
    }
    EXPECT_EQ(widget->transform().localScale(), eng::Vec3(2));
    EXPECT_EQ(calls, (Calls{"screen.ping"}));
    // Further passes must not fire the finished call again.
    passes(3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(InstantTest, CallCarriesItsValueAndNeedsNoReceivingMethod) {
    eng::Object* r = &receiver()->object();
    CocosAction::RunAction(r, CCSequence::create({
                                  CCCallFunc::create(r, "value", 5),
                                  CCCallFunc::create(r, "value"), // nothing sent: the default value
                                  CCCallFunc::create(r, "noSuchMethod", 1),
                                  CCCallFunc::create(r, "ping", 7), // a no-argument method drops the value
                              }));
    passes(2);
    // The unknown method leaves no entry and does not hold up the call after it.
    EXPECT_EQ(calls, (Calls{"r.value(5)", "r.value(0)", "r.ping"}));
    // A missing method is not reported in the log either.
    EXPECT_TRUE(e().log().lines().empty());
}

TEST_F(InstantTest, CallToADestroyedReceiverDoesNothingAndTheSequenceGoesOn) {
    eng::Object* gone = &receiver("gone")->object();
    eng::Object* kept = &receiver("kept")->object();
    eng::Object* target = object();
    auto sequence = CCSequence::create(
        {ProbeAction::create(0.2f), CCCallFunc::create(gone, "ping"), CCCallFunc::create(kept, "ping")});
    CocosAction::RunAction(target, sequence);
    // Destroyed after the sequence has taken it as receiver but before the 0.2 s wait is over, so
    // the call comes due with its receiver gone.
    e().destroy(gone);
    passes(5);
    EXPECT_EQ(calls, (Calls{"kept.ping"}));
}

// Stops every action of one target when called, as a screen does when its button is pressed.
class Stopper : public eng::Component {
    ENG_COMPONENT(Stopper, eng::Component)
public:
    // Both fields must be set before stopAll runs; calls is dereferenced without a check.
    eng::Ref<eng::Object> target;
    std::vector<std::string>* calls = nullptr;
    // Registers the method under the string that CCCallFunc looks up; without it the call would
    // find no method and do nothing.
    static void bindMethods(eng::ClassInfo& c) { c.bind("stopAll", &Stopper::stopAll); }
    void stopAll() {
        // Recorded before the stop, so the list gets one "stop" for each time the method is
        // entered.
        calls->push_back("stop");
        CocosAction::StopAllActions(target.get());
    }
};

// The stop happens while the running action is still inside its own update, so each container must
// notice it before going on to its next child or round.
TEST_F(InstantTest, CallThatStopsItsSequenceFiresNothingAfterIt) {
    eng::Object* r = &receiver()->object();
    struct Case {
        const char* name;
        std::function<std::shared_ptr<CCFiniteTimeAction>(eng::Object*, eng::Object*)> make;
    };
    const Case cases[] = {
        {"sequence",
         [](eng::Object* stopper, eng::Object* rec) {
             // The wait lets the stop come in a later pass than the start.
             return CCSequence::create({ProbeAction::create(0.2f), CCCallFunc::create(stopper, "stopAll"),
                                        CCCallFunc::create(rec, "ping")});
         }},
        {"spawn",
         [](eng::Object* stopper, eng::Object* rec) {
             // Both calls are due in the same pass, so the first must keep the second from firing
             // within that pass.
             return CCSpawn::create({CCCallFunc::create(stopper, "stopAll"), CCCallFunc::create(rec, "ping")});
         }},
        {"repeat",
         [](eng::Object* stopper, eng::Object* rec) {
             // Without the check this would record a "stop" and a pong for each of three rounds;
             // only the first "stop" may appear.
             return CCRepeat::create(
                 CCSequence::create({CCCallFunc::create(stopper, "stopAll"), CCCallFunc::create(rec, "pong")}),
                 3);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by all the cases, so each starts it empty.
        calls.clear();
        eng::Object* target = object("target");
        auto* stopper = object("stopper")->addComponent<Stopper>();
        stopper->target = target;
        stopper->calls = &calls;
        CocosAction::RunAction(target, c.make(&stopper->object(), r));
        // Six passes outlast the 0.2 s wait, so a call that wrongly survived would have had time
        // to fire.
        passes(6);
        EXPECT_EQ(calls, (Calls{"stop"}));
        EXPECT_EQ(CocosAction::NumberOfRunningActions(target), 0);
    }
}

TEST_F(InstantTest, DestroyOfItsOwnTargetEndsTheSequenceAtTheNextPass) {
    eng::Object* target = object("target");
    // Tests false once the object is destroyed, which a raw pointer could not show.
    const eng::Ref<eng::Object> ref(target);
    auto after = ProbeAction::create(1);
    auto sequence = CCSequence::create({ProbeAction::create(0.2f), CCDestroy::create(target), after});
    CocosAction::RunAction(target, sequence);
    passes(3); // the destroy fires in the third pass and takes effect at its end
    EXPECT_FALSE(ref);
    // Counted after the destroying pass, because the sequence may already have moved on to this
    // action there. Only updates in later passes are ruled out.
    const size_t updates = after.get()->times.size();
    pass();
    // The test's own pointer keeps the sequence alive, so it can still be asked for its target
    // after the runner has let it go.
    EXPECT_EQ(sequence->getTarget(), nullptr) << "dropped by the runner";
    EXPECT_EQ(after->times.size(), updates);
}

TEST_F(InstantTest, SetActiveChangesAnotherObject) {
    eng::Object* runner = object("runner");
    eng::Object* panel = object("panel");
    CocosAction::RunAction(runner, CCSetActive::create(panel, false));
    pass();
    // activeSelf is the object's own flag, so the check that follows shows that the runner's flag
    // was left alone.
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(runner->activeSelf());
    CocosAction::RunAction(runner, CCSetActive::create(panel, true));
    pass();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(InstantTest, ActionsPlayOnAnInactiveTarget) {
    eng::Object* hidden = object("hidden");
    // Switched off before the action is run, so both the start and the steps happen on an inactive
    // object.
    hidden->setActive(false);
    CocosAction::RunAction(
        hidden, CCSequence::create({CCScaleTo::create(0.1f, 3), CCSetActive::create(hidden, true)}));
    // The first pass starts the scale and the second, 0.1 s later, ends it and fires the
    // activation in the same pass.
    passes(2);
    EXPECT_EQ(hidden->transform().localScale(), eng::Vec3(3));
    EXPECT_TRUE(hidden->activeSelf());
}

} // namespace
