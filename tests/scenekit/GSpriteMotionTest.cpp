// A sprite's moves and forces, the action speed, the global pause, its plug-ins held weakly, and its
// tree copied by Instantiate.
#include "engine/physics/RigidBody.h"
#include "engine/scene/RequiredFields.h"
#include "scenekit/GSprite.h"
#include "tests/scenekit/SpriteKit.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace quiz::test {
namespace {

using eng::Vec3;

// Tells a sprite that runs its operator from one that stands still: the pause test compares the
// count before, during and after.
class CountingOperator : public GSprite::SpriteOperator {
public:
    void operate(GSprite&) override { ++calls; }
    int calls = 0;
};

class SpriteMotionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        kit = std::make_unique<SpriteKit>(e());
        // One frame passes before a test gives orders, so the sprites are already running when the
        // first action or move arrives.
        frame();
    }
    // Without gravity the velocity comes from the sprite's forces alone, which lets the tests
    // expect force times step exactly, at the body's default mass.
    eng::RigidBody* body(GSprite* s) {
        auto* b = s->object().addComponent<eng::RigidBody>();
        b->useGravity = false;
        return b;
    }
    std::unique_ptr<SpriteKit> kit;
};

TEST_F(SpriteMotionTest, ANegativeActionSpeedStopsTimeAndCoolDownsNotMoves) {
    kit->hero->changeAction("sweep", 0);
    kit->foe->changeAction("idle", 0);
    e().runFor(0.1f);
    // The foe in "idle" has no blade in its action, so only the hero's blade on the foe's body
    // makes a record.
    ASSERT_EQ(kit->hero->cooldownList.size(), 1u);
    kit->hero->setActionAccel(-2);
    EXPECT_EQ(kit->hero->getActionAccel(), 0);
    // Both values are read after the speed was clamped to 0. From here on nothing may be added or
    // subtracted, hence the exact comparisons below.
    const float time = kit->hero->getCurrentActionTime();
    const float left = kit->hero->cooldownList[0]->cooldownTime;
    // A distance of 1 at speed 10 takes 0.1 s, well within the second that follows. Raised by 1,
    // the blade spans y 1.1 to 2.1 and still meets the foe's body, which ends at 1.2; the count of
    // one hit thus shows a frozen cool-down and not a lost contact.
    kit->hero->moveTo(Vec3(0, 1, 0), 10);
    e().runFor(1);
    EXPECT_EQ(kit->hero->getCurrentActionTime(), time);
    ASSERT_EQ(kit->hero->cooldownList.size(), 1u);
    EXPECT_EQ(kit->hero->cooldownList[0]->cooldownTime, left);
    EXPECT_EQ(kit->hero->arrivals, 1);
    EXPECT_EQ(kit->hero->hits.size(), 1u);
}

TEST_F(SpriteMotionTest, MoveToTravelsTheDisplacementOfTheCallAndArrivesOnce) {
    TestSprite* hero = kit->hero;
    hero->moveTo(1, 0, 0, 2);
    e().runFor(0.25f);
    hero->trans().translateWorld({0, 5, 0}); // pushed meanwhile
    // secondsUntil counts from its own call, so the 0.25 s already run are added. A distance of 1
    // at speed 2 should take 0.5 s, give or take one and a half frames.
    const float seconds = secondsUntil(
                              e(), [&] { return hero->arrivals > 0; }, 2) +
                          0.25f;
    EXPECT_NEAR(seconds, 0.5f, 1.5f / 60);
    // More time after the arrival, to show that the hook is not called again.
    e().runFor(0.5f);
    EXPECT_EQ(hero->arrivals, 1);
    EXPECT_FALSE(hero->isMovingTo);
    // The push of 5 in y is kept: the move adds what is left of its displacement to wherever the
    // sprite is, and does not steer for a fixed point.
    EXPECT_TRUE(eng::math::approximately(hero->trans().position(), Vec3(1, 5, 0)));
}

TEST_F(SpriteMotionTest, MoveGoesBySpeedTimesTheFrameTime) {
    // This frame sets the time that move multiplies by: 6 * 0.5 = 3 and -2 * 0.5 = -1. Each move
    // shows in the position at once, with no further frame.
    frame(0.5f);
    kit->hero->move(6, 0, 0);
    EXPECT_NEAR(kit->hero->trans().position().x, 3, 1e-5);
    kit->hero->move(Vec3(0, -2, 0));
    EXPECT_NEAR(kit->hero->trans().position().y, -1, 1e-5);
}

TEST_F(SpriteMotionTest, ForcesActInThePhysicsStepAndTheStampsClear) {
    eng::RigidBody* b = body(kit->hero);
    kit->hero->trans().setEulerAngles({0, 90, 0}); // own +z is world +x
    frame();
    kit->hero->addForce(0, 10, 0);
    kit->hero->addRelativeForce(Vec3(0, 0, 5));
    frame(0.02f); // one fixed step
    // 10 * 0.02 = 0.2 upwards from the world force. The relative force of 5 along the sprite's own
    // z comes out as 0.1 on world x after the turn by 90 degrees.
    EXPECT_NEAR(b->velocity().y, 10 * 0.02f, 1e-5);
    EXPECT_NEAR(b->velocity().x, 5 * 0.02f, 1e-5);
    EXPECT_NEAR(b->velocity().z, 0, 1e-5);
    // Forces gather in the stamps until a physics step uses them. Were they not cleared, one
    // addForce would push again in each later step.
    EXPECT_EQ(kit->hero->forceStamp, Vec3(0));
    EXPECT_EQ(kit->hero->forceRelativeStamp, Vec3(0));
    kit->hero->setForce(1, 2, 3);
    EXPECT_EQ(kit->hero->getForce(), Vec3(1, 2, 3));

    kit->foe->addForce(1, 1, 1);
    kit->foe->addRelativeForce(1, 1, 1);
    frame(0.02f);
    EXPECT_EQ(kit->foe->forceStamp, Vec3(0)) << "cleared without a body too";
    EXPECT_EQ(kit->foe->forceRelativeStamp, Vec3(0));
    EXPECT_EQ(kit->foe->getForce(), Vec3(0));
    // With no body there is nothing to hold the value, so getForce still reads zero after
    // setForce.
    kit->foe->setForce(1, 2, 3);
    EXPECT_EQ(kit->foe->getForce(), Vec3(0));
}

TEST_F(SpriteMotionTest, PauseFreezesEverySpriteButContacts) {
    CountingOperator op;
    kit->hero->setOperator(&op);
    kit->hero->changeAction("attack", 0);
    kit->foe->changeAction("sweep", 0);
    eng::RigidBody* b = body(kit->hero);
    kit->hero->moveTo(Vec3(0, 1, 0), 1);
    frame();
    // Taken after one frame of normal running and right before the pause, so that any later
    // difference belongs to the paused second.
    const int operated = op.calls, updates = kit->hero->updates;
    const float time = kit->hero->getCurrentActionTime();
    const Vec3 at = kit->hero->trans().position();
    ASSERT_EQ(kit->foe->cooldownList.size(), 1u) << "the foe's blade is on the hero's body";
    const float left = kit->foe->cooldownList[0]->cooldownTime;

    GSprite::PauseSprite();
    kit->hero->addForce(0, 50, 0);
    // One second is long enough for each frozen thing to have changed: the blade's window opens at
    // 0.2, the foe's cool-down lasts 0.5, and the move of 1 at speed 1 would be about done.
    e().runFor(1);
    EXPECT_EQ(op.calls, operated);
    EXPECT_EQ(kit->hero->updates, updates);
    EXPECT_EQ(kit->hero->getCurrentActionTime(), time);
    EXPECT_EQ(kit->foe->cooldownList[0]->cooldownTime, left);
    EXPECT_FALSE(kit->on(kit->hero, "Weapon/Blade")) << "its window would have opened at 0.2";
    EXPECT_EQ(kit->hero->trans().position(), at);
    EXPECT_EQ(b->velocity(), Vec3(0)) << "the force waits";
    EXPECT_GE(kit->hero->hits.size(), 1u) << "contacts still report";

    GSprite::ResumeSprite();
    frame(0.02f);
    // The force added during the pause acts in the first step after it: 50 * 0.02 = 1.
    EXPECT_NEAR(b->velocity().y, 50 * 0.02f, 1e-5);
    EXPECT_GT(op.calls, operated);
}

TEST_F(SpriteMotionTest, ANewEngineStartsUnpausedWithAnEmptyPool) {
    kit->hero->changeAction("sweep", 0);
    kit->foe->changeAction("sweep", 0);
    e().runFor(0.1f);
    // Puts records into the pool, so that finding it empty later means something.
    kit->hero->clearCoolDown();
    ASSERT_FALSE(GSprite::cooldownPool.empty());
    GSprite::PauseSprite();
    // The kit holds a reference to the old engine and plain pointers into its scene, so it goes
    // before the engine is replaced.
    kit.reset();
    // The new engine is constructed before the assignment destroys the old one, so both exist for
    // a moment. The static pause flag and pool must be clean once both steps are over.
    engine = std::make_unique<eng::Engine>(headlessConfig());
    EXPECT_FALSE(GSprite::isSpritePause);
    EXPECT_TRUE(GSprite::cooldownPool.empty());
    EXPECT_FALSE(GDataBase::IsDatabaseExist());
}

TEST_F(SpriteMotionTest, ADestroyedPlugInReadsAsNone) {
    e().destroy(kit->heroPlayer);
    frame();
    EXPECT_EQ(kit->hero->getActionPlayer(), nullptr);
    // "idle" has time 0 in the data and takes its length from the player's animation.
    // kit->heroPlayer itself dangles by now; only the sprite's own reference turns to null.
    kit->hero->changeAction("idle", 2); // would call the player
    frame();
    EXPECT_EQ(kit->hero->getCurrentActionTime(), 0) << "no player, no animation time: the pass has length 0";
}

TEST_F(SpriteMotionTest, ACopyOfASpriteHasItsOwnColliders) {
    eng::Object* copy = e().instantiate(&kit->hero->object());
    frame();
    auto* twin = copy->getComponent<TestSprite>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->spriteName, "hero");
    twin->changeAction("sweep", 0);
    // The sweep's blade runs from the start of the action, so it is on without another frame. Its
    // master must be the twin: references inside the copied tree have to point into the copy, or
    // the twin would switch the hero's blade.
    GCollider* blade = copy->find("Weapon/Blade")->getComponent<GCollider>();
    EXPECT_TRUE(blade->object().activeSelf());
    EXPECT_EQ(blade->masterSprite, twin);
    EXPECT_FALSE(kit->on(kit->hero, "Weapon/Blade")) << "the original's stays off";
    EXPECT_EQ(eng::RequiredFields::missing(e()), std::vector<std::string>{});
}

} // namespace
} // namespace quiz::test
