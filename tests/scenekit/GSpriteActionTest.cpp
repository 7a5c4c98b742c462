// A sprite's action timing and collision windows: passes with and without an action player, the held
// time at the end, the windows opening and closing with the action time, and the collider table.
#include "scenekit/GSprite.h"
#include "tests/scenekit/SpriteKit.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace quiz::test {
namespace {

// Runs two sprites from a kit: a hero with an action player that writes down its calls, and a foe
// without one. A test edits the data first, then calls build(), whose one frame lets the sprites
// set themselves up from it, and only then changes an action. From there frames of 1/64 s move the
// action time on, and the tests read the player's calls, the recorded ends, the held time and
// which collider objects are switched on.
constexpr float kDt = 1.0f / 64; // exact in binary: pass ends land on whole frames

class SpriteActionTest : public EngineFixture {
protected:
    // Takes the data by value so that a test can hand in an edited copy. Edits have to be made
    // before this call, as the collider table is filled during its frame.
    void build(std::vector<GDataBase::SpriteData> data = SpriteKit::data()) {
        kit = std::make_unique<SpriteKit>(e(), std::move(data));
        frame(kDt); // the sprites' set-up
    }
    std::unique_ptr<SpriteKit> kit;
};

struct TimingCase {
    const char* name;
    const char* action;
    // The number of passes; 0 loops without an end.
    int times;
    bool player;                                      // the hero has one, the foe none
    float continued;                                  // the action's continued time in the data base
    float animation;                                  // what the player gives as its animation time
    std::vector<std::pair<const char*, float>> calls; // the player's calls, seconds after the change
    std::vector<float> ends;                          // actionEnd, seconds after the change
    float held;                                       // the action time after one second
};

void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.name; }

class ActionTiming : public SpriteActionTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(ActionTiming, PlaysThePassesAndEndsOnce) {
    const TimingCase& c = GetParam();
    std::vector<GDataBase::SpriteData> data = SpriteKit::data();
    // Changes the attack of all the sprites, so the same row settings hold for the hero and the
    // foe.
    for (auto& sprite : data)
        for (auto& action : sprite.actionList)
            if (action.actionName == "attack") action.actionContinuedTime = c.continued;
    build(data);
    TestSprite* s = c.player ? kit->hero : kit->foe;
    kit->heroPlayer->animationTime["attack"] = c.animation;
    // Taken before the change, as the first call to the player comes at offset 0, inside
    // changeAction.
    const double t0 = eng::Time::time();
    s->changeAction(c.action, c.times);
    for (int i = 0; i < 64; ++i) frame(kDt);

    const auto& calls = kit->heroPlayer->calls;
    // The list belongs to the hero's player, so in the foe's row it has to stay empty.
    ASSERT_EQ(calls.size(), c.player ? c.calls.size() : 0u);
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].kind, c.calls[i].first) << i;
        EXPECT_EQ(calls[i].action, c.action);
        EXPECT_NEAR(calls[i].time - t0, c.calls[i].second, 1e-6) << i;
    }
    ASSERT_EQ(s->ends.size(), c.ends.size());
    for (size_t i = 0; i < c.ends.size(); ++i) {
        EXPECT_EQ(s->ends[i].first, c.action);
        EXPECT_NEAR(s->ends[i].second - t0, c.ends[i], 1e-6);
    }
    // After the last pass the time stays at the length of one pass, 0.25 in the three-pass rows,
    // while a loop's time runs on to 1.0 without wrapping.
    EXPECT_NEAR(s->getCurrentActionTime(), c.held, 1e-6);
    ASSERT_TRUE(s->getCurrentAction());
    EXPECT_EQ(*s->getCurrentAction(), c.action);
}

// Three passes of 0.25 s start at 0, 0.25 and 0.5 and end at 0.75, with a player or without. A
// continued time of 0 falls back on the player's 0.5. The action missing from the data is played
// once, and gets no end and no action time.
INSTANTIATE_TEST_SUITE_P(
    Passes, ActionTiming,
    ::testing::Values(
        TimingCase{"LoopNeverEnds", "attack", 0, true, 0.25f, 0, {{"loop", 0}}, {}, 1.0f},
        TimingCase{"ThreePassesWithPlayer",
                   "attack",
                   3,
                   true,
                   0.25f,
                   0,
                   {{"once", 0}, {"once", 0.25f}, {"once", 0.5f}},
                   {0.75f},
                   0.25f},
        TimingCase{"ThreePassesWithoutPlayer", "attack", 3, false, 0.25f, 0, {}, {0.75f}, 0.25f},
        TimingCase{"ContinuedTimeFromTheAnimation", "attack", 1, true, 0, 0.5f, {{"once", 0}}, {0.5f}, 0.5f},
        TimingCase{"ActionTheDataBaseLacks", "dance", 2, true, 0.25f, 0, {{"once", 0}}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteActionTest, TheContinuedTimeComesFromTheDataBaseElseThePlayer) {
    build();
    kit->heroPlayer->animationTime = {{"idle", 0.75f}, {"dance", 2}};
    // The player has no entry for attack here, so the 1.0 can come only from the data base.
    EXPECT_FLOAT_EQ(kit->hero->getActionContinuedTime("attack"), 1.0f);
    // A time of 0 in the data counts as not given, so the player is asked.
    EXPECT_FLOAT_EQ(kit->hero->getActionContinuedTime("idle"), 0.75f);
    EXPECT_FLOAT_EQ(kit->hero->getActionContinuedTime("dance"), 2) << "lacking counts as 0";
    EXPECT_FLOAT_EQ(kit->foe->getActionContinuedTime("idle"), 0) << "no player";
}

TEST_F(SpriteActionTest, WindowsFollowTheActionTime) {
    build();
    TestSprite* hero = kit->hero;
    EXPECT_FALSE(kit->on(hero, "Body")) << "switched off at the set-up";
    EXPECT_FALSE(kit->on(hero, "Weapon/Blade"));
    EXPECT_EQ(kit->collider(hero, "Body")->masterSprite, nullptr) << "null until the sprite writes it";

    hero->changeAction("attack", 0);
    GCollider* body = kit->collider(hero, "Body");
    EXPECT_TRUE(body->object().activeSelf()) << "a start of 0 is on at the call";
    EXPECT_EQ(body->masterSprite, hero);
    EXPECT_EQ(body->actionName, "attack");
    EXPECT_EQ(body->collisionName, "body");
    EXPECT_FALSE(kit->on(hero, "Weapon/Blade"));

    // The blade's window is 0.2 to 0.5: on from the first frame at 0.203125, off after the one at 0.5.
    int frameCount = 0;
    while (!kit->on(hero, "Weapon/Blade") && frameCount < 64) frame(kDt), ++frameCount;
    // The twelfth frame is at 12 / 64 = 0.1875, still before 0.2; the thirteenth, at 0.203125, is
    // the first one past it.
    EXPECT_EQ(frameCount, 13);
    EXPECT_EQ(kit->collider(hero, "Weapon/Blade")->collisionName, "blade");
    while (kit->on(hero, "Weapon/Blade") && frameCount < 64) frame(kDt), ++frameCount;
    // The count goes on from the opening. Frame 32 is exactly at 0.5 and still inside the window,
    // so the blade goes off on frame 33.
    EXPECT_EQ(frameCount, 33);
    for (int i = 0; i < 128; ++i) frame(kDt); // the loop's time runs on from the start of the action
    EXPECT_FALSE(kit->on(hero, "Weapon/Blade")) << "a looping action's window closes for good";
    EXPECT_TRUE(kit->on(hero, "Body")) << "an end of 0 never closes";

    // The data has no such action, so nothing new is switched on, yet the old windows still have
    // to be shut.
    hero->changeAction("dance", 0);
    EXPECT_FALSE(kit->on(hero, "Body")) << "the old action's colliders go off at the change";
}

TEST_F(SpriteActionTest, APathWithoutAColliderIsLoggedAndSkipped) {
    std::vector<GDataBase::SpriteData> data = SpriteKit::data();
    // The path leads to an existing object, unlike a misspelt one, so the lookup succeeds and just
    // the collider is missing.
    data[0].actionList.back().collisions.push_back(
        {"hilt", 0, 0, false, 1, "Weapon"}); // a child, no GCollider
    build(data);
    EXPECT_TRUE(e().log().contains("NO GCollider: Wing"));
    EXPECT_TRUE(e().log().contains("NO GCollider: Weapon"));
    // The entries for Wing and Weapon add nothing to the table; the five come from the paths that
    // do have a collider.
    EXPECT_EQ(kit->hero->colliderTable.size(), 5u) << "attack and sweep: blade and body; idle: body";
    EXPECT_TRUE(kit->hero->object().find("Weapon")->activeSelf()) << "only colliders are switched off";
    // An action without any data is still taken as the current one, and the frame after it must
    // run without windows to follow.
    kit->hero->changeAction("ghost", 0);
    frame(kDt);
    EXPECT_EQ(*kit->hero->getCurrentAction(), "ghost");
}

// The table is keyed by action and collision name, as in "attack-kick", and is filled once at
// set-up. Later data decides which entries are looked up, so "attack-body" is still found while a
// key that is new is not.
TEST_F(SpriteActionTest, ADataBaseSetAfterTheSetUpKeepsTheOldColliderTable) {
    build();
    e().beginBatch();
    auto* next = e().createObject("Next")->addComponent<GDataBase>();
    // Filled inside the batch, so the data is there when the component is created.
    next->spriteData = {
        {"hero", {{"attack", 1, {{"kick", 0, 0, false, 1, "Body"}, {"body", 0, 0, false, 1, "Body"}}}}}};
    e().endBatch();
    GDataBase::SetDataBase(next);
    frame(kDt);
    kit->hero->changeAction("attack", 0); // "attack-kick" has no collider here: skipped
    // 16 frames make 0.25 s, inside the old blade window of 0.2 to 0.5, so a window left over from
    // the first data would be open by now.
    for (int i = 0; i < 16; ++i) frame(kDt);
    EXPECT_TRUE(kit->on(kit->hero, "Body"));
    EXPECT_FALSE(kit->on(kit->hero, "Weapon/Blade")) << "the new data has no blade";
    // Both new entries point at Body; the name has to come from the one that was found, not from
    // the skipped kick.
    EXPECT_EQ(kit->collider(kit->hero, "Body")->collisionName, "body");
    EXPECT_FALSE(kit->hero->colliderTable.contains("attack-kick"));
}

} // namespace
} // namespace quiz::test
