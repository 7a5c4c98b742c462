// The clip player: clips by name, their keyed tracks sampled on frame time x speed, the wrap mode,
// and copies made by Instantiate.
#include "engine/render/ClipAnimation.h"

#include "engine/core/Engine.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Clip = eng::ClipAnimation::Clip;
using Track = eng::ClipAnimation::Track;
using P = Track::Property;

// A gift under a box: "open" moves the lid up over 1 s, hides it at 0.5 s and fades the glow in;
// "bob" scales the box over 2 s.
class ClipAnimationTest : public quiz::test::EngineFixture {
protected:
    // The objects nest as Box, Lid, Glow, with the player on Box, so the tracks' targets are the
    // player's own object or lie below it. The tests rely on that nesting for the copy and for the
    // track aimed outside.
    void SetUp() override {
        EngineFixture::SetUp();
        box = e().createObject("Box");
        lid = e().createObject("Lid", box);
        glowObj = e().createObject("Glow", lid);
        glow = glowObj->addComponent<ui::Widget>();
        clips = box->addComponent<eng::ClipAnimation>();
        // A key is a time and a vector. Active and Alpha tracks use just the x part: 1 is shown or
        // opaque, 0 hidden or clear. The tests address clips and tracks by index, so the order
        // here matters.
        clips->clips = {
            {"open",
             1.0f,
             1,
             {{lid, P::LocalPosition, {{0, {0, 0, 0}}, {1, {0, 100, 0}}}},
              {lid, P::Active, {{0, {1, 0, 0}}, {0.5f, {0, 0, 0}}}},
              {glowObj, P::Alpha, {{0.25f, {0, 0, 0}}, {0.75f, {1, 0, 0}}}}}},
            {"bob", 2.0f, 1, {{box, P::LocalScale, {{0, {1, 1, 1}}, {2, {3, 3, 3}}}}}},
            {"empty", 0.0f, 1, {}},
        };
        frame(0.05f);
    }
    // Rounds to whole frames of 0.05 s, so the times asked for should be multiples of that step.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / 0.05f + 0.5f); ++i) frame(0.05f);
    }
    float lidY() const { return lid->transform().localPosition().y; }
    // One axis is enough, as the keys of "bob" hold equal values on x, y and z.
    float boxScale() const { return box->transform().localScale().x; }

    eng::Object* box = nullptr;
    eng::Object* lid = nullptr;
    eng::Object* glowObj = nullptr;
    ui::Widget* glow = nullptr;
    eng::ClipAnimation* clips = nullptr;
};

TEST_F(ClipAnimationTest, LengthsByNameAndAnUnknownNameAnswersZeroWithOneLogLine) {
    const struct {
        const char* name;
        // "empty" has a real length of 0, the same answer as an unknown name; the log line is what
        // tells the two apart.
        float length;
    } cases[] = {{"open", 1}, {"bob", 2}, {"empty", 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(clips->length(c.name), c.length) << c.name;

    const size_t lines = e().log().lines().size();
    EXPECT_EQ(clips->length("close"), 0);
    EXPECT_EQ(e().log().lines().size(), lines + 1);
    EXPECT_TRUE(e().log().contains("close"));
    // Playing an unknown name logs a line of its own, hence two more than at the start.
    clips->play("close");
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_EQ(e().log().lines().size(), lines + 2);
}

TEST_F(ClipAnimationTest, PlayingAClipStartsItFromItsFirstKeysAndStopsTheOther) {
    clips->play("open");
    EXPECT_TRUE(clips->isPlaying("open"));
    seconds(0.4f);
    // 0.4 s into a 1 s rise of 100 gives 40.
    EXPECT_NEAR(lidY(), 40, 0.01f);
    clips->play("bob");
    EXPECT_FALSE(clips->isPlaying("open"));
    EXPECT_EQ(clips->playingClip(), "bob");
    EXPECT_FLOAT_EQ(boxScale(), 1); // its first keys at once
    seconds(1);
    EXPECT_NEAR(lidY(), 40, 0.01f); // the stopped clip sets nothing more
    // Halfway through the 2 s between scale 1 and scale 3.
    EXPECT_NEAR(boxScale(), 2, 0.01f);

    clips->play("bob"); // again: from its beginning
    EXPECT_FLOAT_EQ(boxScale(), 1);
    EXPECT_FLOAT_EQ(clips->time(), 0);
    clips->stop();
    seconds(0.5f);
    EXPECT_FALSE(clips->isPlaying());
    // Had the clip gone on, half a second would have brought the scale to 1.5.
    EXPECT_FLOAT_EQ(boxScale(), 1);
}

TEST_F(ClipAnimationTest, SpeedZeroHoldsTheFirstKeysUntilSpeedOnePlaysOn) {
    // A value that no key holds, so that the 0 read later can come only from the clip's first key.
    lid->transform().setLocalPosition({0, 55, 0});
    clips->setSpeed("open", 0);
    clips->play("open");
    seconds(2);
    // A clip at speed 0 still counts as playing, and its first keys are applied although its time
    // stands still.
    EXPECT_TRUE(clips->isPlaying("open"));
    EXPECT_FLOAT_EQ(lidY(), 0);
    EXPECT_TRUE(lid->activeSelf());
    EXPECT_FLOAT_EQ(glow->alpha(), 0);

    // No second play is needed: the clip goes on from where it was held, and 0.3 s later the lid
    // is at 30.
    clips->setSpeed("open", 1);
    EXPECT_FLOAT_EQ(clips->speed("open"), 1);
    seconds(0.3f);
    EXPECT_NEAR(lidY(), 30, 0.01f);

    clips->setSpeed("open", -2);
    EXPECT_EQ(clips->speed("open"), 0);
    clips->setSpeed("bob", 0.5f); // a clip's speed is its own
    EXPECT_EQ(clips->speed("open"), 0);
    EXPECT_FLOAT_EQ(clips->speed("bob"), 0.5f);
    clips->play("bob");
    seconds(1);
    // One second at speed 0.5 is 0.5 s of clip time: 1 + 2 * 0.5 / 2 = 1.5.
    EXPECT_NEAR(boxScale(), 1.5f, 0.01f);
}

TEST_F(ClipAnimationTest, AOnceClipEndsOnItsLastKeysAndALoopStartsOver) {
    clips->play("bob");
    // The checks sit one frame on either side of the 2 s end, at 1.95 and 2.05, so they do not
    // depend on how the float steps add up at exactly 2.
    seconds(1.95f);
    EXPECT_TRUE(clips->isPlaying());
    seconds(0.1f);
    EXPECT_FALSE(clips->isPlaying());
    // The time past the end is cut off: the scale is exactly the last key's 3 and stays there.
    EXPECT_FLOAT_EQ(boxScale(), 3);
    seconds(1);
    EXPECT_FLOAT_EQ(boxScale(), 3);

    clips->wrapMode = eng::ClipAnimation::WrapMode::Loop;
    clips->play("bob");
    seconds(2.5f);
    EXPECT_TRUE(clips->isPlaying("bob"));
    // 2.5 s in a 2 s loop is 0.5 s into the second round, so the scale is 1.5 again.
    EXPECT_NEAR(boxScale(), 1.5f, 0.01f);

    clips->play("empty"); // nothing to loop over: it ends at once
    frame(0.05f);
    EXPECT_FALSE(clips->isPlaying());
}

TEST_F(ClipAnimationTest, ActiveAndAlphaKeysTakeEffectAtTheirTimes) {
    // Alpha and active state start at odds with the first keys, so the checks right after play
    // show that it applies them without waiting for a frame.
    glow->setAlpha(0.6f);
    lid->setActive(false);
    clips->play("open");
    EXPECT_TRUE(lid->activeSelf());
    EXPECT_FLOAT_EQ(glow->alpha(), 0); // before its first key the first key holds
    const struct {
        float at;
        bool lidShown;
        // Alpha runs in a straight line between its keys: at 0.45 s it is (0.45 - 0.25) / 0.5 =
        // 0.4, and after 0.75 s it stays at 1. The active state switches at its key with nothing
        // in between. Glow sits under the lid, and its alpha goes on changing while the lid is
        // hidden.
        float alpha;
    } cases[] = {
        {0.25f, true, 0}, {0.45f, true, 0.4f}, {0.5f, false, 0.5f}, {0.7f, false, 0.9f}, {1.0f, false, 1}};
    float now = 0;
    for (const auto& c : cases) {
        // The table's times count from the start of the clip, so only the difference to the
        // previous row is played.
        seconds(c.at - now);
        now = c.at;
        EXPECT_EQ(lid->activeSelf(), c.lidShown) << c.at;
        EXPECT_NEAR(glow->alpha(), c.alpha, 0.01f) << c.at;
    }
}

TEST_F(ClipAnimationTest, ATrackOnAnObjectOutsideItsOwnIsSkippedWithALogLine) {
    eng::Object* outside = e().createObject("Outside");
    // Added to "bob" beside its own track, which must go on working when this one is skipped.
    clips->clips[1].tracks.push_back({outside, P::LocalScale, {{0, {5, 5, 5}}}});
    const size_t lines = e().log().lines().size();
    clips->play("bob");
    EXPECT_EQ(e().log().lines().size(), lines + 1);
    EXPECT_TRUE(e().log().contains("Outside"));
    seconds(1);
    EXPECT_FLOAT_EQ(outside->transform().localScale().x, 1);
    EXPECT_NEAR(boxScale(), 2, 0.01f);
}

TEST_F(ClipAnimationTest, InstantiateCopiesTheClipsAimedAtTheCopysOwnChildren) {
    clips->wrapMode = eng::ClipAnimation::WrapMode::Loop;
    clips->setSpeed("open", 0.5f);
    eng::Object* copy = e().instantiate(box);
    auto* copied = copy->getComponent<eng::ClipAnimation>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->clips.size(), 3u);
    EXPECT_EQ(copied->wrapMode, eng::ClipAnimation::WrapMode::Loop);
    EXPECT_FLOAT_EQ(copied->speed("open"), 0.5f);
    eng::Object* copyLid = copy->find("Lid");
    ASSERT_NE(copyLid, nullptr);
    // Targets are matched by place in the tree: Lid to the copy's Lid, Glow to the copy's Glow,
    // and the box itself to the copy's root. A target left on the original would make the copy
    // animate the wrong object.
    EXPECT_EQ(copied->clips[0].tracks[0].target.get(), copyLid);
    EXPECT_EQ(copied->clips[0].tracks[2].target.get(), copy->find("Lid/Glow"));
    EXPECT_EQ(copied->clips[1].tracks[0].target.get(), copy);

    frame(0.05f);
    copied->play("open");
    seconds(1);
    // The copied speed of 0.5 turns one second into half of the clip, so the lid is at 50 and not
    // at 100.
    EXPECT_NEAR(copyLid->transform().localPosition().y, 50, 0.01f);
    EXPECT_FLOAT_EQ(lidY(), 0); // the original's lid is not touched
    EXPECT_FALSE(clips->isPlaying());
}

} // namespace
