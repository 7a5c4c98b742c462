// Hits between sprites through real trigger contacts: one onCollide per side and cool-down, the
// single-collide rule, cool-downs ending by time or by a change of action, colliders of one sprite, a
// plain collider's native contact, and a hit whose data base has gone.
#include "scenekit/GSprite.h"
#include "tests/scenekit/SpriteKit.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace quiz::test {
namespace {

// The kit stands the hero at x = 0 and the foe at x = 3, already in reach: the hero's blade spans
// x 1.5 to 2.5 and the foe's body starts at 2.4, and the same 0.1 overlap holds mirrored. Contacts
// therefore begin once an action has the colliders on, without moving anyone.
class SpriteHitTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        kit = std::make_unique<SpriteKit>(e());
    }
    // A second foe whose body also stands in the hero's blade.
    TestSprite* secondFoe() {
        e().beginBatch();
        // At z = 0.2 this body spans z -0.4 to 0.8, so it crosses the hero's blade (z -0.5 to 0.5)
        // together with the first foe's body.
        TestSprite* s = kit->sprite("Foe2", "foe", {3, 0, 0.2f}, -2);
        e().endBatch();
        return s;
    }
    // typeA is the type of the recording sprite's own collider and typeB that of the target's. One
    // contact thus reads blade/body on one side and body/blade on the other.
    static long count(const TestSprite* s, const std::string& target, const std::string& a,
                      const std::string& b) {
        return std::count_if(s->hits.begin(), s->hits.end(), [&](const TestSprite::Hit& h) {
            return h.target == target && h.typeA == a && h.typeB == b;
        });
    }
    std::unique_ptr<SpriteKit> kit;
};

TEST_F(SpriteHitTest, EachSideHitsOncePerCoolDown) {
    frame();
    kit->hero->changeAction("sweep", 0);
    kit->foe->changeAction("sweep", 0);
    // 0.4 s lies inside the 0.5 s cool-down, so a lasting contact counts once. The 0.3 s further
    // down bring the total to 0.7 s: one cool-down has run out, the next would last until about
    // 1.0.
    e().runFor(0.4f); // cool-downs 0.5
    EXPECT_EQ(count(kit->hero, "Foe", "blade", "body"), 1);
    EXPECT_EQ(count(kit->hero, "Foe", "body", "blade"), 1);
    EXPECT_EQ(count(kit->foe, "Hero", "blade", "body"), 1);
    EXPECT_EQ(count(kit->foe, "Hero", "body", "blade"), 1);
    EXPECT_EQ(kit->hero->hits.size(), 2u);
    // One record per pairing: own blade on the foe's body, and own body under the foe's blade.
    EXPECT_EQ(kit->hero->cooldownList.size(), 2u);
    e().runFor(0.3f);
    EXPECT_EQ(count(kit->hero, "Foe", "blade", "body"), 2) << "the cool-down ran out";
    EXPECT_EQ(count(kit->foe, "Hero", "blade", "body"), 2);
}

// The blade of "sweep" is single-collide, so one foe takes the hit and the other is refused. The
// blade of "attack" is not: its window opens at 0.2 and its cool-down is 0.3, so by 0.4 s each foe
// is hit exactly once, which makes 2.
struct TargetCase {
    const char* action;
    long heroHits; // of the blade on a body, with two foes in reach, in 0.4 s
};

class SecondTarget : public SpriteHitTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(SecondTarget, SingleCollideRefusesASecondTarget) {
    secondFoe();
    frame();
    kit->hero->changeAction(GetParam().action, 0);
    kit->foe->changeAction("idle", 0);
    // Relies on findAll listing Foe2, the sprite created last, at the end. "idle" names only the
    // body, so both foes are mere targets.
    e().findAll<TestSprite>().back()->changeAction("idle", 0);
    e().runFor(0.4f);
    EXPECT_EQ(count(kit->hero, "Foe", "blade", "body") + count(kit->hero, "Foe2", "blade", "body"),
              GetParam().heroHits);
    EXPECT_EQ(count(kit->hero, "Foe", "blade", "body"), 1) << "the first in contact order";
}

INSTANTIATE_TEST_SUITE_P(Collisions, SecondTarget,
                         ::testing::Values(TargetCase{"sweep", 1}, TargetCase{"attack", 2}),
                         [](const auto& info) { return std::string(info.param.action); });

TEST_F(SpriteHitTest, AChangeOfActionEndsTheCoolDowns) {
    frame();
    kit->hero->changeAction("sweep", 0);
    kit->foe->changeAction("idle", 0);
    e().runFor(0.2f);
    ASSERT_EQ(count(kit->hero, "Foe", "blade", "body"), 1);
    // Starting the same action again counts as a change. The 0.5 s cool-down was only 0.2 s old,
    // so the second hit at about 0.25 s can come only from the cleared list.
    kit->hero->changeAction("sweep", 0);
    EXPECT_TRUE(kit->hero->cooldownList.empty());
    e().runFor(0.05f);
    EXPECT_EQ(count(kit->hero, "Foe", "blade", "body"), 2);
}

TEST_F(SpriteHitTest, CollidersOfOneSpriteNeverHitEachOther) {
    // Moved out of reach, so that an empty record of the hugger speaks of its own colliders alone.
    kit->foe->object().transform().setPosition({50, 0, 0});
    e().beginBatch();
    TestSprite* self = kit->sprite("Hugger", "foe", {-20, 0, 0}, 0.5f); // its blade inside its own body
    e().endBatch();
    frame();
    self->changeAction("sweep", 0);
    e().runFor(0.3f);
    EXPECT_TRUE(self->hits.empty());
    EXPECT_TRUE(self->natives.empty());
}

TEST_F(SpriteHitTest, APlainColliderReachesTheNativeHookOwnColliderFirst) {
    kit->foe->object().transform().setPosition({50, 0, 0});
    // The wall has no GCollider and lies wholly inside the hero's blade, far from the hero's body,
    // so the first native contact must name the blade as the sprite's own side.
    eng::BoxCollider* wall = SpriteKit::box(e(), nullptr, "Wall", {2, 0.6f, 0}, {0.5f, 0.5f, 0.5f}, false);
    frame();
    kit->hero->changeAction("sweep", 0);
    e().runFor(0.1f);
    ASSERT_FALSE(kit->hero->natives.empty());
    EXPECT_EQ(kit->hero->natives[0].self,
              kit->collider(kit->hero, "Weapon/Blade")->object().getComponent<eng::Collider>());
    EXPECT_EQ(kit->hero->natives[0].other, wall);
    EXPECT_TRUE(kit->hero->hits.empty());
}

TEST_F(SpriteHitTest, AHitAfterTheDataBaseWentIsDropped) {
    frame();
    kit->hero->changeAction("sweep", 0);
    kit->foe->changeAction("sweep", 0);
    e().runFor(0.1f);
    ASSERT_EQ(kit->hero->hits.size(), 2u);
    e().destroy(&kit->dataBase->object());
    frame();
    // The cool-downs are emptied first; otherwise they could be what holds back further hits, and
    // the test would pass without the data base mattering. The colliders still overlap for the 0.2
    // s that follow.
    kit->hero->clearCoolDown();
    kit->foe->clearCoolDown();
    e().runFor(0.2f);
    EXPECT_EQ(kit->hero->hits.size(), 2u);
    EXPECT_EQ(kit->foe->hits.size(), 2u);
    EXPECT_TRUE(kit->hero->cooldownList.empty());
}

TEST_F(SpriteHitTest, ADestroyedSpriteGivesItsRecordsBackToThePool) {
    frame();
    kit->hero->changeAction("sweep", 0);
    kit->foe->changeAction("sweep", 0);
    e().runFor(0.1f);
    ASSERT_EQ(kit->hero->cooldownList.size(), 2u);
    // Read after the hits, because those may have drawn records from the shared pool. The exact +
    // 2 also means that the foe's own records stay with the foe.
    const size_t spare = GSprite::cooldownPool.size();
    e().destroy(&kit->hero->object());
    frame();
    EXPECT_EQ(GSprite::cooldownPool.size(), spare + 2);
}

} // namespace
} // namespace quiz::test
