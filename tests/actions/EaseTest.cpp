// Eases: each curve against values computed here independently (double precision, from the
// curves' definitions), the exact ends, and the curves' notable points.
#include "actions/CCEaseBack.h"
#include "actions/CCEaseBounce.h"
#include "actions/CCEaseElastic.h"
#include "actions/CCEaseExponential.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCEaseSine.h"
#include "actions/CCScaleTo.h"
#include "actions/CocosAction.h"
#include "tests/actions/ActionProbe.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using quiz::test::ProbeAction;
using Inner = std::shared_ptr<CCActionInterval>;
using MakeEase = std::function<std::shared_ptr<CCActionEase>(Inner)>;

constexpr double kPi = std::numbers::pi;

// The standard bounce: three bounces of heights 1/4, 1/16 and 1/64 under 1.
double bounce(double t) {
    // 7.5625 is 2.75 squared, so the first arc, k * t * t, reaches exactly 1 at t = 1 / 2.75,
    // where the next branch takes over.
    const double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    // Each later arc is the same parabola centred on the middle of its interval and lifted so that
    // both its ends come to 1. Here the half width is 0.5 / 2.75, so the squared term adds 0.25 to
    // 0.75 at the ends and nothing at t = 1.5 / 2.75.
    if (t < 2 / 2.75) return k * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
    if (t < 2.5 / 2.75) return k * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
    return k * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

// Runs from 0 to 1 but is negative while t is under 1.70158 / 2.70158, about 0.63. The out and
// in-out references are built from the same polynomial.
double backIn(double t) { return t * t * (2.70158 * t - 1.70158); }

// Right at t = 0, where the sine is -1 and cancels the 1, but not at t = 1: with p = 0.3 it gives
// about 1.0005. Callers that sample the ends must therefore answer 0 and 1 themselves.
double elasticOut(double t, double p) {
    return std::pow(2, -10 * t) * std::sin((t - p / 4) * 2 * kPi / p) + 1;
}

// One table row: make wraps the ease under test around a given inner action, and f is the
// reference it is compared with. The name appears only in failure traces.
struct Curve {
    const char* name;
    MakeEase make;
    std::function<double(double)> f;
};

// The out rows raise t to 1 / rate, so rate 5 becomes the power 0.2. The in-out rows scale each
// half to meet at 0.5: for rate 5, 16 * t^5 is half of (2t)^5. The "rate" row expects t unchanged,
// because the rate base class only stores its rate and leaves the bending to its subclasses.
const Curve kCurves[] = {
    {"In 2", [](Inner i) { return CCEaseIn::create(i, 2); }, [](double t) { return t * t; }},
    {"In 3.5", [](Inner i) { return CCEaseIn::create(i, 3.5f); }, [](double t) { return std::pow(t, 3.5); }},
    {"Out 2", [](Inner i) { return CCEaseOut::create(i, 2); }, [](double t) { return std::sqrt(t); }},
    {"Out 5", [](Inner i) { return CCEaseOut::create(i, 5); }, [](double t) { return std::pow(t, 0.2); }},
    {"InOut 2", [](Inner i) { return CCEaseInOut::create(i, 2); },
     [](double t) { return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }},
    {"InOut 5", [](Inner i) { return CCEaseInOut::create(i, 5); },
     [](double t) { return t < 0.5 ? 16 * std::pow(t, 5) : 1 - 16 * std::pow(1 - t, 5); }},
    {"plain", [](Inner i) { return CCActionEase::create(i); }, [](double t) { return t; }},
    {"rate", [](Inner i) { return CCEaseRateAction::create(i, 3); }, [](double t) { return t; }},
    {"ExponentialIn", [](Inner i) { return CCEaseExponentialIn::create(i); },
     [](double t) { return t == 0 ? 0 : std::pow(2, 10 * (t - 1)) - 0.001; }},
    {"ExponentialOut", [](Inner i) { return CCEaseExponentialOut::create(i); },
     [](double t) { return t == 1 ? 1 : 1 - std::pow(2, -10 * t); }},
    {"ExponentialInOut", [](Inner i) { return CCEaseExponentialInOut::create(i); },
     [](double t) {
         // No special case for the ends, unlike the two exponential rows above: t = 0 gives 0.5 *
         // 2^-10 = 1/2048, and t = 1 falls short of 1 by the same amount.
         return t < 0.5 ? 0.5 * std::pow(2, 10 * (2 * t - 1)) : 0.5 * (2 - std::pow(2, -10 * (2 * t - 1)));
     }},
    {"SineIn", [](Inner i) { return CCEaseSineIn::create(i); },
     [](double t) { return 1 - std::cos(t * kPi / 2); }},
    {"SineOut", [](Inner i) { return CCEaseSineOut::create(i); },
     [](double t) { return std::sin(t * kPi / 2); }},
    {"SineInOut", [](Inner i) { return CCEaseSineInOut::create(i); },
     [](double t) { return (1 - std::cos(kPi * t)) / 2; }},
    {"ElasticIn", [](Inner i) { return CCEaseElasticIn::create(i); },
     [](double t) { return t == 0 || t == 1 ? t : 1 - elasticOut(1 - t, 0.3); }},
    {"ElasticOut 0.4", [](Inner i) { return CCEaseElasticOut::create(i, 0.4f); },
     [](double t) { return t == 0 || t == 1 ? t : elasticOut(t, 0.4); }},
    {"ElasticInOut", [](Inner i) { return CCEaseElasticInOut::create(i); },
     [](double t) {
         // The formula below misses the ends by about 0.00024, more than the test's tolerance, so
         // they are answered directly.
         if (t == 0 || t == 1) return t;
         // u maps t from 0..1 to -1..1. At u = 0 the sine is -1, so both branches give 0.5 and the
         // halves join.
         const double u = 2 * t - 1, p = 0.3, w = 2 * kPi / p;
         return u < 0 ? -0.5 * std::pow(2, 10 * u) * std::sin((u - p / 4) * w)
                      : 0.5 * std::pow(2, -10 * u) * std::sin((u - p / 4) * w) + 1;
     }},
    {"BounceIn", [](Inner i) { return CCEaseBounceIn::create(i); },
     [](double t) { return 1 - bounce(1 - t); }},
    {"BounceOut", [](Inner i) { return CCEaseBounceOut::create(i); }, bounce},
    {"BounceInOut", [](Inner i) { return CCEaseBounceInOut::create(i); },
     [](double t) { return t < 0.5 ? (1 - bounce(1 - 2 * t)) / 2 : bounce(2 * t - 1) / 2 + 0.5; }},
    {"BackIn", [](Inner i) { return CCEaseBackIn::create(i); }, backIn},
    {"BackOut", [](Inner i) { return CCEaseBackOut::create(i); }, [](double t) { return 1 - backIn(1 - t); }},
    {"BackInOut", [](Inner i) { return CCEaseBackInOut::create(i); },
     [](double t) {
         // The in-out form uses a larger overshoot constant, about 2.595 instead of 1.70158.
         const double s = 1.70158 * 1.525;
         // 2 * t covers 0..1 over this half; at its end the bracket is (s + 1) - s = 1, which
         // leaves 0.5.
         if (t < 0.5) return 0.5 * (2 * t) * (2 * t) * ((s + 1) * 2 * t - s);
         // w covers -1..0 over the second half: w = -1 gives 0.5 again, and w = 0 gives exactly 1.
         const double w = 2 * t - 2;
         return 0.5 * w * w * ((s + 1) * w + s) + 1;
     }},
};

class EaseTest : public quiz::test::ActionFixture {
protected:
    // The time an ease passes to its inner action for t.
    float eased(const MakeEase& make, float t) {
        // A fresh probe for each sample, so that entry 0 of its times is the value from this one
        // update. Its duration plays no part, since update takes progress directly.
        auto probe = ProbeAction::create(1);
        auto ease = make(probe);
        ease->startWithTarget(object());
        ease->update(t);
        // at() throws when the ease passed nothing on, so a silent ease cannot look like a 0.
        return probe->times.at(0);
    }
};

TEST_F(EaseTest, EachCurveMatchesItsDefinition) {
    // The samples reach all four bounce arcs, whose borders lie near 0.364, 0.727 and 0.909, and
    // both sides of 0.5, where the in-out curves change formula.
    const float ts[] = {0,     0.05f, 0.1f, 0.2f,  0.25f, 0.3f, 0.4f,  0.45f, 0.5f,
                        0.55f, 0.6f,  0.7f, 0.75f, 0.8f,  0.9f, 0.95f, 0.99f, 1};
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        // The tolerance leaves room for float rounding but is far below the 0.001 taken off
        // ExponentialIn and the 1/2048 offsets of ExponentialInOut, so losing either would fail
        // here.
        for (float t : ts) EXPECT_NEAR(eased(c.make, t), c.f(t), 2e-5) << "t = " << t;
    }
}

TEST_F(EaseTest, EndValues) {
    struct Case {
        const char* name;
        MakeEase make;
        float at0, at1; // compared exactly
    };
    // The expected ends are written in float arithmetic, because some curves land beside 0 or 1
    // and the comparison has no tolerance. Doing the same sum in double could change the last bit.
    const Case cases[] = {
        {"ExponentialIn stops short of 1", [](Inner i) { return CCEaseExponentialIn::create(i); }, 0,
         std::pow(2.0f, 0.0f) - 0.001f},
        {"ExponentialOut", [](Inner i) { return CCEaseExponentialOut::create(i); }, 0, 1},
        {"ExponentialInOut misses both ends", [](Inner i) { return CCEaseExponentialInOut::create(i); },
         0.5f * std::pow(2.0f, -10.0f), 0.5f * (2 - std::pow(2.0f, -10.0f))},
        {"ElasticIn", [](Inner i) { return CCEaseElasticIn::create(i); }, 0, 1},
        {"ElasticOut", [](Inner i) { return CCEaseElasticOut::create(i); }, 0, 1},
        {"ElasticInOut", [](Inner i) { return CCEaseElasticInOut::create(i); }, 0, 1},
        {"BounceOut", [](Inner i) { return CCEaseBounceOut::create(i); }, 0,
         7.5625f * (1 - 0.95454544f) * (1 - 0.95454544f) + 0.984375f},
        {"SineOut", [](Inner i) { return CCEaseSineOut::create(i); }, 0, std::sin(1.5707964f)},
        {"In 2", [](Inner i) { return CCEaseIn::create(i, 2); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eased(c.make, 0), c.at0);
        EXPECT_EQ(eased(c.make, 1), c.at1);
    }
    // These three tie the computed ends above to plain numbers, so a row whose expression repeats
    // a mistake of the ease would still be caught.
    EXPECT_FLOAT_EQ(eased([](Inner i) { return CCEaseExponentialIn::create(i); }, 1), 0.999f);
    EXPECT_FLOAT_EQ(eased([](Inner i) { return CCEaseExponentialInOut::create(i); }, 0), 1 / 2048.0f);
    EXPECT_NEAR(eased([](Inner i) { return CCEaseBounceOut::create(i); }, 1), 1, 1e-6);
}

TEST_F(EaseTest, BounceOutTouchesTheBottomsOfItsBounces) {
    const MakeEase out = [](Inner i) { return CCEaseBounceOut::create(i); };
    // At the middle of an arc, 1.5 / 2.75 here, the squared term vanishes and only the arc's
    // offset remains.
    EXPECT_FLOAT_EQ(eased(out, 0.54545456f), 0.75f);
    EXPECT_FLOAT_EQ(eased(out, 0.8181818f), 0.9375f);
    EXPECT_FLOAT_EQ(eased(out, 0.95454544f), 0.984375f);
    // The first two arcs meet here and both give 1, so it does not matter to which side of the
    // border the float falls.
    EXPECT_NEAR(eased(out, 1 / 2.75f), 1, 1e-6);
}

TEST_F(EaseTest, BackEasesOvershoot) {
    const MakeEase in = [](Inner i) { return CCEaseBackIn::create(i); };
    float lowest = 1;
    float lowestAt = 0;
    // Scans in steps of 0.01. The curve's minimum is at 2 * 1.70158 / (3 * 2.70158), about 0.42,
    // with a value of about -0.1; the tolerance on lowestAt allows a neighbouring step.
    for (int k = 0; k <= 100; ++k) {
        const float t = static_cast<float>(k) / 100;
        if (eased(in, t) < lowest) {
            lowest = eased(in, t);
            lowestAt = t;
        }
    }
    EXPECT_NEAR(lowest, -0.1f, 0.002f);
    EXPECT_NEAR(lowestAt, 0.42f, 0.011f);

    eng::Object* o = object();
    // The same overshoot seen through the runner: growing from 1 to 3 with about 10% excess peaks
    // near 1 + 2 * 1.1 = 3.2, and 3.15 leaves room for passes that miss the peak.
    CocosAction::RunAction(o, CCEaseBackOut::create(CCScaleTo::create(1, 3)));
    float largest = 0;
    for (int i = 0; i < 12; ++i) {
        pass();
        largest = std::max(largest, o->transform().localScale().x);
    }
    EXPECT_GT(largest, 3.15f) << "a scale eased out this way goes past its end";
    EXPECT_NEAR(o->transform().localScale().x, 3, 1e-5f);
}

TEST_F(EaseTest, ZeroPeriodAndZeroRateAreMadeSafe) {
    auto elastic = CCEaseElasticInOut::create(ProbeAction::create(1), 0);
    elastic->startWithTarget(object());
    elastic->update(0);
    elastic->update(1);
    EXPECT_EQ(elastic->getPeriod(), 0) << "the ends leave the period alone";
    // The first update between the ends replaces the zero period, which the sine's angle would
    // otherwise be divided by. The stored value is what 0.3f * 1.5f gives, one float above the
    // literal 0.45f.
    elastic->update(0.5f);
    EXPECT_EQ(elastic->getPeriod(), 0.45000002f);

    for (const MakeEase& make : {MakeEase([](Inner i) { return CCEaseElasticIn::create(i, 0); }),
                                 MakeEase([](Inner i) { return CCEaseElasticOut::create(i, 0); }),
                                 MakeEase([](Inner i) { return CCEaseOut::create(i, 0); })}) {
        for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_TRUE(std::isfinite(eased(make, t))) << t;
    }
    EXPECT_FLOAT_EQ(eased([](Inner i) { return CCEaseOut::create(i, 0); }, 0.3f), 0.3f) << "rate 0 acts as 1";
    // A zero period acts as 0.45, not as the default of 0.3.
    EXPECT_NEAR(eased([](Inner i) { return CCEaseElasticOut::create(i, 0); }, 0.3f), elasticOut(0.3, 0.45),
                2e-5);
}

TEST_F(EaseTest, EaseTakesItsInnerDurationAndPlaysItThrough) {
    eng::Object* o = object();
    auto zero = ProbeAction::create(0);
    auto ease = CCEaseIn::create(zero, 2);
    // A zero duration is raised to the smallest step above it, so progress can still be computed
    // as elapsed over duration.
    EXPECT_EQ(ease->getDuration(), FLT_EPSILON);
    CocosAction::RunAction(o, ease);
    pass();
    pass();
    // Squaring leaves 0 and 1 as they are, so the list shows the start and the end exactly, one
    // per pass.
    EXPECT_EQ(zero->times, (std::vector<float>{0, 1}));
    EXPECT_EQ(CocosAction::NumberOfRunningActions(o), 0);
    EXPECT_EQ(zero->stops, 1);
    EXPECT_EQ(zero->getElapsed(), 0) << "the inner action is never stepped";

    auto probe = ProbeAction::create(2);
    auto later = CCEaseSineIn::create(probe);
    // Changed after wrapping on purpose: the ease must keep the 2 it read in create.
    probe->setDuration(5);
    EXPECT_EQ(later->getDuration(), 2) << "copied when made";
    EXPECT_EQ(CCEaseBounceOut::create(nullptr), nullptr);
}

} // namespace
