// The audio output of a test engine, kept as the list of the clips that started playing, in order.
//   auto sounds = SoundRecorder::install(e());
//   EXPECT_EQ(sounds->count("Sound/button1"), 1);
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quiz::test {

class SoundRecorder : public eng::AudioBackend {
public:
    std::vector<std::string> plays;

    static std::shared_ptr<SoundRecorder> install(eng::Engine& engine) {
        auto recorder = std::make_shared<SoundRecorder>();
        engine.setService<eng::AudioBackend>(recorder);
        return recorder;
    }
    void play(const eng::AudioSource& s) override { plays.push_back(s.clip() ? s.clip()->name() : ""); }
    int count(const std::string& clip) const { return static_cast<int>(std::ranges::count(plays, clip)); }
};

} // namespace quiz::test
