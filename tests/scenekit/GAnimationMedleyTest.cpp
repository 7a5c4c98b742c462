// The medley: passes timed by the frame clock or the real clock, its speed, the end message, playing
// by hand; and the animation player over a real clip player and a real animator.
#include "scenekit/GAnimationMedley.h"

#include "engine/render/Animator.h"
#include "engine/render/ClipAnimation.h"
#include "scenekit/GAnimationPlayer.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <map>

namespace quiz::test {
namespace {

// Drives a medley with a recording player, checking when passes begin and when the end message
// arrives, then checks GAnimationPlayer over real components, and last joins the two. Each
// fixture's SetUp runs one frame before the test body, so timed tests measure from their own t0. A
// step of 1/64 second is a power of two, so 64 steps add up to exactly one second and frame counts
// can be compared with durations without drift.
constexpr float kDt = 1.0f / 64;

// Records the medley's calls with the real time of each.
class RecordingMedleyPlayer : public GAnimationMedley::Player {
    ENG_COMPONENT(RecordingMedleyPlayer, GAnimationMedley::Player)
public:
    // One real time per pass, so the size is also the number of passes begun.
    std::vector<double> plays;
    std::vector<std::pair<std::string, float>> speeds;
    std::map<std::string, float> durations;

    void playOnce(const std::string&) override { plays.push_back(eng::Time::realtimeSinceStartup()); }
    // The map's operator[] adds a missing name with 0, so a clip not listed in durations has
    // length 0.
    float getDuration(const std::string& name) override { return durations[name]; }
    void setSpeedRate(const std::string& name, float rate) override { speeds.emplace_back(name, rate); }
};

class EndListener : public eng::Component {
    ENG_COMPONENT(EndListener, eng::Component)
public:
    std::vector<std::pair<std::string, double>> ends;
    void onEnd(std::string name) { ends.emplace_back(std::move(name), eng::Time::realtimeSinceStartup()); }
    // The medley knows its callback only as a string, so the name bound here must equal the one
    // given to callbackOnEnd.
    static void bindMethods(eng::ClassInfo& c) { c.bind("onEnd", &EndListener::onEnd); }
};

class MedleyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Object* o = e().createObject("Medley");
        player = o->addComponent<RecordingMedleyPlayer>();
        player->durations["wave"] = 1;
        listener = e().createObject("Listener")->addComponent<EndListener>();
        medley = o->addComponent<GAnimationMedley>();
        medley->medleyPlayer = player;
        // The listener is the object that holds the component, not the component itself.
        medley->listener = &listener->object();
        medley->callbackOnEnd = "onEnd";
        frame(kDt);
    }
    GAnimationMedley* medley = nullptr;
    RecordingMedleyPlayer* player = nullptr;
    EndListener* listener = nullptr;
};

struct PassCase {
    const char* name;
    float speed;
    int times;
    bool ignoreTimeScale;
    float timeScale;
    std::vector<double> plays; // real seconds after play
    // Empty means that no end may be reported during the whole run.
    std::vector<double> ends;
};

// GoogleTest finds this overload through the namespace of PassCase and prints the name instead of
// the raw bytes.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class MedleyPasses : public MedleyTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(MedleyPasses, PlaysEachPassAndReportsTheEnd) {
    const PassCase& c = GetParam();
    medley->ignoreTimeScale = c.ignoreTimeScale;
    medley->setSpeedRate(c.speed);
    e().clock().timeScale = c.timeScale;
    const double t0 = eng::Time::realtimeSinceStartup();
    medley->play("wave", c.times);
    // The rate was set without a clip name, so this shows that the player receives it together
    // with the name of the clip played.
    EXPECT_EQ(player->speeds.back(), std::make_pair(std::string("wave"), c.speed));
    // Five seconds is well past the latest expected end at 3, so a surplus pass or a second end
    // message would be recorded too.
    for (int i = 0; i < 5 * 64; ++i) frame(kDt);

    // The sizes are asserted first because the loops below index both lists.
    ASSERT_EQ(player->plays.size(), c.plays.size());
    for (size_t i = 0; i < c.plays.size(); ++i) EXPECT_NEAR(player->plays[i] - t0, c.plays[i], 1e-4) << i;
    ASSERT_EQ(listener->ends.size(), c.ends.size());
    for (size_t i = 0; i < c.ends.size(); ++i) {
        EXPECT_EQ(listener->ends[i].first, "wave");
        EXPECT_NEAR(listener->ends[i].second - t0, c.ends[i], 1e-4);
    }
    // The medley keeps its current clip for as long as no end has been reported, which covers both
    // the endless and the stopped case.
    EXPECT_EQ(medley->getCurrent().has_value(), c.ends.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Medley, MedleyPasses,
    ::testing::Values(PassCase{"ThreePasses", 1, 3, false, 1, {0, 1, 2}, {3}},
                      PassCase{"TwiceTheSpeed", 2, 3, false, 1, {0, 0.5, 1}, {1.5}},
                      PassCase{"ZeroTimesPlaysOnceAndReportsNothing", 1, 0, false, 1, {0}, {}},
                      PassCase{"RealTimeCountsAtTimeScaleZero", 1, 2, true, 0, {0, 1}, {2}},
                      PassCase{"GameTimeStopsAtTimeScaleZero", 1, 2, false, 0, {0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MedleyTest, WithoutAutomaticUpdateItCountsOnlyByHand) {
    medley->automaticallyUpdate = false;
    player->durations["wave"] = 0.5f;
    medley->play("wave", 1);
    // One second of frames is twice the clip's length, so any automatic counting would have ended
    // the medley here.
    for (int i = 0; i < 64; ++i) frame(kDt);
    EXPECT_TRUE(medley->getCurrent());
    // Half a second is 32 steps of 1/64, so 31 calls leave the pass one step short and the next
    // call ends it.
    for (int i = 0; i < 31; ++i) medley->updateAnimation(); // one frame time each
    EXPECT_TRUE(medley->getCurrent());
    medley->updateAnimation();
    EXPECT_FALSE(medley->getCurrent());
    EXPECT_EQ(listener->ends.size(), 1u);
}

TEST_F(MedleyTest, WithoutAPlayerNothingPlays) {
    medley->medleyPlayer = nullptr;
    medley->play("wave", 2);
    EXPECT_FALSE(medley->getCurrent());
    // An update by hand with no player must neither crash nor report an end.
    medley->updateAnimation();
    EXPECT_TRUE(listener->ends.empty());
}

class AnimationPlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Object* o = e().createObject("Animated");
        clips = o->addComponent<eng::ClipAnimation>();
        clips->clips = {{"wave", 0.5f, 1, {}}, {"bow", 2, 1, {}}};
        // Starts as Loop so that the change to Once made by playOnce can be seen.
        clips->wrapMode = eng::ClipAnimation::WrapMode::Loop;
        animator = o->addComponent<eng::Animator>();
        animator->layers = {{"Base", {{"idle", 1.5f, true}, {"jump", 0.8f, false}}}};
        player = o->addComponent<GAnimationPlayer>();
        player->clipAnimation = clips;
        player->stateAnimator = animator;
        frame(kDt);
    }
    eng::ClipAnimation* clips = nullptr;
    eng::Animator* animator = nullptr;
    GAnimationPlayer* player = nullptr;
};

TEST_F(AnimationPlayerTest, OverTheClipPlayer) {
    player->playerType = GAnimationPlayer::Type::ClipAnimation;
    player->setSpeedRate("wave", 2);
    EXPECT_FLOAT_EQ(clips->speed("wave"), 2);
    player->playOnce("wave");
    EXPECT_EQ(clips->wrapMode, eng::ClipAnimation::WrapMode::Once);
    EXPECT_TRUE(clips->isPlaying("wave"));
    EXPECT_FLOAT_EQ(player->getDuration("wave"), 0.5f);
    EXPECT_FLOAT_EQ(player->getDuration("bow"), 2);
    player->playOnce("bow");
    EXPECT_FALSE(clips->isPlaying("wave")) << "playing one stops the others";
    // The rate was set under the name wave, yet bow gets it too: the player keeps one rate and
    // applies it to whichever clip it plays.
    EXPECT_FLOAT_EQ(clips->speed("bow"), 2) << "the stored rate";
}

TEST_F(AnimationPlayerTest, OverTheAnimator) {
    player->playerType = GAnimationPlayer::Type::StateAnimator;
    player->playOnce("jump");
    EXPECT_EQ(animator->currentStateName(0), "jump");
    // The state idle lasts 1.5 seconds, but jump is current, so its 0.8 is returned.
    EXPECT_FLOAT_EQ(player->getDuration("idle"), 0.8f) << "the current state, whatever the name";
    player->setSpeedRate("jump", 0.5f);
    EXPECT_FLOAT_EQ(animator->speed(), 0.5f);
    EXPECT_FLOAT_EQ(player->speedRate, 0.5f);
}

TEST_F(AnimationPlayerTest, AMissingComponentDoesNothing) {
    // Neither component is assigned on the bare player, so both types meet a null reference.
    for (auto type : {GAnimationPlayer::Type::StateAnimator, GAnimationPlayer::Type::ClipAnimation}) {
        auto* bare = e().createObject("Bare")->addComponent<GAnimationPlayer>();
        bare->playerType = type;
        bare->playOnce("wave");
        bare->setSpeedRate("wave", 3);
        EXPECT_EQ(bare->getDuration("wave"), 0);
    }
    // This player has both components assigned, so the 0 can come only from the unknown type.
    player->playerType = static_cast<GAnimationPlayer::Type>(7);
    EXPECT_EQ(player->getDuration("wave"), 0) << "any other type";
}

TEST_F(AnimationPlayerTest, AMedleyOfTwoPassesOverAHalfSecondClipEndsAfterOneSecond) {
    player->playerType = GAnimationPlayer::Type::ClipAnimation;
    auto* listener = e().createObject("Listener")->addComponent<EndListener>();
    auto* medley = e().createObject("Medley")->addComponent<GAnimationMedley>();
    medley->medleyPlayer = player;
    medley->listener = &listener->object();
    medley->callbackOnEnd = "onEnd";
    frame(kDt);
    const double t0 = eng::Time::realtimeSinceStartup();
    medley->play("wave", 2);
    // Two passes of 0.5 seconds need 64 frames. After 63 the medley is at 63/64 second and must
    // still be silent.
    for (int i = 0; i < 63; ++i) frame(kDt);
    EXPECT_TRUE(listener->ends.empty());
    frame(kDt);
    ASSERT_EQ(listener->ends.size(), 1u);
    EXPECT_NEAR(listener->ends[0].second - t0, 1, 1e-4);
}

} // namespace
} // namespace quiz::test
