// The sprite detector on its sphere trigger: who is listed on entry and exit, destroyed sprites
// dropped, the nearest-first query and its order, switching it off, and its range.
#include "scenekit/GSpriteDetector.h"

#include "engine/physics/SphereCollider.h"
#include "tests/scenekit/SpriteKit.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::Vec3;

// Puts a sphere trigger and a detector on one object, adds tagged sprites around it and runs
// frames of one fixed step. The list changes through the trigger's entries and exits, so a sprite
// that was added, moved or brought into range shows up only after a step. Plain queries read the
// list as it stands, while the nearest-first query tidies and reorders that same list before it
// answers.
constexpr float kStep = 0.02f; // one fixed step a frame

class DetectorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Object* o = e().createObject("Detector");
        sphere = o->addComponent<eng::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 5;
        detector = o->addComponent<GSpriteDetector>();
        // Either tag is enough for a sprite to be listed.
        detector->detectTargetTags = {"enemy", "boss"};
    }
    TestSprite* add(const std::string& name, const std::string& tag, Vec3 at) {
        return SpriteKit::detectable(e(), name, tag, at);
    }
    void step(int n = 1) { frames(n, kStep); }
    eng::SphereCollider* sphere = nullptr;
    GSpriteDetector* detector = nullptr;
};

TEST_F(DetectorTest, ListsOnlyWantedTagsOncePerSprite) {
    TestSprite* enemy = add("Enemy", "enemy", {1, 0, 0});
    // The second collider can enter the trigger as well, but the sprite must still fill one place.
    enemy->object().addComponent<eng::BoxCollider>(); // a second collider on its object
    add("Friend", "friend", {2, 0, 0});
    add("Boss", "boss", {3, 0, 0});
    step(3);
    ASSERT_EQ(detector->getTargetCount(), 2);
    EXPECT_EQ(detector->getTarget(0), enemy);
    EXPECT_EQ(detector->getTarget(1)->object().name(), "Boss");
    // An index past the end or below zero gives null, so callers can ask without checking the
    // count.
    EXPECT_EQ(detector->getTarget(2), nullptr);
    EXPECT_EQ(detector->getTarget(-1), nullptr);

    // At 20 it is well outside the radius of 5; the next step reports the exit and Boss moves up
    // to index 0.
    enemy->object().transform().setPosition({20, 0, 0});
    step();
    ASSERT_EQ(detector->getTargetCount(), 1) << "left the range";
    EXPECT_EQ(detector->getTarget(0)->object().name(), "Boss");
}

// The distances are 3, 1 and 2 in order of entry. The sort is done on the list itself, so after
// the query getTarget gives the new order too.
TEST_F(DetectorTest, NearestFirstSortsTheList) {
    TestSprite* far = add("Far", "enemy", {3, 0, 0});
    TestSprite* near = add("Near", "enemy", {0, 1, 0});
    TestSprite* mid = add("Mid", "boss", {0, 0, -2});
    step();
    ASSERT_EQ(detector->getTargetCount(), 3);
    EXPECT_EQ(detector->getTarget(0), far) << "in order of entry";
    EXPECT_EQ(detector->getTargetAtNear(0), near);
    EXPECT_EQ(detector->getTarget(0), near);
    EXPECT_EQ(detector->getTarget(1), mid);
    EXPECT_EQ(detector->getTarget(2), far);
    EXPECT_EQ(detector->getTargetAtNear(2), far);
    EXPECT_EQ(detector->getTargetAtNear(3), nullptr);
    EXPECT_EQ(detector->getTargetAtNear(-1), nullptr);
}

// A and B are both 2 away and C is 1 away: C moves to the front and the tied pair stays in order
// of entry, which needs a stable sort.
TEST_F(DetectorTest, EqualDistancesKeepTheirOrder) {
    TestSprite* a = add("A", "enemy", {2, 0, 0});
    TestSprite* b = add("B", "enemy", {-2, 0, 0});
    TestSprite* c = add("C", "enemy", {0, 1, 0});
    step();
    EXPECT_EQ(detector->getTargetAtNear(0), c);
    EXPECT_EQ(detector->getTarget(1), a);
    EXPECT_EQ(detector->getTarget(2), b);
}

TEST_F(DetectorTest, ADestroyedSpriteIsGoneTheNextFrame) {
    TestSprite* a = add("A", "enemy", {1, 0, 0});
    TestSprite* b = add("B", "enemy", {2, 0, 0});
    step();
    ASSERT_EQ(detector->getTargetCount(), 2);
    e().destroy(&a->object());
    // The destruction waits for the end of the frame, so the second step is the first that runs
    // without the sprite.
    step(); // destroyed at the end of this frame
    step();
    ASSERT_EQ(detector->getTargetCount(), 1);
    EXPECT_EQ(detector->getTarget(0), b);
    e().destroy(&b->object());
    frame(0.001f); // destroyed at the end of a frame without a fixed step
    // With no physics step there was no exit to take B off the list, so the query itself has to
    // drop dead entries before it measures distances.
    EXPECT_EQ(detector->getTargetAtNear(0), nullptr) << "dropped before the sort";
}

// Switching off clears the list at once, with no step needed. B arrives while the detector is off
// and goes unheard; after switching on, one step has to report both sprites, including A, which
// never left the range.
TEST_F(DetectorTest, SwitchedOffItEmptiesAndHearsNothing) {
    add("A", "enemy", {1, 0, 0});
    step();
    ASSERT_EQ(detector->getTargetCount(), 1);
    detector->setActive(false);
    EXPECT_EQ(detector->getTargetCount(), 0);
    add("B", "enemy", {2, 0, 0});
    step(2);
    EXPECT_EQ(detector->getTargetCount(), 0);
    detector->setActive(true);
    step();
    EXPECT_EQ(detector->getTargetCount(), 2) << "both enter anew";
}

// The range is the sphere's radius. The sprite stays at 3, outside 2 and inside 4, so growing the
// sphere alone has to bring about the entry.
TEST_F(DetectorTest, TheRangeDecidesWhoEnters) {
    detector->setDetectRange(2);
    EXPECT_FLOAT_EQ(sphere->radius, 2);
    TestSprite* s = add("A", "enemy", {3, 0, 0});
    step();
    EXPECT_EQ(detector->getTargetCount(), 0);
    detector->setDetectRange(4);
    step();
    ASSERT_EQ(detector->getTargetCount(), 1);
    EXPECT_EQ(detector->getTarget(0), s);
}

// The range has nowhere to go without a sphere, so the call leaves a log line with the object's
// name and returns.
TEST_F(DetectorTest, ARangeWithoutASphereIsRefusedWithOneLine) {
    auto* bare = e().createObject("Bare")->addComponent<GSpriteDetector>();
    bare->setDetectRange(3);
    EXPECT_TRUE(e().log().contains("GSpriteDetector: no sphere collider on Bare"));
}

} // namespace
} // namespace quiz::test
