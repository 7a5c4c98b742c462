// Sound output through SDL2_mixer's dummy driver, which mixes but needs no sound card.
#include "engine/desktop/SdlAudio.h"

#include "engine/audio/AudioSource.h"
#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One second of a quiet square wave, 16-bit mono PCM.
void writeWav(const fs::path& path) {
    // At two bytes a sample the sound data takes 44100 bytes.
    const uint32_t rate = 22050, samples = rate;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // RIFF counts what follows its size field: 36 bytes of remaining header plus the data, here 36
    // + 44100 = 44136, eight less than the file's length.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // In order: a 16-byte format chunk, PCM, one channel, the sample rate, 44100 bytes a second, 2
    // bytes a frame, 16 bits a sample.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(samples * 2);
    // The sign flips every 50 samples, so a full wave takes 100 of them, about 220 Hz.
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 2000 : -2000));
}

class SdlAudioTest : public quiz::test::EngineFixture {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        EngineFixture::SetUp();
        // The process id keeps test programs that run side by side out of each other's directory.
        dir = fs::temp_directory_path() / ("quiz-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        writeWav(dir / "tick.wav");
    }
    void TearDown() override {
        // The fixture's own reference goes before the engine, and the directory only after it, so
        // the clips' file is there for as long as the engine lives.
        audio.reset();
        EngineFixture::TearDown();
        fs::remove_all(dir);
    }
    // Left to each test instead of SetUp, because the test without a device must change the driver
    // variable before the output is opened.
    void install() {
        audio = eng::SdlAudio::open();
        e().setService<eng::AudioBackend>(audio);
    }
    // Makes a new clip and a new speaker on each call, so two sources share neither. The caller
    // starts the playback.
    eng::AudioSource* source(std::string file, bool loop = false) {
        auto* clip = e().createAsset<eng::AudioClip>("Sound/tick", 1.0f, std::move(file));
        auto* s = e().createObject("Speaker")->addComponent<eng::AudioSource>();
        s->setClip(clip);
        s->setLoop(loop);
        return s;
    }

    fs::path dir;
    std::shared_ptr<eng::SdlAudio> audio;
};

TEST_F(SdlAudioTest, PlaysTheClipsFileAndStopsWithTheSource) {
    install();
    ASSERT_TRUE(audio->hasDevice());
    eng::AudioSource* s = source((dir / "tick.wav").string());
    // No frame is run between the calls and the checks: play and stop must reach the mixer at
    // once.
    s->play();
    EXPECT_TRUE(audio->sounding(*s));
    s->stop();
    EXPECT_FALSE(audio->sounding(*s));
    // The source was stopped above; without this second start the last check would hold whatever
    // disabling does.
    s->play();
    s->setEnabled(false); // a disabled source stops, and so does its sound
    EXPECT_FALSE(audio->sounding(*s));
}

TEST_F(SdlAudioTest, AClipWithoutAFileOrWithABadOnePlaysSilently) {
    install();
    eng::AudioSource* none = source("");
    none->play();
    EXPECT_TRUE(none->isPlaying()); // the virtual playback goes on as in tests
    EXPECT_FALSE(audio->sounding(*none));
    eng::AudioSource* bad = source((dir / "missing.wav").string());
    bad->play();
    // The second play is what could log the failure again; the count below must stay at one.
    bad->play();
    EXPECT_FALSE(audio->sounding(*bad));
    int logged = 0;
    for (const std::string& line : e().log().lines())
        logged += line.find("sound: cannot play") != std::string::npos;
    EXPECT_EQ(logged, 1) << "a bad file is reported once, not on every play";
}

TEST_F(SdlAudioTest, TwoSourcesKeepTheirOwnChannels) {
    install();
    // Both sources loop, so b cannot fall silent just by reaching the end of its clip.
    eng::AudioSource* a = source((dir / "tick.wav").string(), true);
    eng::AudioSource* b = source((dir / "tick.wav").string(), true);
    a->play();
    b->play();
    a->stop();
    EXPECT_FALSE(audio->sounding(*a));
    EXPECT_TRUE(audio->sounding(*b));
}

TEST_F(SdlAudioTest, WithoutASoundDeviceTheGameGoesOnInSilence) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Opened only after the driver name was changed. The change lasts for the process, but the
    // next test's SetUp puts the dummy driver back.
    install();
    EXPECT_FALSE(audio->hasDevice());
    EXPECT_TRUE(e().log().contains("sound: no sound device, playing silently"));
    eng::AudioSource* s = source((dir / "tick.wav").string());
    s->play();
    // The source's own playback state is apart from the mixer's: it plays on although nothing
    // sounds.
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(audio->sounding(*s));
}

} // namespace
