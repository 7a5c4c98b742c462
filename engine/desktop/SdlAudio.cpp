/*
 * Plays clip files through SDL2_mixer and remembers which source was given which channel. play
 * records the owner, and stop and volumeChanged find the channel again through channelOf. An owner
 * entry can outlast its sound, so channelOf also asks the mixer whether the channel is playing.
 * Without a device these calls do nothing.
 */
#include "engine/desktop/SdlAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace eng {

namespace {
constexpr int kChannels = 32;
} // namespace

std::shared_ptr<SdlAudio> SdlAudio::open() {
    std::shared_ptr<SdlAudio> audio(new SdlAudio());
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::write(std::string("sound: no sound device, playing silently: ") + SDL_GetError());
        return audio;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::write(std::string("sound: no sound device, playing silently: ") + Mix_GetError());
        // Undone here because the destructor returns early while device_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return audio;
    }
    audio->device_ = true;
    // The mixer returns how many channels it allocated, so the owner table has exactly one slot
    // for each.
    audio->channelOwners_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), EntityId{});
    return audio;
}

SdlAudio::~SdlAudio() {
    if (!device_) return;
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    if (!loaded) Log::write("sound: cannot play " + file + ": " + Mix_GetError());
    // A failed load is stored as null, so the file is neither read nor logged again.
    chunks_.emplace(file, loaded);
    return loaded;
}

void SdlAudio::play(const AudioSource& source) {
    const AudioClip* clip = source.clip();
    if (!device_ || !clip || clip->file().empty()) return;
    Mix_Chunk* sound = chunk(clip->file());
    if (!sound) return;
    // Channel -1 takes the first free one; if none is free the call fails and the sound is
    // dropped. A loop count of -1 repeats without end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, sound, source.loop() ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelOwners_.size())) return;
    channelOwners_[static_cast<size_t>(channel)] = source.entityId();
    // A mixer channel keeps the volume of its previous sound, so it is set for each new one.
    Mix_Volume(channel, mixVolume(source.volume()));
}

void SdlAudio::stop(const AudioSource& source) {
    const int channel = channelOf(source);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelOwners_[static_cast<size_t>(channel)] = EntityId{};
}

void SdlAudio::volumeChanged(const AudioSource& source) {
    const int channel = channelOf(source);
    if (channel >= 0) Mix_Volume(channel, mixVolume(source.volume()));
}

int SdlAudio::channelOf(const AudioSource& source) const {
    if (!device_) return -1;
    for (size_t i = 0; i < channelOwners_.size(); ++i)
        if (channelOwners_[i] == source.entityId() && Mix_Playing(static_cast<int>(i)))
            return static_cast<int>(i);
    return -1;
}

// Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 90.1 and so 90.
int SdlAudio::mixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

} // namespace eng
