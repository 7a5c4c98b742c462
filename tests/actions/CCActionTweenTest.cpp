// The value tween: float and integer mode, the user parameter, a receiver that goes away, reverse.
#include "actions/CCActionTween.h"

#include "actions/CocosAction.h"
#include "tests/actions/ActionProbe.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

// Records the values it is sent, as floats or as tween parameters, into lists the test owns (they
// outlive the receiver).
class ValueReceiver : public eng::Component {
    ENG_COMPONENT(ValueReceiver, eng::Component)
public:
    static void bindMethods(eng::ClassInfo& c) {
        c.bind("onValue", &ValueReceiver::onValue);
        c.bind("onParameter", &ValueReceiver::onParameter);
    }
    void onValue(float v) { values->push_back(v); }
    void onParameter(std::shared_ptr<CCActionTween::Parameter> p) {
        values->push_back(p->value);
        // get_if gives null when the parameter holds something other than a string; the "?" then
        // shows up as a failed comparison instead of a crash.
        const auto* text = std::get_if<std::string>(&p->userParam.value());
        params->push_back(text ? *text : "?");
    }

    // Both lists must be set before the first call arrives, because the callbacks use them
    // unchecked; valueReceiver() does this.
    std::vector<float>* values = nullptr;
    std::vector<std::string>* params = nullptr;
};

class CCActionTweenTest : public ActionFixture {
protected:
    static constexpr float kStep = 0.125f; // exact in binary, so a 1 s tween ends on a pass

    ValueReceiver* valueReceiver() {
        auto* r = object("Receiver")->addComponent<ValueReceiver>();
        r->values = &values;
        r->params = &params;
        return r;
    }
    // Passes until the action on `target` has finished; how many it took.
    int runToEnd(eng::Object* target, float dt = kStep) {
        int passes = 0;
        // The cap turns a tween that never finishes into a wrong pass count instead of a test that
        // hangs.
        while (CocosAction::NumberOfRunningActions(target) > 0 && passes < 1000) {
            frame(dt);
            ++passes;
        }
        return passes;
    }

    std::vector<float> values;
    std::vector<std::string> params;
};

TEST_F(CCActionTweenTest, FloatModeSendsFromFirstAndExactlyToLast) {
    ValueReceiver* r = valueReceiver();
    eng::Object* target = object("Target");
    CocosAction::RunAction(target, CCActionTween::create(1, &r->object(), "onValue", -3, 5, false));
    // The first pass plays time 0, then eight steps of 0.125 s fill the second: nine passes with
    // one value each. The range is 8 wide, so each step adds 1 and the second value is -3 + 1 =
    // -2.
    EXPECT_EQ(runToEnd(target), 9) << "its duration plus one frame";
    ASSERT_EQ(values.size(), 9u);
    EXPECT_EQ(values.front(), -3);
    EXPECT_EQ(values[1], -2);
    EXPECT_EQ(values.back(), 5);
}

TEST_F(CCActionTweenTest, AZeroDurationTweenSendsBothEndsInTwoPasses) {
    ValueReceiver* r = valueReceiver();
    eng::Object* target = object("Target");
    CocosAction::RunAction(target, CCActionTween::create(0, &r->object(), "onValue", 1, 2, false));
    // Even without a duration the start and the end are sent in separate passes, so the receiver
    // sees both.
    EXPECT_EQ(runToEnd(target), 2);
    EXPECT_EQ(values, (std::vector<float>{1, 2}));
}

struct IntegerCount {
    float from, to;
    std::vector<float> secondPass; // after a frame that jumps 47 % of the way; (int) cuts toward zero
};

// googletest finds this by argument-dependent lookup and prints the pair in failure messages
// instead of raw bytes, so it has to stay in the namespace of IntegerCount.
void PrintTo(const IntegerCount& c, std::ostream* os) { *os << c.from << " to " << c.to; }

class CCActionTweenIntegerTest : public CCActionTweenTest,
                                 public ::testing::WithParamInterface<IntegerCount> {};

TEST_P(CCActionTweenIntegerTest, SendsEveryWholeNumberOnceInOrderAndEndsExactly) {
    const IntegerCount c = GetParam();
    ValueReceiver* r = valueReceiver();
    eng::Object* target = object("Target");
    CocosAction::RunAction(target, CCActionTween::create(1, &r->object(), "onValue", c.from, c.to, true));
    frame(kStep);
    EXPECT_EQ(values, std::vector<float>{c.from});
    // The first pass stood at time 0, so this one lands at 0.47. From 0 to 10 that is 4.7, cut to
    // 4, which sends 1 to 4; from 10 to 0 it is 5.3, cut to 5, which sends 9 to 5; from -5 to 5 it
    // is -0.3, cut to 0, which sends -4 to 0.
    frame(0.47f);
    EXPECT_EQ(std::vector<float>(values.begin() + 1, values.end()), c.secondPass);
    // A step of 0.01 s moves the value by only 0.1, so a whole number lasts for several passes;
    // sending it again would show up as a duplicate in the final list.
    runToEnd(target, 0.01f);

    std::vector<float> expected;
    const float step = c.from < c.to ? 1.0f : -1.0f;
    // The loop ends one step beyond `to` so that `to` itself is included. Comparing floats with !=
    // is exact here because small whole numbers have no rounding error.
    for (float v = c.from; v != c.to + step; v += step) expected.push_back(v);
    EXPECT_EQ(values, expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, CCActionTweenIntegerTest,
                         ::testing::Values(IntegerCount{0, 10, {1, 2, 3, 4}},
                                           IntegerCount{10, 0, {9, 8, 7, 6, 5}},
                                           IntegerCount{-5, 5, {-4, -3, -2, -1, 0}}));

TEST_F(CCActionTweenTest, AUserParameterTravelsWithEveryValue) {
    ValueReceiver* r = valueReceiver();
    eng::Object* target = object("Target");
    CocosAction::RunAction(
        target, CCActionTween::create(1, &r->object(), "onParameter", eng::Arg("gauge"), 0, 1, false));
    runToEnd(target);
    ASSERT_EQ(values.size(), 9u);
    EXPECT_EQ(values.back(), 1);
    EXPECT_EQ(params, std::vector<std::string>(9, "gauge"));
}

TEST_F(CCActionTweenTest, AGoneReceiverGetsNothingAndTheTweenStillEndsOnTime) {
    ValueReceiver* r = valueReceiver();
    eng::Object* target = object("Target");
    CocosAction::RunAction(target, CCActionTween::create(1, &r->object(), "onValue", 0, 8, false));
    for (int i = 0; i < 3; ++i) frame(kStep);
    e().destroy(&r->object());
    frame(kStep); // the receiver goes at the end of this frame
    // Three frames sent 0, 1 and 2, and the fourth still sent 3 because the receiver lives until
    // that frame ends.
    EXPECT_EQ(values.size(), 4u);
    int more = 0;
    while (CocosAction::NumberOfRunningActions(target) > 0 && more < 100) {
        frame(kStep);
        ++more;
    }
    // Nine passes make up the whole run and four are already used, so five remain although nobody
    // is listening.
    EXPECT_EQ(more, 5) << "the tween ran for its whole duration";
    EXPECT_EQ(values.size(), 4u) << "nothing reached the gone receiver";
}

TEST_F(CCActionTweenTest, ReverseRunsBackInFloatModeWithoutTheParameter) {
    ValueReceiver* r = valueReceiver();
    eng::Object* target = object("Target");
    // The forward tween is in integer mode and carries a parameter; the checks below show that
    // neither reaches the reversed one.
    auto tween = CCActionTween::create(1, &r->object(), "onValue", eng::Arg("dropped"), 0, 10, true);
    auto back = tween->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getDuration(), 1);
    CocosAction::RunAction(target, back);
    runToEnd(target);
    ASSERT_EQ(values.size(), 9u);
    EXPECT_EQ(values.front(), 10);
    // One step back from 10 over a range of 10 is 10 - 1.25 = 8.75, a value that integer mode
    // could not send.
    EXPECT_EQ(values[1], 8.75f) << "float mode";
    EXPECT_EQ(values.back(), 0);
}

TEST_F(CCActionTweenTest, InitWithDurationReusesATween) {
    ValueReceiver* r = valueReceiver();
    eng::Object* target = object("Target");
    auto tween = CCActionTween::create(1, &r->object(), "onValue", 0, 1, false);
    // The second initialisation comes before the run and replaces duration, ends and mode. The
    // passes reach 4, 4.5, 5, 5.5 and 6, and integer mode sends just the three whole numbers.
    tween->initWithDuration(0.5f, &r->object(), "onValue", eng::Arg(), 4, 6, true);
    CocosAction::RunAction(target, tween);
    runToEnd(target);
    EXPECT_EQ(values, (std::vector<float>{4, 5, 6}));
}

// Needs no engine, since wholePart is static. A float of 3e9 lies outside int, where a plain cast
// is undefined, so values beyond the range have to end at its limits.
TEST(CCActionTweenWholePart, CutsTowardZeroAndStaysInsideInt) {
    struct Case {
        float v;
        int whole;
    };
    for (const Case c :
         {Case{4.7f, 4}, Case{-4.7f, -4}, Case{0.99f, 0}, Case{3e9f, INT_MAX}, Case{-3e9f, INT_MIN}})
        EXPECT_EQ(CCActionTween::wholePart(c.v), c.whole) << c.v;
}

} // namespace
} // namespace quiz::test
