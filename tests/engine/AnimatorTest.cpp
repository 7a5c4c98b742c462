// The state-machine animator as a timing model: which state each layer stands in, and its time.
#include "engine/render/Animator.h"

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// Drives an Animator on one object through simulated frames and reads back, layer by layer, the
// state's name, time and length. SetUp gives each test the same three layers, and the tests then
// mix play, setSpeed and seconds, which moves time on in steps of 0.05 s. Layers run side by side:
// a play by name moves one of them and leaves the others' clocks going. The expected times are
// worked out by hand from the state lengths below, so changing a length there changes the numbers
// in the tests.
class AnimatorTest : public quiz::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        animator = e().createObject("Heroine")->addComponent<eng::Animator>();
        // A state is a name, a length in seconds and whether it loops. "Jump" stands in two layers
        // with lengths 0.5 and 9, so the length read back tells which layer played it; "Empty" has
        // no states at all.
        animator->layers = {
            {"Body", {{"Idle", 1.0f, true}, {"Jump", 0.5f, false}}},
            {"Face", {{"Blink", 0.3f, true}, {"Wink", 0.2f, false}, {"Jump", 9, false}}},
            {"Empty", {}},
        };
    }
    // Adding a half before the cut to int rounds to the nearest frame count, so 0.2 s gives 4
    // frames even if the float division lands just under 4.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / 0.05f + 0.5f); ++i) frame(0.05f);
    }
    eng::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EachLayerWakesInItsFirstStateAndPlayTakesTheFirstLayerHoldingTheName) {
    EXPECT_EQ(animator->currentStateName(0), "Idle"); // layers set after the wake: first states too
    frame(0);
    EXPECT_EQ(animator->currentStateName(0), "Idle");
    EXPECT_EQ(animator->currentStateName(1), "Blink");
    EXPECT_EQ(animator->currentStateName(2), "");
    seconds(0.2f);
    animator->play("Wink");
    EXPECT_EQ(animator->currentStateName(1), "Wink");
    EXPECT_FLOAT_EQ(animator->currentStateTime(1), 0);
    EXPECT_EQ(animator->currentStateName(0), "Idle"); // the other layer keeps its state and time
    EXPECT_NEAR(animator->currentStateTime(0), 0.2f, 1e-4f);
    animator->play("Jump"); // held by both: the first layer plays it
    EXPECT_EQ(animator->currentStateName(0), "Jump");
    EXPECT_EQ(animator->currentStateName(1), "Wink");
    EXPECT_FLOAT_EQ(animator->currentStateLength(0), 0.5f);
}

TEST_F(AnimatorTest, TimeLoopsOrHoldsAndFollowsTheSpeed) {
    animator->play("Jump");
    seconds(1.1f);
    EXPECT_FLOAT_EQ(animator->currentStateTime(0), 0.5f);    // once: held at its length
    EXPECT_NEAR(animator->currentStateTime(1), 0.2f, 1e-4f); // 1.1 s of a 0.3 s loop
    animator->play("Idle");
    animator->setSpeed(2);
    seconds(0.25f);
    // At speed 2, 0.25 s of frames counts as 0.5 s of state time.
    EXPECT_NEAR(animator->currentStateTime(0), 0.5f, 1e-4f);
    seconds(0.3f);
    EXPECT_NEAR(animator->currentStateTime(0), 0.1f, 1e-4f); // 1.1 s of a 1 s loop
    animator->setSpeed(0);
    seconds(1);
    EXPECT_NEAR(animator->currentStateTime(0), 0.1f, 1e-4f);
    // A negative speed is kept as 0, so time never runs backwards.
    animator->setSpeed(-3);
    EXPECT_EQ(animator->speed(), 0);
}

TEST_F(AnimatorTest, AnUnknownNameLogsOneLineAndChangesNothing) {
    animator->play("Wink");
    seconds(0.1f);
    const size_t lines = e().log().lines().size();
    animator->play("Dance");
    EXPECT_EQ(e().log().lines().size(), lines + 1);
    EXPECT_TRUE(e().log().contains("Dance"));
    EXPECT_EQ(animator->currentStateName(0), "Idle");
    EXPECT_EQ(animator->currentStateName(1), "Wink");
    EXPECT_NEAR(animator->currentStateTime(1), 0.1f, 1e-4f);
}

TEST_F(AnimatorTest, LayersOutOfRangeOrWithoutStatesAnswerNothing) {
    // Layer 2 exists but is empty, while -1 and 3 lie outside the list; they must give the same
    // blank answers.
    for (int layer : {-1, 2, 3}) {
        EXPECT_EQ(animator->currentStateName(layer), "") << layer;
        EXPECT_EQ(animator->currentStateLength(layer), 0) << layer;
        EXPECT_EQ(animator->currentStateTime(layer), 0) << layer;
    }
}

TEST_F(AnimatorTest, InstantiateCopiesTheLayersAndSpeed) {
    animator->setSpeed(0.5f);
    eng::Object* copy = e().instantiate(&animator->object());
    auto* twin = copy->getComponent<eng::Animator>();
    ASSERT_NE(twin, nullptr);
    ASSERT_EQ(twin->layers.size(), 3u);
    EXPECT_EQ(twin->layers[1].states[1].name, "Wink");
    EXPECT_FLOAT_EQ(twin->layers[1].states[1].length, 0.2f);
    EXPECT_TRUE(twin->layers[0].states[0].loop);
    EXPECT_FLOAT_EQ(twin->speed(), 0.5f);
    // The copy finds the state in its own layers, and in the first that holds it: 0.5 is the Body
    // length, not the 9 of Face.
    twin->play("Jump");
    EXPECT_FLOAT_EQ(twin->currentStateLength(0), 0.5f);
}

} // namespace
