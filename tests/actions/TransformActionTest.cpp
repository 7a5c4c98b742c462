// Moves, hops, paths, rotations and scales in the three spaces.
#include "actions/CCBezierBy.h"
#include "actions/CCBezierTo.h"
#include "actions/CCJumpBy.h"
#include "actions/CCJumpTo.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeat.h"
#include "actions/CCRotateBy.h"
#include "actions/CCRotateTo.h"
#include "actions/CCScaleBy.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CocosAction.h"
#include "tests/actions/ActionProbe.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

using eng::Vec3;

// The tolerance is absolute and applies to each axis separately.
void expectVec(Vec3 got, Vec3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// Same rotation, whatever Euler triple describes it.
void expectSameRotation(eng::Quat got, eng::Quat want) {
    // A quaternion and its negative describe one rotation, hence the absolute value. The dot
    // product of two unit quaternions is the cosine of half the angle between them, so a tolerance
    // of 1e-5 allows about half a degree.
    EXPECT_NEAR(std::abs(glm::dot(got, want)), 1.0f, 1e-5f);
}

class TransformActionTest : public quiz::test::ActionFixture {
protected:
    // Runs until the runner has dropped every action of the object.
    void runOut(eng::Object* o) {
        // The cap ends the loop when an action never finishes; the test then fails on its expected
        // values instead of hanging.
        for (int i = 0; i < 1000 && CocosAction::NumberOfRunningActions(o) > 0; ++i) pass();
    }
    // An object under a parent that is moved, turned 90 degrees about z and scaled by 2.
    eng::Object* childOfTurnedParent() {
        // A local point (x, y) of the child lies at world (100 - 2y, 2x), so local (10, 0) is
        // world (100, 20). The three different settings make a mixed-up space visible in the
        // numbers.
        eng::Object* parent = object("parent");
        parent->transform().setLocalPosition({100, 0, 0});
        parent->transform().setLocalEulerAngles({0, 0, 90});
        parent->transform().setLocalScale(Vec3(2));
        return e().createObject("child", parent);
    }
};

TEST_F(TransformActionTest, TwoMovesOnOneObjectAddUp) {
    eng::Object* o = object();
    o->transform().setLocalPosition({5, 5, 0});
    CocosAction::RunAction(o, CCMoveBy::create(1, {0, 100, 0}));
    CocosAction::RunAction(o, CCMoveBy::create(1, {100, 0, 0}));
    // Five passes give the times 0, 0.1, 0.2, 0.3 and 0.4, so each move has done 40 of its 100: 5
    // + 40 = 45 on both axes. A move that wrote start plus offset on each update would wipe out
    // the other's share.
    passes(5);
    expectVec(o->transform().localPosition(), {45, 45, 0});
    runOut(o);
    expectVec(o->transform().localPosition(), {105, 105, 0});
}

TEST_F(TransformActionTest, MoveToMeasuresItsOffsetWhenItStarts) {
    eng::Object* o = object();
    // The MoveTo begins where the MoveBy ended, at (10, 0, 0), so its offset is (-10, 50, 0), and
    // 0.4 of that leads to (6, 20, 0). Measured from the origin, when the sequence was run, x
    // would have stayed at 10.
    auto sequence =
        CCSequence::create({CCMoveBy::create(0.5f, {10, 0, 0}), CCMoveTo::create(0.5f, {0, 50, 0})});
    CocosAction::RunAction(o, sequence);
    o->transform().setLocalPosition({0, 0, 0});
    for (int i = 0; i < 8; ++i) pass(); // 0.7 s: the MoveTo is 0.2 s in, from (10, 0, 0)
    expectVec(o->transform().localPosition(), {6, 20, 0});
    runOut(o);
    expectVec(o->transform().localPosition(), {0, 50, 0});
}

TEST_F(TransformActionTest, MovesInEachSpace) {
    struct Case {
        CCCoordinate coord;
        Vec3 local, world; // where a move of (10, 0, 0) from the origin ends
    };
    // In world space, 10 along x is taken back through the parent's turn and scale: (10, 0)
    // becomes local (0, -5). In the object's own space the length is 10 world units, so the
    // parent's scale of 2 leaves a local step of 5.
    const Case cases[] = {
        {CCCoordinate::Local, {10, 0, 0}, {100, 20, 0}},
        {CCCoordinate::World, {0, -5, 0}, {110, 0, 0}},
        // Along the object's own x axis, turned 90 degrees about z like its parent: world up.
        {CCCoordinate::Transform, {5, 0, 0}, {100, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.coord));
        eng::Object* o = childOfTurnedParent();
        // With no angles of its own the child is turned by its parent alone, which makes its x
        // axis point up in the world.
        if (c.coord == CCCoordinate::Transform) o->transform().setLocalEulerAngles({0, 0, 0});
        CocosAction::RunAction(o, CCMoveBy::create(0.5f, {10, 0, 0}, c.coord));
        runOut(o);
        expectVec(o->transform().localPosition(), c.local);
        expectVec(o->transform().position(), c.world);
    }
}

TEST_F(TransformActionTest, TransformSpaceMovesAlongTheObjectsOwnAxes) {
    eng::Object* o = object();
    // There is no parent here, so the object's own turn decides the direction: its x axis points
    // along y.
    o->transform().setLocalEulerAngles({0, 0, 90});
    CocosAction::RunAction(o, CCMoveBy::create(0.5f, {10, 0, 0}, CCCoordinate::Transform));
    runOut(o);
    expectVec(o->transform().localPosition(), {0, 10, 0});
}

TEST_F(TransformActionTest, UnknownSpaceLeavesTheObjectAlone) {
    eng::Object* o = object();
    o->transform().setLocalPosition({1, 2, 3});
    // 7 is none of the three spaces used above. The actions must still run to their end and be
    // dropped, without writing a position or an angle.
    CocosAction::RunAction(o, CCMoveBy::create(0.2f, {10, 0, 0}, static_cast<CCCoordinate>(7)));
    CocosAction::RunAction(o, CCRotateBy::create(0.2f, 45, static_cast<CCCoordinate>(7)));
    runOut(o);
    expectVec(o->transform().localPosition(), {1, 2, 3});
    expectVec(o->transform().localEulerAngles(), {0, 0, 0});
}

TEST_F(TransformActionTest, JumpsArePeaksOfTheGivenHeight) {
    struct Case {
        float t;
        Vec3 offset;
    };
    // Two hops of height 100 over (40, 0, 0).
    const Case cases[] = {{0, {0, 0, 0}},        {0.25f, {10, 100, 0}}, {0.5f, {20, 0, 0}},
                          {0.75f, {30, 100, 0}}, {1, {40, 0, 0}},       {0.125f, {5, 75, 0}}};
    eng::Object* o = object();
    o->transform().setLocalPosition({1, 1, 1});
    auto jump = CCJumpBy::create(1, {40, 0, 0}, 100, 2);
    // Started by hand and not through the runner, so that update() can be given chosen times.
    jump->startWithTarget(o);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        jump->update(c.t);
        expectVec(o->transform().localPosition(), Vec3(1) + c.offset);
    }
}

TEST_F(TransformActionTest, JumpToLandsOnItsEndAgainWhenRestarted) {
    eng::Object* o = object();
    o->transform().setLocalPosition({-30, 0, 0});
    // The second round starts at the end point, so its offset has to be measured again and comes
    // out as 0. Keeping the first round's offset of 50 would land the object on 70.
    CocosAction::RunAction(o, CCRepeat::create(CCJumpTo::create(0.5f, {20, 0, 0}, 50, 1), 2));
    runOut(o);
    expectVec(o->transform().localPosition(), {20, 0, 0});
}

TEST_F(TransformActionTest, BezierPathsPassThroughTheirCurve) {
    struct Case {
        float t;
        Vec3 offset;
    };
    // End (100, 0, 0), controls (0, 100, 0) and (100, 100, 0).
    const Case cases[] = {
        {0, {0, 0, 0}}, {0.5f, {50, 75, 0}}, {0.25f, {15.625f, 56.25f, 0}}, {1, {100, 0, 0}}};
    for (bool absolute : {false, true}) {
        SCOPED_TRACE(absolute ? "CCBezierTo" : "CCBezierBy");
        eng::Object* o = object();
        // Away from the origin, so that points taken as offsets and points taken as positions give
        // different paths.
        const Vec3 start(10, -10, 5);
        o->transform().setLocalPosition(start);
        std::shared_ptr<CCBezierBy> path;
        // Both forms name the end first and the two controls after it. The To form gets the same
        // points shifted by the start, so one table serves both.
        if (absolute)
            path = CCBezierTo::create(1, start + Vec3(100, 0, 0), start + Vec3(0, 100, 0),
                                      start + Vec3(100, 100, 0));
        else
            path = CCBezierBy::create(1, ccBezierConfig{{100, 0, 0}, {0, 100, 0}, {100, 100, 0}});
        path->startWithTarget(o);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.t);
            path->update(c.t);
            expectVec(o->transform().localPosition(), start + c.offset);
        }
    }
}

TEST_F(TransformActionTest, RotationsInEachSpace) {
    // Local: the local angles move; World: the world angles move; Transform: about the own axes.
    {
        eng::Object* o = childOfTurnedParent();
        o->transform().setLocalEulerAngles({0, 0, 10});
        // The local z angle goes from 10 to 90 whatever the parent's turn is.
        CocosAction::RunAction(o, CCRotateBy::create(0.5f, 0, 0, 80));
        runOut(o);
        expectVec(o->transform().localEulerAngles(), {0, 0, 90});
    }
    {
        eng::Object* o = childOfTurnedParent();
        CocosAction::RunAction(o, CCRotateBy::create(0.5f, {30, 0, 0}, CCCoordinate::World));
        runOut(o);
        // The parent gives a world turn of (0, 0, 90), and the action adds 30 to its x angle. The
        // rotations are compared as quaternions because the angles read back may be another triple
        // for the same turn.
        expectSameRotation(o->transform().rotation(), eng::math::fromEuler({30, 0, 90}));
    }
    {
        eng::Object* o = object();
        o->transform().setLocalEulerAngles({0, 90, 0});
        CocosAction::RunAction(o, CCRotateBy::create(0.5f, {90, 0, 0}, CCCoordinate::Transform));
        runOut(o);
        // The added turn stands on the right of the product, which applies it about the axes as
        // the object has already been turned.
        expectSameRotation(o->transform().localRotation(),
                           eng::math::fromEuler({0, 90, 0}) * eng::math::fromEuler({90, 0, 0}));
    }
}

TEST_F(TransformActionTest, RotateToTurnsTheShorterWay) {
    struct Case {
        float from, to, halfway;
    };
    // The difference is brought into half a turn either way: 10 to 350 is -20, halfway 0, and 0 to
    // 270 is -90, halfway -45, read as 315. An exact half turn keeps its sign: 0 to 180 passes 90,
    // and 90 to -90 passes 0.
    const Case cases[] = {{350, 0, 355}, {10, 350, 0}, {0, 180, 90}, {0, 270, 315}, {90, -90, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        eng::Object* o = object();
        o->transform().setLocalEulerAngles({0, 0, c.from});
        auto rotate = CCRotateTo::create(1, 0, 0, c.to);
        rotate->startWithTarget(o);
        rotate->update(0.5f);
        EXPECT_NEAR(o->transform().localEulerAngles().z, c.halfway, 1e-3f);
        rotate->update(1);
        // Angles are read back from 0 up to 360, so an end of -90 shows as 270.
        EXPECT_NEAR(o->transform().localEulerAngles().z, eng::math::wrap360(c.to), 1e-3f);
    }
}

TEST_F(TransformActionTest, ScalesPerAxis) {
    struct Case {
        Vec3 from;
        std::function<std::shared_ptr<CCActionInterval>()> make;
        Vec3 end;
    };
    // ScaleBy multiplies each axis by its factor, so 2 turns (0.5, 1, 1) into (1, 2, 2); ScaleTo
    // with the same 2 ends at (2, 2, 2). The last case has a duration of 0 and must still arrive,
    // even at a scale of 0 on one axis.
    const Case cases[] = {
        {{1, 1, 1}, [] { return CCScaleBy::create(0.3f, 2); }, {2, 2, 2}},
        {{0.5f, 1, 1}, [] { return CCScaleBy::create(0.3f, 2); }, {1, 2, 2}},
        {{2, 2, 2},
         [] {
             return CCScaleBy::create(0.3f, {0.5f, 1, 3});
         },
         {1, 2, 6}},
        {{0.5f, 1, 1}, [] { return CCScaleTo::create(0.3f, 2); }, {2, 2, 2}},
        {{3, 3, 3}, [] { return CCScaleTo::create(0, 1, 2, 0); }, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        eng::Object* o = object();
        o->transform().setLocalScale(c.from);
        CocosAction::RunAction(o, c.make());
        runOut(o);
        expectVec(o->transform().localScale(), c.end);
    }
}

TEST_F(TransformActionTest, StartValuesAreTakenWhenTheActionIsRun) {
    eng::Object* o = object();
    o->transform().setLocalScale(Vec3(1));
    // If the start were read in the first pass instead, the scale expected below would be 2.
    CocosAction::RunAction(o, CCScaleTo::create(0.5f, 3));
    o->transform().setLocalScale(Vec3(2)); // after the run, before the first pass
    pass();                                // update(0) puts back the start read at the run
    expectVec(o->transform().localScale(), Vec3(1));
}

TEST_F(TransformActionTest, LostTargetMakesUpdatesDoNothing) {
    eng::Object* o = object();
    // The array shares ownership, so the actions outlive the object they work on.
    const std::shared_ptr<CCActionInterval> actions[] = {
        CCMoveBy::create(1, {1, 0, 0}),
        CCMoveTo::create(1, {1, 0, 0}),
        CCJumpBy::create(1, {1, 0, 0}, 1, 1),
        CCBezierBy::create(1, {}, {}, {1, 1, 1}),
        CCRotateBy::create(1, 10),
        CCRotateTo::create(1, 10),
        CCScaleTo::create(1, 2),
        CCScaleBy::create(1, 2),
    };
    // These are not in the runner's list, so no runner stops them when the object goes; each
    // action has to find out by itself that its target is lost.
    for (const auto& a : actions) a->startWithTarget(o);
    e().destroy(o);
    pass();
    for (const auto& a : actions) {
        a->update(0.5f); // must not touch the freed object
        EXPECT_EQ(a->getTarget(), nullptr);
    }
}

} // namespace
