// Audio: clips from the manifest, and virtual playback on the engine's real-time clock.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quiz::test {
namespace {

namespace fs = std::filesystem;

// Remembers what reached the output.
class RecordingBackend : public eng::AudioBackend {
public:
    std::vector<std::string> calls;
    void play(const eng::AudioSource& s) override { calls.push_back("play " + s.clip()->name()); }
    void stop(const eng::AudioSource& s) override { calls.push_back("stop " + s.clip()->name()); }
    void volumeChanged(const eng::AudioSource& s) override {
        // The cast drops the fraction, so 0.25 is recorded as 25 and 1 as 100, while 0.999 would
        // read 99.
        calls.push_back("volume " + std::to_string(static_cast<int>(s.volume() * 100)));
    }
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time out of each
        // other's files.
        dir = fs::temp_directory_path() /
              ("quiz-audio-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "Sound");
        std::ofstream(dir / "Sound" / "jingle.wav") << "RIFF";
        // Both accepted forms are here, a bare length and an object with length and file, next to
        // entries that must fail or lose their file.
        std::ofstream(dir / "sound-manifest.json") << R"({
            "Sound/bgm_home": 1.5,
            "Sound/jingle": {"length": 0.5, "file": "Sound/jingle.wav"},
            "Sound/ghost": {"length": 0.5, "file": "Sound/missing.wav"},
            "Sound/broken": "long",
            "Sound/negative": -2
        })";
        eng::EngineConfig config = headlessConfig();
        // The engine takes the config in its constructor, so the directory and its manifest have
        // to be in place before that.
        config.assetsDir = dir.string();
        engine = std::make_unique<eng::Engine>(config);
        source = engine->createObject("Music")->addComponent<eng::AudioSource>();
    }
    void TearDown() override {
        // The engine goes first, so it never outlives the files it was pointed at; source must not
        // be used after this.
        engine.reset();
        fs::remove_all(dir);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(1.0f / 60.0f);
    }

    fs::path dir;
    std::unique_ptr<eng::Engine> engine;
    eng::AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsComeFromTheManifestOncePerEngine) {
    eng::AudioClip* jingle = eng::SoundBank::load("Sound/jingle");
    ASSERT_NE(jingle, nullptr);
    EXPECT_FLOAT_EQ(jingle->length(), 0.5f);
    EXPECT_EQ(fs::path(jingle->file()), dir / "Sound" / "jingle.wav");
    EXPECT_EQ(eng::SoundBank::load("Sound/jingle"), jingle);
    // A clip whose file is not on disk still loads, but with an empty path.
    EXPECT_EQ(eng::SoundBank::load("Sound/ghost")->file(), "");
    // An unlisted key, a string for a length, a negative length and an empty key all give null.
    for (const char* missing : {"Sound/none", "Sound/broken", "Sound/negative", ""})
        EXPECT_EQ(eng::SoundBank::load(missing), nullptr) << missing;
    EXPECT_TRUE(engine->log().contains("Sound/broken"));
}

TEST(SoundManifest, ProjectManifestListsTheGameSounds) {
    // Nothing below names this engine, yet it must be alive: load is static and takes no engine.
    // The config is left as it comes, without the fixture's temporary directory.
    eng::Engine engine(headlessConfig());
    for (const char* key : {"Sound/bgm_home", "Sound/button1", "Sound/telepathy1", "Sound/Levelup_01B"}) {
        const eng::AudioClip* clip = eng::SoundBank::load(key);
        ASSERT_NE(clip, nullptr) << key;
        EXPECT_GT(clip->length(), 0) << key;
    }
}

// The checks stand six frames, 0.1 s, on either side of the clip's 1.5 s end, so rounding in the
// summed 1/60 s steps cannot tip them.
TEST_F(AudioTest, ClipOfOneAndAHalfSecondsStopsPlayingAtItsEnd) {
    source->setClip(eng::SoundBank::load("Sound/bgm_home"));
    source->play();
    frames(84); // 1.4 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.4f, 1e-3);
    frames(12); // 1.6 s
    EXPECT_FALSE(source->isPlaying());
    source->play(); // plays again from the start
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, LoopingClipPlaysOnUntilStopped) {
    source->setClip(eng::SoundBank::load("Sound/jingle"));
    source->setLoop(true);
    source->play();
    // About 1.67 s, more than three rounds of the 0.5 s clip.
    frames(100);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeWhateverTheTimeScale) {
    source->setClip(eng::SoundBank::load("Sound/jingle"));
    source->play();
    // Scaled time now stands still, but 31 frames are still 0.517 s of real time, just past the
    // clip's 0.5 s.
    eng::Time::setTimeScale(0);
    frames(31);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, NullClipPlaysNothing) {
    source->setClip(eng::SoundBank::load("Sound/none"));
    source->play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, VolumeIsClampedAndReachesAPlayingSoundAtOnce) {
    auto backend = std::make_shared<RecordingBackend>();
    engine->setService<eng::AudioBackend>(backend);
    source->setClip(eng::SoundBank::load("Sound/jingle"));
    source->play();
    source->setVolume(0.25f);
    source->setVolume(7);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    source->object().setActive(false); // a hidden source goes quiet
    // The whole list is compared, so a repeated, missing or misplaced call fails too. The 7
    // arrives as 100, which shows that clamping comes before the backend is told.
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"play Sound/jingle", "volume 25", "volume 100",
                                                        "stop Sound/jingle"}));
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace quiz::test
