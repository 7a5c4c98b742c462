// What reverse gives: playing an action and then its reverse puts the object back, and each
// reverse has the class and settings its kind calls for (null where there is none).
#include "actions/CCBezierBy.h"
#include "actions/CCBezierTo.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBack.h"
#include "actions/CCEaseBounce.h"
#include "actions/CCEaseElastic.h"
#include "actions/CCEaseExponential.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCEaseSine.h"
#include "actions/CCJumpBy.h"
#include "actions/CCJumpTo.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeat.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateBy.h"
#include "actions/CCRotateTo.h"
#include "actions/CCScaleBy.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSpawn.h"
#include "actions/CCSpeed.h"
#include "actions/CocosAction.h"
#include "actions/ExtraAction.h"
#include "tests/actions/ActionProbe.h"

#include <functional>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

using eng::Vec3;
using Action = std::shared_ptr<CCFiniteTimeAction>;

// Compares each axis on its own, so a failure names the one that is off. The default tolerance
// takes up the rounding of many small steps.
void expectVec(Vec3 got, Vec3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The standard inner action here: one second, 10 along x. Its reverse moves -10 along x in the
// same second, which the later checks on eases and speeds rely on.
std::shared_ptr<CCMoveBy> tenRight() { return CCMoveBy::create(1, {10, 0, 0}); }

class ReverseTest : public quiz::test::ActionFixture {
protected:
    // Starts from a pose that is neither the origin, nor unrotated, nor of unit scale, so a
    // reverse that returns to default values instead of the starting ones fails.
    eng::Object* placed() {
        eng::Object* o = object();
        o->transform().setLocalPosition(kPosition);
        o->transform().setLocalEulerAngles(kAngles);
        o->transform().setLocalScale(kScale);
        return o;
    }
    void play(eng::Object* o, std::shared_ptr<CCAction> action) {
        CocosAction::RunAction(o, std::move(action));
        // Passes until the runner holds nothing for the object; the limit keeps an action that
        // never ends from hanging the test.
        for (int i = 0; i < 1000 && CocosAction::NumberOfRunningActions(o) > 0; ++i) pass();
    }
    // Where an interval action moves an object at the origin by its end.
    Vec3 movedBy(const std::shared_ptr<CCActionInterval>& action) {
        eng::Object* o = object();
        // Drives the action directly, without the runner: the start records where the object is,
        // and progress 1 then gives the full displacement in one step.
        action->startWithTarget(o);
        action->update(1);
        return o->transform().localPosition();
    }

    // The components differ from each other, so a mix-up of axes shows.
    const Vec3 kPosition{3, 4, 5};
    const Vec3 kAngles{10, 20, 30};
    const Vec3 kScale{1, 2, 4};
};

TEST_F(ReverseTest, PlayingTheReverseAfterTheActionPutsTheObjectBack) {
    struct Case {
        const char* name;
        std::function<Action()> make;
    };
    const Case cases[] = {
        {"move", [] { return tenRight(); }},
        {"move in world space",
         [] {
             return CCMoveBy::create(0.5f, {1, 2, 3}, CCCoordinate::World);
         }},
        {"move along own axes",
         [] {
             // The offset is turned by the object's rotation, so the reverse has to undo it along
             // the same turned axes.
             return CCMoveBy::create(0.5f, {1, 2, 3}, CCCoordinate::Transform);
         }},
        {"move to",
         [] {
             // From {3, 4, 5} this covers {-10, -4, -3}, a distance that depends on where the
             // object stood when it started.
             return CCMoveTo::create(0.5f, {-7, 0, 2});
         }},
        {"jump",
         [] {
             // The arcs add height only on the way, so what the reverse has to undo at the end is
             // the {10, 5, 0}.
             return CCJumpBy::create(0.5f, {10, 5, 0}, 30, 3);
         }},
        {"jump to",
         [] {
             return CCJumpTo::create(0.5f, {0, 0, 0}, 30, 2);
         }},
        {"path",
         [] {
             return CCBezierBy::create(0.5f, {10, 0, 0}, {0, 10, 0}, {10, 10, 5});
         }},
        {"path to",
         [] {
             return CCBezierTo::create(0.5f, {1, 1, 1}, {0, 10, 0}, {10, 10, 5});
         }},
        {"rotation",
         [] {
             return CCRotateBy::create(0.5f, {40, 100, -20});
         }},
        {"rotation about own axes",
         [] {
             return CCRotateBy::create(0.5f, {40, 0, 0}, CCCoordinate::Transform);
         }},
        {"scale",
         [] {
             // Factors, not offsets: {1, 2, 4} becomes {2, 1, 12}, and the reverse must multiply
             // by {0.5, 2, 1/3}.
             return CCScaleBy::create(0.5f, {2, 0.5f, 3});
         }},
        {"sequence",
         [] {
             // Mixes kinds and lengths; reversing has to turn both the order and each child.
             return CCSequence::create({tenRight(), CCScaleBy::create(0.3f, 2)});
         }},
        {"spawn",
         [] {
             // The parts last 1 s and 0.3 s, so the shorter one is over well before the spawn
             // ends, in both directions.
             return CCSpawn::create({tenRight(), CCRotateBy::create(0.3f, 0, 0, 45)});
         }},
        {"repeat",
         [] {
             // Three rounds move 6 along x in total, which takes three reversed rounds to undo.
             return CCRepeat::create(CCJumpBy::create(0.3f, {2, 0, 0}, 5, 1), 3);
         }},
        {"ease in-out", [] { return CCEaseInOut::create(tenRight(), 2); }},
        {"back ease", [] { return CCEaseBackIn::create(tenRight()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Object* o = placed();
        Action action = c.make();
        play(o, action);
        // Taken only after playing: the "to" kinds learn their displacement when they start, and
        // before that they have no way back to give.
        Action back = action->reverse();
        // A fatal check, since the next lines use the pointer; it ends the whole test and not just
        // this case.
        ASSERT_NE(back, nullptr);
        EXPECT_FLOAT_EQ(back->getDuration(), action->getDuration());
        play(o, back);
        expectVec(o->transform().localPosition(), kPosition);
        expectVec(o->transform().localScale(), kScale);
        // A quaternion and its negative stand for the same rotation, so the dot product of equal
        // rotations is 1 or -1, and its absolute value is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(o->transform().localRotation(), eng::math::fromEuler(kAngles))), 1,
                    1e-5f);
    }
}

TEST_F(ReverseTest, ReversedSequencePlaysItsChildrenInTheOtherOrder) {
    eng::Object* o = object();
    auto sequence =
        CCSequence::create({CCMoveBy::create(0.5f, {10, 0, 0}), CCMoveBy::create(0.5f, {0, 10, 0})});
    auto back = sequence->reverse();
    CocosAction::RunAction(o, back);
    passes(6); // 0.5 s: the first half
    // The first half of the reverse undoes the last child, the move along y. If only the children
    // were reversed and not their order, the object would be at {-10, 0, 0}.
    expectVec(o->transform().localPosition(), {0, -10, 0});
}

TEST_F(ReverseTest, ReversedPathRetracesTheCurve) {
    eng::Object* o = object();
    auto path = CCBezierBy::create(1, {10, 0, 0}, {0, 10, 0}, {10, 10, 0});
    path->startWithTarget(o);
    path->update(0.3f);
    const Vec3 at30 = o->transform().localPosition();
    // Goes on to the end, because the reversed path starts from wherever the object is, and that
    // must be the end of the curve.
    path->update(1);
    auto back = std::dynamic_pointer_cast<CCBezierBy>(path->reverse());
    ASSERT_NE(back, nullptr);
    back->startWithTarget(o);
    // 0.7 of the way back is the point at 0.3 on the way out. Matching it needs the control points
    // swapped as well as the offset negated; the end points alone would not show that.
    back->update(0.7f);
    expectVec(o->transform().localPosition(), at30);
}

TEST_F(ReverseTest, ReverseOfEachKind) {
    // check runs only on a reverse that exists, for settings the type alone does not show.
    struct Case {
        const char* name;
        std::function<Action()> make;
        const std::type_info* type; // null: no reverse
        std::function<void(CCFiniteTimeAction&)> check;
    };
    const auto none = [](CCFiniteTimeAction&) {};
    // Builds a check for the expected rate. The cast to a reference throws if the reverse is not a
    // rate ease, and reading through the base class lets one helper serve the in, out and in-out
    // kinds.
    const auto rate = [](float r) {
        return
            [r](CCFiniteTimeAction& a) { EXPECT_FLOAT_EQ(dynamic_cast<CCEaseRateAction&>(a).getRate(), r); };
    };
    // The same for the period, which the elastic eases keep when reversed.
    const auto period = [](float p) {
        return
            [p](CCFiniteTimeAction& a) { EXPECT_FLOAT_EQ(dynamic_cast<CCEaseElastic&>(a).getPeriod(), p); };
    };
    // Two patterns to keep apart: exponential, sine, elastic, bounce and back eases swap their in
    // and out classes, while the rate eases keep their class and invert the rate, so in with 2
    // becomes in with 0.5. In-out kinds are symmetric and keep both. A reversed call is a plain
    // instant, which calls nothing.
    const Case cases[] = {
        {"rotate to", [] { return CCRotateTo::create(1, 90); }, nullptr, none},
        {"scale to", [] { return CCScaleTo::create(1, 2); }, nullptr, none},
        {"delay", [] { return CCDelayTime::create(0.7f); }, &typeid(CCDelayTime),
         [](CCFiniteTimeAction& a) { EXPECT_FLOAT_EQ(a.getDuration(), 0.7f); }},
        {"empty partner", [] { return ExtraAction::createExtra(); }, &typeid(ExtraAction), none},
        {"call", [] { return CCCallFunc::create(nullptr, "ping"); }, &typeid(CCActionInstant), none},
        {"instant", [] { return std::make_shared<CCActionInstant>(); }, &typeid(CCActionInstant), none},
        {"sequence",
         [] {
             return CCSequence::create({tenRight(), tenRight()});
         },
         &typeid(CCSequence), none},
        {"sequence with a part that has no reverse",
         [] {
             // One child without a reverse makes the whole sequence have none, instead of a
             // sequence that skips it.
             return CCSequence::create({tenRight(), CCRotateTo::create(1, 90)});
         },
         nullptr, none},
        {"spawn",
         [] {
             // The longer part sets the length, so the reverse lasts 2 s and not 1.
             return CCSpawn::create({tenRight(), CCDelayTime::create(2)});
         },
         &typeid(CCSpawn), [](CCFiniteTimeAction& a) { EXPECT_FLOAT_EQ(a.getDuration(), 2); }},
        {"repeat", [] { return CCRepeat::create(tenRight(), 3); }, &typeid(CCRepeat),
         [](CCFiniteTimeAction& a) { EXPECT_FLOAT_EQ(a.getDuration(), 3); }},
        {"repeat forever", [] { return CCRepeatForever::create(tenRight()); }, &typeid(CCRepeatForever),
         none},
        {"scale by",
         [] {
             return CCScaleBy::create(1, {2, 4, 0.5f});
         },
         &typeid(CCScaleBy), none},
        {"plain ease", [] { return CCActionEase::create(tenRight()); }, &typeid(CCActionEase), none},
        {"rate", [] { return CCEaseRateAction::create(tenRight(), 2); }, &typeid(CCEaseRateAction),
         rate(0.5f)},
        {"in", [] { return CCEaseIn::create(tenRight(), 2); }, &typeid(CCEaseIn), rate(0.5f)},
        {"out", [] { return CCEaseOut::create(tenRight(), 4); }, &typeid(CCEaseOut), rate(0.25f)},
        {"in-out", [] { return CCEaseInOut::create(tenRight(), 2); }, &typeid(CCEaseInOut), rate(2)},
        {"exponential in", [] { return CCEaseExponentialIn::create(tenRight()); },
         &typeid(CCEaseExponentialOut), none},
        {"exponential out", [] { return CCEaseExponentialOut::create(tenRight()); },
         &typeid(CCEaseExponentialIn), none},
        {"exponential in-out", [] { return CCEaseExponentialInOut::create(tenRight()); },
         &typeid(CCEaseExponentialInOut), none},
        {"sine in", [] { return CCEaseSineIn::create(tenRight()); }, &typeid(CCEaseSineOut), none},
        {"sine out", [] { return CCEaseSineOut::create(tenRight()); }, &typeid(CCEaseSineIn), none},
        {"sine in-out", [] { return CCEaseSineInOut::create(tenRight()); }, &typeid(CCEaseSineInOut), none},
        {"elastic", [] { return CCEaseElastic::create(tenRight()); }, nullptr, none},
        {"elastic in", [] { return CCEaseElasticIn::create(tenRight(), 0.4f); }, &typeid(CCEaseElasticOut),
         period(0.4f)},
        {"elastic out", [] { return CCEaseElasticOut::create(tenRight()); }, &typeid(CCEaseElasticIn),
         period(0.3f)},
        {"elastic in-out", [] { return CCEaseElasticInOut::create(tenRight(), 0.6f); },
         &typeid(CCEaseElasticInOut), period(0.6f)},
        {"bounce", [] { return CCEaseBounce::create(tenRight()); }, &typeid(CCEaseBounce), none},
        {"bounce in", [] { return CCEaseBounceIn::create(tenRight()); }, &typeid(CCEaseBounceOut), none},
        {"bounce out", [] { return CCEaseBounceOut::create(tenRight()); }, &typeid(CCEaseBounceIn), none},
        {"bounce in-out", [] { return CCEaseBounceInOut::create(tenRight()); }, &typeid(CCEaseBounceInOut),
         none},
        {"back in", [] { return CCEaseBackIn::create(tenRight()); }, &typeid(CCEaseBackOut), none},
        {"back out", [] { return CCEaseBackOut::create(tenRight()); }, &typeid(CCEaseBackIn), none},
        {"back in-out", [] { return CCEaseBackInOut::create(tenRight()); }, &typeid(CCEaseBackInOut), none},
        {"ease of an action with no reverse", [] { return CCEaseIn::create(CCScaleTo::create(1, 2), 2); },
         nullptr, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reversed without having been played, so only kinds that need no start position give a
        // reverse here.
        Action back = c.make()->reverse();
        if (!c.type) {
            EXPECT_EQ(back, nullptr);
            continue;
        }
        ASSERT_NE(back, nullptr);
        // typeid on a reference to a polymorphic object gives its actual class, and the comparison
        // is exact: a subclass of the expected type does not pass. The named reference also keeps
        // a call with side effects out of the typeid operand.
        const CCFiniteTimeAction& reversed = *back;
        EXPECT_EQ(typeid(reversed), *c.type);
        c.check(*back);
        // Only eases have an inner action to look at; the other kinds are done after their own
        // check.
        if (auto* ease = dynamic_cast<CCActionEase*>(back.get())) {
            expectVec(movedBy(ease->getInnerAction()), {-10, 0, 0}); // the inner action is reversed too
            // The reversed ease has taken the one second of the reversed inner move.
            EXPECT_FLOAT_EQ(ease->getDuration(), 1);
        }
    }
}

TEST_F(ReverseTest, ReverseOfASpeedKeepsItsFactor) {
    auto speed = CCSpeed::create(tenRight(), 3);
    auto back = speed->reverse();
    ASSERT_NE(back, nullptr);
    // Unlike an ease's rate, the factor is not inverted: the way back plays at the same three-fold
    // speed.
    EXPECT_EQ(back->getSpeed(), 3);
    expectVec(movedBy(back->getInnerAction()), {-10, 0, 0});
    // With an inner action that cannot be reversed there is nothing to wrap, so the result is
    // null, as it is for eases.
    EXPECT_EQ(CCSpeed::create(CCRotateTo::create(1, 5), 2)->reverse(), nullptr);
}

} // namespace
