// Sound output on SDL2_mixer: a source's clip file plays on a mixer channel of its own while the
// engine keeps the virtual playback it always keeps. Clips without a file, and every clip when no
// sound device opened, stay silent. Installed by the desktop as the engine's audio backend.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Entity.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

class SdlAudio : public AudioBackend {
public:
    // Opens the sound device; without one (logged) the backend plays nothing.
    static std::shared_ptr<SdlAudio> open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return device_; }
    // Whether the source's sound is coming out of a mixer channel now.
    bool sounding(const AudioSource& source) const { return channelOf(source) >= 0; }

    void play(const AudioSource& source) override;
    void stop(const AudioSource& source) override;
    void volumeChanged(const AudioSource& source) override;

private:
    SdlAudio() = default;
    Mix_Chunk* chunk(const std::string& file);
    // The channel this source plays on, or -1 once another source took it over.
    int channelOf(const AudioSource& source) const;
    static int mixVolume(float volume);

    bool device_ = false;
    std::map<std::string, Mix_Chunk*> chunks_; // null: the file could not be loaded (logged once)
    std::vector<EntityId> channelOwners_;
};

} // namespace eng
