// Where sounds go. The engine's own backend plays nothing: playback is virtual, kept by each source on
// the engine's real-time clock. The desktop installs one that plays the clips' files in step:
//   engine.setService<eng::AudioBackend>(std::make_shared<SdlAudio>());
#pragma once

namespace eng {

class AudioSource;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const AudioSource&) {}
    virtual void stop(const AudioSource&) {}
    virtual void volumeChanged(const AudioSource&) {}
};

} // namespace eng
