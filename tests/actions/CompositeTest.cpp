// Sequences, spawns, repeats, speed: who is updated when, and where a run ends.
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCMoveBy.h"
#include "actions/CCRepeat.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateBy.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "actions/CCSpeed.h"
#include "actions/CocosAction.h"
#include "actions/ExtraAction.h"
#include "tests/actions/ActionProbe.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using quiz::test::ProbeAction;
using Calls = std::vector<std::string>;
using Times = std::vector<float>;

// The size check protects the indexing below. A failed ASSERT leaves only this helper, so the
// calling test carries on.
void expectTimes(const Times& got, const Times& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "update " << i;
}

class CompositeTest : public quiz::test::ActionFixture {
public:
    // Public because the case lambdas of the list test call it through a plain CompositeTest
    // reference, which protected access would not allow.
    std::shared_ptr<CCCallFunc> call(const char* method) { return CCCallFunc::create(r, method); }

protected:
    void SetUp() override {
        ActionFixture::SetUp();
        // Calls sent to this object land in the fixture's `calls` list under the receiver's
        // default name, for example "r.ping".
        r = &receiver()->object();
    }
    eng::Object* r = nullptr;
    // Passes until the runner drops every action of the object; how many it took.
    int passesUntilDone(eng::Object* o, int limit = 1000) {
        int n = 0;
        // The limit stops a run that never ends. An object without running actions gives 0 passes.
        while (CocosAction::NumberOfRunningActions(o) > 0 && n < limit) {
            pass();
            ++n;
        }
        return n;
    }
};

TEST_F(CompositeTest, SequenceOfTwoInstantsFiresBothInTheFirstPassAndEndsInTheSecond) {
    eng::Object* o = object();
    auto sequence = CCSequence::create({call("ping"), call("pong")});
    // Two instants add up to no time, yet the sequence reports FLT_EPSILON and not 0.
    EXPECT_EQ(sequence->getDuration(), FLT_EPSILON);
    CocosAction::RunAction(o, sequence);
    pass();
    EXPECT_EQ(calls, (Calls{"r.ping", "r.pong"}));
    // The first pass plays time 0, so even this tiny duration has not elapsed yet and the sequence
    // is dropped one pass later.
    EXPECT_EQ(CocosAction::NumberOfRunningActions(o), 1);
    pass();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(o), 0);
}

TEST_F(CompositeTest, CallAfterATimedActionFiresRightAfterItsLastUpdate) {
    eng::Object* o = object();
    auto probe = ProbeAction::create(1);
    CocosAction::RunAction(o, CCSequence::create({probe, call("ping")}));
    while (calls.empty() && probe->times.size() < 50) {
        pass();
        // As long as the call has not fired, the probe must not have reached its end; this catches
        // a final update that comes a pass before the call.
        if (calls.empty()) {
            EXPECT_LT(probe->times.back(), 1.0f);
        }
    }
    EXPECT_EQ(probe->times.back(), 1.0f);
    EXPECT_EQ(calls, (Calls{"r.ping"}));
    // One update at time 0 and ten steps of 0.1 s make eleven.
    EXPECT_EQ(probe->times.size(), 11u);
    // Further passes show that the finished sequence does not fire its call again.
    passes(3);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(CompositeTest, ListFormsFoldLeftAndStopAtTheFirstNull) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<CCFiniteTimeAction>(CompositeTest&)> make;
        Calls expected; // after the run ends; empty with a null result
        bool isNull;
    };
    const Case cases[] = {
        {"one action plays alone",
         [](CompositeTest& t) { return CCSequence::create({t.call("ping")}); },
         {"r.ping"},
         false},
        {"a null stops the list",
         [](CompositeTest& t) {
             // In the braced form a null ends the list: the ping before it is kept and the pong
             // behind it is lost.
             return CCSequence::create({t.call("ping"), nullptr, t.call("pong")});
         },
         {"r.ping"},
         false},
        {"four in order",
         [](CompositeTest& t) {
             return CCSequence::create({t.call("ping"), t.call("pong"), t.call("pong"), t.call("ping")});
         },
         {"r.ping", "r.pong", "r.pong", "r.ping"},
         false},
        {"empty parameter list", [](CompositeTest&) { return CCSequence::create({}); }, {}, true},
        {"null first action",
         [](CompositeTest& t) {
             // With the null in first place nothing stands before it, so there is no action to
             // return.
             return CCSequence::create({nullptr, t.call("ping")});
         },
         {},
         true},
        {"list object of one",
         [](CompositeTest& t) { return CCSequence::create(std::vector<CCSequence::Action>{t.call("pong")}); },
         {"r.pong"},
         false},
        {"empty list object",
         [](CompositeTest&) { return CCSequence::create(std::vector<CCSequence::Action>{}); },
         {},
         true},
        {"list object holding a null",
         [](CompositeTest& t) {
             // A list object is stricter than the braced form: the null refuses the whole list,
             // although a valid action comes first.
             return CCSequence::create(std::vector<CCSequence::Action>{t.call("ping"), nullptr});
         },
         {},
         true},
        {"spawn of one",
         [](CompositeTest& t) { return CCSpawn::create({t.call("ping")}); },
         {"r.ping"},
         false},
        {"spawn stops at a null",
         [](CompositeTest& t) {
             // The spawn follows the same rule as the braced sequence, and the two calls before
             // the null fire in list order.
             return CCSpawn::create({t.call("pong"), t.call("ping"), nullptr, t.call("pong")});
         },
         {"r.pong", "r.ping"},
         false},
        {"spawn of an empty list", [](CompositeTest&) { return CCSpawn::create({}); }, {}, true},
        {"spawn list object with a null",
         [](CompositeTest& t) {
             return CCSpawn::create(std::vector<CCSpawn::Action>{nullptr, t.call("ping")});
         },
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call log belongs to the fixture and is shared by the cases, so it has to be emptied
        // before each one.
        calls.clear();
        auto action = c.make(*this);
        EXPECT_EQ(action == nullptr, c.isNull);
        eng::Object* o = object();
        // For the refused lists this passes a null action; the object then has nothing running,
        // the wait takes no passes and the log stays empty.
        CocosAction::RunAction(o, action);
        passesUntilDone(o);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(CompositeTest, SequenceStartsEachChildWhenItsTurnComes) {
    eng::Object* o = object();
    o->transform().setLocalPosition({0, 0, 0});
    auto first = ProbeAction::create(0.2f);
    auto second = ProbeAction::create(0.2f);
    CocosAction::RunAction(o, CCSequence::create({first, second}));
    EXPECT_EQ(first->starts + second->starts, 0) << "children start lazily";
    passes(6);
    // The passes stand at 0, 0.1, 0.2 s and so on. The third reaches the boundary at 0.2 s, where
    // the first child gets its closing 1 and the second its opening 0. The second ends in the
    // fifth pass, and the sixth adds nothing.
    expectTimes(first->times, {0, 0.5f, 1});
    expectTimes(second->times, {0, 0.5f, 1});
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(second->stops, 1);
    EXPECT_EQ(second->getElapsed(), 0.0f) << "children are updated, never stepped";
}

TEST_F(CompositeTest, SpawnLastsAsLongAsItsLongestChild) {
    eng::Object* o = object();
    auto longer = ProbeAction::create(0.5f);
    auto shorter = ProbeAction::create(0.2f);
    auto spawn = CCSpawn::create({longer, shorter});
    EXPECT_FLOAT_EQ(spawn->getDuration(), 0.5f);
    CocosAction::RunAction(o, spawn);
    // Five steps of 0.1 s follow the pass at time 0. The shorter child gets no updates after its
    // closing 1, which is why its list has three entries and the longer one's has six.
    EXPECT_EQ(passesUntilDone(o), 6);
    expectTimes(longer->times, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1});
    expectTimes(shorter->times, {0, 0.5f, 1}); // done at 0.2 s, then waits
}

TEST_F(CompositeTest, SpawnOfOneActionUpdatesItOncePerPass) {
    eng::Object* o = object();
    auto probe = ProbeAction::create(0.3f);
    CocosAction::RunAction(o, CCSpawn::create({probe}));
    EXPECT_EQ(passesUntilDone(o), 4);
    // Four passes give exactly four updates, so wrapping a single action does not make it run
    // twice in a pass.
    expectTimes(probe->times, {0, 1 / 3.0f, 2 / 3.0f, 1});
}

TEST_F(CompositeTest, RepeatRestartsItsActionAtEachBoundary) {
    eng::Object* o = object();
    auto probe = ProbeAction::create(1);
    auto repeat = CCRepeat::create(probe, 3);
    EXPECT_FLOAT_EQ(repeat->getDuration(), 3);
    CocosAction::RunAction(o, repeat);
    std::vector<int> restartsAfter; // whole seconds the run had just passed when the probe restarted
    int passes = 0;
    while (CocosAction::NumberOfRunningActions(o) > 0 && passes < 100) {
        // The start count and the elapsed time are taken before the pass, so that a restart can be
        // tied to the exact pass that caused it.
        const int starts = probe->starts;
        const float before = repeat->getElapsed();
        pass();
        ++passes;
        if (probe->starts == starts) continue;
        const float after = repeat->getElapsed();
        restartsAfter.push_back(static_cast<int>(after));
        // Going from 0.9 to 1.0 s satisfies this, since 0.9 is not above 1. A restart one pass
        // late, say from 1.1 to 1.2 s, would fail.
        EXPECT_LE(before, std::floor(after)) << "restarted in the pass that crossed the boundary";
    }
    EXPECT_GE(repeat->getElapsed(), 3.0f);
    EXPECT_LE(passes, 32) << "3 s at 10 frames a second, plus the first frame";
    EXPECT_EQ(restartsAfter, (std::vector<int>{1, 2})) << "at t = 1/3 and 2/3, and not after the last";
    // Each round must deliver its closing 1 exactly once, even when the same pass also starts the
    // next round.
    EXPECT_EQ(std::count(probe->times.begin(), probe->times.end(), 1.0f), 3);
    EXPECT_EQ(probe->starts, 3);
}

TEST_F(CompositeTest, RepeatedMoveStaysLinearAndEndsAtItsTimesTheOffset) {
    for (int times : {1, 2, 3, 6, 7, 10, 13}) {
        // The frame lengths differ in how they meet the 0.5 s boundary. At 0.37 s the frames stand
        // at 0, 0.37 and 0.74, so one frame has to finish a round and play 0.24 s of the next.
        for (float dt : {0.1f, 1 / 60.0f, 0.37f}) {
            SCOPED_TRACE(testing::Message() << times << " times at dt " << dt);
            eng::Object* o = object();
            auto repeat = CCRepeat::create(CCMoveBy::create(0.5f, {10, 0, 0}), times);
            CocosAction::RunAction(o, repeat);
            for (int i = 0; i < 2000 && CocosAction::NumberOfRunningActions(o) > 0; ++i) {
                frame(dt);
                // 20 units a second, boundary frames included.
                const float played = std::min(repeat->getElapsed(), repeat->getDuration());
                // A move of 10 units in 0.5 s is 20 units a second, so 0.74 s into a longer run x
                // has to be 14.8. The played time is capped at the duration because the last frame
                // usually overshoots it. ASSERT ends the test at the first wrong frame instead of
                // reporting each later one.
                ASSERT_NEAR(o->transform().localPosition().x, 20 * played, 2e-3f) << "frame " << i;
            }
            EXPECT_EQ(CocosAction::NumberOfRunningActions(o), 0);
            EXPECT_NEAR(o->transform().localPosition().x, 10.0f * static_cast<float>(times), 1e-3f);
        }
    }
}

TEST_F(CompositeTest, RepeatOfACallCallsOncePerRepetition) {
    eng::Object* o = object();
    // The repeated action has practically no length, so several repetitions can fall into one
    // pass; each of them still has to fire.
    CocosAction::RunAction(o, CCRepeat::create(call("ping"), 3));
    passesUntilDone(o);
    EXPECT_EQ(calls, (Calls{"r.ping", "r.ping", "r.ping"}));
}

TEST_F(CompositeTest, RepeatOfNoTimesIsDoneAtOnce) {
    for (int times : {0, -1}) {
        SCOPED_TRACE(times);
        eng::Object* o = object();
        auto probe = ProbeAction::create(1);
        auto repeat = CCRepeat::create(probe, times);
        CocosAction::RunAction(o, repeat);
        // Checked before a pass is played: a count of zero or below is done as soon as it runs,
        // and the next pass drops it without updating the probe.
        EXPECT_TRUE(repeat->isDone());
        pass();
        EXPECT_EQ(CocosAction::NumberOfRunningActions(o), 0);
        EXPECT_TRUE(probe->times.empty());
    }
}

TEST_F(CompositeTest, RepeatForeverCarriesTheExcessIntoTheNextRound) {
    eng::Object* o = object();
    auto probe = ProbeAction::create(0.5f);
    CocosAction::RunAction(o, CCRepeatForever::create(probe));
    // The fourth frame makes three updates: 1 closes the round, 0 opens the next, and the 0.1 s
    // left over from a 0.5 s round gives 0.2.
    for (int i = 0; i < 4; ++i) frame(0.2f);
    // 0, 0.2, 0.4, then 0.6 s: the round ends and 0.1 s goes into the next.
    expectTimes(probe->times, {0, 0.4f, 0.8f, 1, 0, 0.2f});

    eng::Object* wheel = object("wheel");
    CocosAction::RunAction(wheel, CCRepeatForever::create(CCRotateBy::create(0.5f, 0, 0, 90)));
    for (int i = 0; i < 4; ++i) frame(0.2f);
    // 90 degrees in 0.5 s is 180 a second, and 0.6 s have been played, which makes 108. Losing the
    // excess at the boundary would leave the wheel at 90.
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, 108, 1e-3f);
    for (int i = 0; i < 200; ++i) frame(0.2f);
    EXPECT_EQ(CocosAction::NumberOfRunningActions(wheel), 1) << "never done";
    // Each further frame turns the wheel by 36 degrees, and 200 of them make 7200, exactly 20 full
    // turns, so the expected angle is 108 again. The wider tolerance leaves room for rounding that
    // adds up over the frames.
    EXPECT_NEAR(wheel->transform().localEulerAngles().z, std::fmod(108.0f + 200 * 36.0f, 360.0f), 1e-2f);
}

TEST_F(CompositeTest, SpeedScalesTheStep) {
    eng::Object* o = object();
    auto probe = ProbeAction::create(1);
    auto speed = CCSpeed::create(probe, 2);
    EXPECT_EQ(speed->getSpeed(), 2);
    EXPECT_EQ(speed->getInnerAction(), probe);
    CocosAction::RunAction(o, speed);
    // At speed 2 a pass of 0.1 s counts as 0.2 s, so the 1 s probe needs five steps after the pass
    // at time 0, where normal speed would need ten.
    EXPECT_EQ(passesUntilDone(o), 6);
    expectTimes(probe->times, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1});
    EXPECT_EQ(probe->stops, 1);
}

TEST_F(CompositeTest, StoppedSequenceStopsOnlyTheChildItUpdatedLast) {
    eng::Object* o = object();
    auto first = ProbeAction::create(0.2f);
    auto second = ProbeAction::create(0.5f);
    auto sequence = CCSequence::create({first, second});
    CocosAction::RunAction(o, sequence);
    // Four passes reach 0.3 s: the first child ended at 0.2 s and was stopped at the hand-over,
    // and the second is 0.1 s into its run.
    passes(4);
    CocosAction::StopAllActions(o);
    // This single stop comes from the hand-over; stopping the sequence must not stop the finished
    // child a second time.
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(second->stops, 1);
    // The count is taken after the stop, so any later update of the second child would show as a
    // difference.
    const size_t updates = second->times.size();
    passes(3);
    EXPECT_EQ(second->times.size(), updates);
}

TEST_F(CompositeTest, ChildrenOfMissingActionsAreRefused) {
    // A null on either side is enough to refuse a pair, and the wrappers of a single action refuse
    // a null too. The result is a null action at creation, before anything runs.
    EXPECT_EQ(CCSequence::createWithTwoActions(nullptr, ProbeAction::create(1)), nullptr);
    EXPECT_EQ(CCSpawn::createWithTwoActions(ProbeAction::create(1), nullptr), nullptr);
    EXPECT_EQ(CCRepeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(CCRepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(CCSpeed::create(nullptr, 2), nullptr);
}

} // namespace
