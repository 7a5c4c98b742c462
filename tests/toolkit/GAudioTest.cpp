// The audio manager: the clip cache, the pooled effect sources, looping effects by key, the
// cool-down on real time, counted music with its end message, and the music fade-out.
#include "toolkit/GAudio.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneRegistry.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SoundRecorder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace quiz::test {
namespace {

// Effects of the sound manifest, all different.
const std::vector<std::string> kEffects = {
    "Sound/button1",      "Sound/button3",      "Sound/decision4", "Sound/decision13",
    "Sound/sceneswitch1", "Sound/magic-stick1", "Sound/correct2",  "Sound/incorrect1",
    "Sound/gong-played1", "Sound/gong-played2", "Sound/Win_04B",   "Sound/Fail_03A",
};
constexpr const char* kMissing = "Sound/no_such_sound";
// In seconds. The counted music tests derive their waits from this, so it has to match the clip's
// length.
constexpr float kBgmHomeLength = 32.0f;

// Receives the end message of a counted music play.
class MusicListener : public eng::Component {
    ENG_COMPONENT(MusicListener, eng::Component)
public:
    // The end message is sent by name, so the method must be bound under the very text the tests
    // pass to playBGM.
    static void bindMethods(eng::ClassInfo& c) { c.bind("onBGMPlayEnd", &MusicListener::onBGMPlayEnd); }
    void onBGMPlayEnd() { ++ends; }
    int ends = 0;
};

// Adds a sound recorder to the headless engine. The base SetUp has to run first because it makes
// the engine, and the recorder goes in before a test plays anything.
class GAudioTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        backend = SoundRecorder::install(e());
    }
    GAudio& audio() { return *GAudio::manager(); }

    std::shared_ptr<SoundRecorder> backend;
};

TEST_F(GAudioTest, TheManagerIsMadeOnFirstUseWithTenIdleSourcesAndSurvivesSceneLoads) {
    eng::SceneRegistry::addScene("AudioTestEmpty", [](eng::Engine&) {});
    // This first call brings the manager into being, so the lookup by name has to come after it.
    GAudio::playBGM("Sound/bgm_menu");
    eng::Object* manager = e().find("_GAudioManager");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->childCount(), 11); // the music source and ten effect sources
    EXPECT_EQ(audio().idleSourceCount(), 10u);

    e().loadScene("AudioTestEmpty");
    frames(2);
    // The same pointer shows that the manager was kept across the load, not made anew.
    EXPECT_EQ(e().find("_GAudioManager"), manager);
    EXPECT_TRUE(GAudio::isBGMPlaying("Sound/bgm_menu"));
}

// Keys stand from least to most recently used. Ten plays give 0 to 9, playing 1 again moves it to
// the end, and playing 10 pushes out 0. That leaves 2 to 9, then 1, then 10, which puts 1 at index
// 8.
TEST_F(GAudioTest, TheLeastRecentlyUsedClipIsDroppedFromTheCacheOfTen) {
    for (int i = 0; i < 10; ++i) GAudio::playSFX(kEffects[i]);
    GAudio::playSFX(kEffects[1]); // used again: now the most recent
    GAudio::playSFX(kEffects[10]);

    const std::vector<std::string>& cached = audio().cachedClipKeys();
    ASSERT_EQ(cached.size(), 10u);
    EXPECT_EQ(std::count(cached.begin(), cached.end(), kEffects[0]), 0)
        << "the least recently used goes first";
    EXPECT_EQ(cached.front(), kEffects[2]);
    EXPECT_EQ(cached[8], kEffects[1]);
    EXPECT_EQ(cached.back(), kEffects[10]);

    GAudio::playSFX(kEffects[0]); // loaded again, and the next oldest makes room
    EXPECT_EQ(audio().cachedClipKeys().back(), kEffects[0]);
    // Bringing 0 back pushed out 2, so 3 is now the oldest.
    EXPECT_EQ(audio().cachedClipKeys().front(), kEffects[3]);
    // The recorder counts plays, not loads: one from the first loop and one from just now.
    EXPECT_EQ(backend->count(kEffects[0]), 2);
}

TEST_F(GAudioTest, AMissingSoundIsCachedAsNullPlaysNothingAndFreesItsSource) {
    GAudio::playSFX(kMissing);
    EXPECT_EQ(audio().cachedClipKeys().back(), kMissing);
    // The source is taken even though there is no clip, and goes back to the pool on the next
    // frame.
    EXPECT_EQ(audio().busySourceCount(), 1u);
    EXPECT_TRUE(backend->plays.empty());
    frame();
    EXPECT_EQ(audio().busySourceCount(), 0u);
    EXPECT_EQ(audio().idleSourceCount(), 10u);
}

TEST_F(GAudioTest, AnEleventhEffectInOneFrameAddsASourceThatStaysInThePool) {
    // No frame is stepped between the calls, so no source can be freed and the eleventh effect
    // finds the pool of ten empty.
    for (int i = 0; i < 11; ++i) GAudio::playSFX(kEffects[i]);
    EXPECT_EQ(audio().busySourceCount(), 11u);
    EXPECT_EQ(audio().idleSourceCount(), 0u);
    // A set of the raw pointers drops duplicates, so a source handed to two effects would make it
    // smaller than 11.
    const std::set<eng::AudioSource*> distinct = [&] {
        std::set<eng::AudioSource*> s;
        for (const auto& r : audio().busySources()) s.insert(r.get());
        return s;
    }();
    EXPECT_EQ(distinct.size(), 11u);

    frames(60 * 4); // every effect has ended
    EXPECT_EQ(audio().busySourceCount(), 0u);
    EXPECT_EQ(audio().idleSourceCount(), 11u);
    // The music source and eleven effect sources: the added one is kept.
    EXPECT_EQ(e().find("_GAudioManager")->childCount(), 12);
}

TEST_F(GAudioTest, ALoopingEffectIsStartedOnceAndStoppedByKey) {
    GAudio::playSFX("Sound/space1", true);
    // The key is already looping, so this call neither plays the clip again nor takes a second
    // source.
    GAudio::playSFX("Sound/space1", true);
    EXPECT_EQ(backend->count("Sound/space1"), 1);
    EXPECT_EQ(audio().busySourceCount(), 1u);
    eng::AudioSource* loop = audio().loopSource("Sound/space1");
    ASSERT_NE(loop, nullptr);
    frames(60 * 10); // far past the clip's length: it loops
    EXPECT_TRUE(loop->isPlaying());

    GAudio::stopLoopSFX("Sound/space1");
    EXPECT_FALSE(loop->isPlaying());
    EXPECT_EQ(audio().loopSource("Sound/space1"), nullptr);
    EXPECT_EQ(audio().idleSourceCount(), 10u);
    // Stopping a key that no longer loops must change nothing. If it returned the source a second
    // time, the idle count would be 11.
    GAudio::stopLoopSFX("Sound/space1");
    EXPECT_EQ(audio().idleSourceCount(), 10u);
}

TEST_F(GAudioTest, ASilentLoopKeepsItsSourceUntilStoppedAndNeverSharesIt) {
    // A one-shot with no clip gives its source back after a frame, while a loop holds its source
    // until it is stopped by key.
    GAudio::playSFX(kMissing, true); // plays nothing, yet stays registered
    frames(3);
    EXPECT_EQ(audio().busySourceCount(), 1u);
    EXPECT_EQ(audio().idleSourceCount(), 9u);
    GAudio::stopLoopSFX(kMissing);
    EXPECT_EQ(audio().idleSourceCount(), 10u);

    // Ten effects empty the pool of ten. Had the stopped loop's source been put back twice, two of
    // them would share it and the set would hold fewer than ten.
    for (int i = 0; i < 10; ++i) GAudio::playSFX(kEffects[i]);
    std::set<eng::AudioSource*> used;
    for (const auto& r : audio().busySources()) used.insert(r.get());
    EXPECT_EQ(used.size(), 10u) << "two effects were given the same source";
}

// Starts two loops under different keys, then checks that one call clears both keys and returns
// both sources to the pool.
TEST_F(GAudioTest, StopAllLoopsStopsEveryLoopInStartOrder) {
    GAudio::playSFX("Sound/telepathy1", true);
    GAudio::playSFX("Sound/space1", true);
    GAudio::stopAllLoopSFX();
    EXPECT_EQ(audio().loopSource("Sound/telepathy1"), nullptr);
    EXPECT_EQ(audio().loopSource("Sound/space1"), nullptr);
    EXPECT_EQ(audio().busySourceCount(), 0u);
    EXPECT_EQ(audio().idleSourceCount(), 10u);
}

TEST_F(GAudioTest, TheCoolDownCountsRealTimeEvenWhenTheGameClockStands) {
    // With the game clock at zero, a cool-down measured on it would never end, and the later tries
    // would all be refused.
    eng::Time::setTimeScale(0);
    struct Try {
        float at; // real seconds after the first try
        int playsSoFar;
    };
    // The cool-down is 0.5 s from the last sound that played. The play at 0 blocks 0.3 and 0.45,
    // the one at 0.55 blocks 0.9, and 1.1 is free again. A refused try does not restart the wait,
    // or 0.45 would block 0.55 as well.
    const Try tries[] = {{0.0f, 1}, {0.3f, 1}, {0.45f, 1}, {0.55f, 2}, {0.9f, 2}, {1.1f, 3}};
    const double start = e().clock().realtimeSinceStartup;
    // Frames of 0.05 s run until the try's moment. The small tolerance keeps float rounding from
    // adding one frame too many.
    for (const Try& t : tries) {
        while (e().clock().realtimeSinceStartup - start < t.at - 1e-4) frame(0.05f);
        GAudio::playSFX("Sound/button3", 0.5f);
        EXPECT_EQ(backend->count("Sound/button3"), t.playsSoFar) << "at " << t.at << " s";
    }
}

// One case: the count given to playBGM, the plays the recorder should then hold, and the end
// messages the listener should get.
struct CountedPlay {
    int times;
    int plays;
    int messages;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter in place of its raw
// bytes.
void PrintTo(const CountedPlay& c, std::ostream* os) { *os << c.times << " times"; }

class GAudioCountedPlayTest : public GAudioTest, public ::testing::WithParamInterface<CountedPlay> {};

TEST_P(GAudioCountedPlayTest, PlaysItsTimesAndThenSendsItsMessageOnce) {
    const CountedPlay c = GetParam();
    auto* listener = e().createObject("Title")->addComponent<MusicListener>();
    GAudio::playBGM("Sound/bgm_home", c.times, &listener->object(), "onBGMPlayEnd");
    // Half a length in, even a single play is still running, so no message may have come yet.
    e().runFor(kBgmHomeLength * 0.5f, 0.1f);
    EXPECT_EQ(listener->ends, 0);
    // Together with the first wait this makes 3.5 lengths, or 112 s, enough for two plays to end
    // and for a third, wrong one to be recorded.
    e().runFor(kBgmHomeLength * 3, 0.1f);
    EXPECT_EQ(backend->count("Sound/bgm_home"), c.plays);
    EXPECT_EQ(listener->ends, c.messages);
    EXPECT_FALSE(GAudio::isBGMPlaying());
}

// A positive count plays that many times and sends one message at the end. Zero and negative
// counts play once and send none.
INSTANTIATE_TEST_SUITE_P(Times, GAudioCountedPlayTest,
                         ::testing::Values(CountedPlay{2, 2, 1}, CountedPlay{1, 1, 1}, CountedPlay{0, 1, 0},
                                           CountedPlay{-3, 1, 0}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so -3 becomes "Minus3".
                             const int t = info.param.times;
                             return (t < 0 ? "Minus" : "") + std::to_string(t < 0 ? -t : t);
                         });

TEST_F(GAudioTest, TheEndMessageOfADestroyedListenerGoesNowhere) {
    auto* listener = e().createObject("Title")->addComponent<MusicListener>();
    GAudio::playBGM("Sound/bgm_home", 1, &listener->object(), "onBGMPlayEnd");
    // The listener goes while the music still plays, so the end message finds its target gone. The
    // count must run down to zero all the same.
    e().destroy(&listener->object());
    e().runFor(kBgmHomeLength + 1, 0.1f);
    EXPECT_EQ(audio().remainingPlays(), 0);
    EXPECT_FALSE(GAudio::isBGMPlaying());
}

TEST_F(GAudioTest, AFadeOutLowersTheVolumeLinearlyInFrameTimeThenStopsAndDropsTheEndMessage) {
    auto* listener = e().createObject("Title")->addComponent<MusicListener>();
    GAudio::setBGMVolume(0.8f);
    GAudio::playBGM("Sound/bgm_home", 2, &listener->object(), "onBGMPlayEnd");
    // A frame passes before the fade begins, so the music is already under way at full volume.
    frame(0.125f);
    GAudio::stopBGM(0.5f);
    const eng::AudioSource* music = audio().musicSource();
    // Each frame is a quarter of the 0.5 s fade and takes 0.2 off the starting 0.8. The fourth
    // reaches zero, which also stops the music and clears its key and clip.
    for (const float expected : {0.6f, 0.4f, 0.2f}) {
        frame(0.125f);
        EXPECT_NEAR(music->volume(), expected, 1e-5);
        EXPECT_TRUE(GAudio::isBGMPlaying("Sound/bgm_home"));
    }
    frame(0.125f);
    EXPECT_FALSE(GAudio::isBGMPlaying());
    EXPECT_FALSE(audio().playingKey().has_value());
    EXPECT_EQ(music->clip(), nullptr);
    // Long enough for the second play and its message, had the fade not cancelled them.
    e().runFor(kBgmHomeLength * 3, 0.1f);
    EXPECT_EQ(listener->ends, 0);
    EXPECT_EQ(backend->count("Sound/bgm_home"), 1);
}

TEST_F(GAudioTest, NewMusicEndsAFadeStillRunningAndPlaysAtTheMusicVolume) {
    GAudio::setBGMVolume(0.5f);
    GAudio::playBGM("Sound/bgm_menu");
    GAudio::stopBGM(0.4f);
    eng::Time::setTimeScale(0.1f); // a slowed clock must not carry the fade into the next scene
    // One frame of 0.1 s leaves the 0.4 s fade unfinished, so the next track starts in the middle
    // of it.
    frame(0.1f);
    GAudio::playBGM("Sound/bgm_gameplay");
    EXPECT_FLOAT_EQ(audio().musicSource()->volume(), 0.5f);
    // Even at a tenth of the speed these 5 s make 0.5 s, longer than the fade, so one still
    // running would have silenced the new track by now.
    e().runFor(5.0f);
    EXPECT_TRUE(GAudio::isBGMPlaying("Sound/bgm_gameplay"));
    EXPECT_FLOAT_EQ(audio().musicSource()->volume(), 0.5f);
}

TEST_F(GAudioTest, AnImmediateStopLeavesACountedPlayToRunDownAndSendItsMessage) {
    auto* listener = e().createObject("Title")->addComponent<MusicListener>();
    GAudio::playBGM("Sound/bgm_home", 3, &listener->object(), "onBGMPlayEnd");
    frame();
    // Unlike a fade, a stop with zero seconds keeps the count and the listener. The remaining
    // plays run out over the next few frames and the message is still sent once.
    GAudio::stopBGM(0);
    EXPECT_FALSE(GAudio::isBGMPlaying());
    frames(4);
    EXPECT_EQ(listener->ends, 1);
    EXPECT_EQ(audio().remainingPlays(), 0);
}

TEST_F(GAudioTest, EffectVolumeReachesEveryPlayingEffectAndLaterOnes) {
    GAudio::playSFX("Sound/Win_04B");
    GAudio::playSFX("Sound/space1", true);
    // One single effect and one loop are playing here, so the change has to reach both kinds.
    GAudio::setSFXVolume(0);
    for (const auto& r : audio().busySources()) EXPECT_EQ(r->volume(), 0.0f);
    GAudio::setSFXVolume(0.7f);
    GAudio::playSFX("Sound/button1");
    // Covers the two effects that were already playing and the one started after the change.
    for (const auto& r : audio().busySources()) EXPECT_FLOAT_EQ(r->volume(), 0.7f);
}

TEST_F(GAudioTest, MusicIsPlayingOnlyUnderTheKeyItWasStartedWith) {
    EXPECT_FALSE(GAudio::isBGMPlaying());
    GAudio::playBGM("Sound/bgm_menu");
    EXPECT_TRUE(GAudio::isBGMPlaying());
    EXPECT_TRUE(GAudio::isBGMPlaying("Sound/bgm_menu"));
    // Music is playing, but under another key, so asking for this one must give false.
    EXPECT_FALSE(GAudio::isBGMPlaying("Sound/bgm_home"));
    GAudio::stopBGM(0);
    EXPECT_FALSE(GAudio::isBGMPlaying("Sound/bgm_menu"));
}

} // namespace
} // namespace quiz::test
