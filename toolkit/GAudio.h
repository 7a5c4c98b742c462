// The game's only way to play sound: a static facade over one manager on the kept object
// "_GAudioManager". One music track at a time (looping, or a counted number of plays with an end
// message), a linear music fade-out, effects from a pool of sources that grows on demand, looping
// effects stopped by key, an effect cool-down on real time, and a cache of the ten clips used last.
// Every source sits on its own child object of the manager, so all survive scene loads with it.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GAudio : public eng::Component {
    ENG_COMPONENT(GAudio, eng::Component)
public:
    static constexpr size_t CLIP_POOL_LIMIT = 10;
    static constexpr int SFX_SOURCES_AT_START = 10;

    static void preloadClip(const std::string& key);
    // Whether the music source is playing anything / is playing the music started under `key`.
    static bool isBGMPlaying();
    static bool isBGMPlaying(std::string_view key);
    static void playBGM(const std::string& key);
    // Plays `times` times in all, then sends `callback` (no argument) to `listener`; 0 or less plays
    // once and sends nothing.
    static void playBGM(const std::string& key, int times, eng::Object* listener, std::string callback);
    // At once when fadeTime <= 0, else a linear fade over fadeTime seconds of frame time.
    static void stopBGM(float fadeTime);
    static void playSFX(const std::string& key, bool loop = false);
    static void playSFX(eng::AudioClip* clip);
    // Plays unless the same key started fewer than `cd` real seconds ago.
    static void playSFX(const std::string& key, float cd);
    static void stopLoopSFX(const std::string& key);
    static void stopAllLoopSFX();
    static void setBGMVolume(float volume);
    static void setSFXVolume(float volume);

    // Read-only views for tests and tools.
    static GAudio* manager() { return single.ifAny(); }
    const std::vector<std::string>& cachedClipKeys() const { return clipPoolKeyList; }
    eng::AudioSource* musicSource() const { return bgmSource.get(); }
    size_t idleSourceCount() const { return sfxPoolList.size(); }
    size_t busySourceCount() const { return sfxPlayingList.size(); }
    const std::vector<eng::Ref<eng::AudioSource>>& busySources() const { return sfxPlayingList; }
    eng::AudioSource* loopSource(std::string_view key) const;
    const std::optional<std::string>& playingKey() const { return bgmPlaying; }
    int remainingPlays() const { return bgmPlayCount; }

protected:
    void update() override;

private:
    using SourceRef = eng::Ref<eng::AudioSource>;

    static GAudio* _audio();
    void init();
    eng::AudioClip* getClip(const std::string& key);
    eng::AudioSource* getSFXSource();
    eng::AudioSource* createSource(const char* name);
    void musicFadeOut(float time);
    void startMusic(const std::string& key, bool loop);
    void stopMusic();
    void recycleFinished();
    void runFade();
    void runCountedPlay();
    bool isLooping(const eng::AudioSource* source) const;
    static bool contains(const std::vector<SourceRef>& list, const eng::AudioSource* source);
    static void remove(std::vector<SourceRef>& list, const eng::AudioSource* source);

    static eng::Singleton<GAudio> single;

    std::map<std::string, eng::Ref<eng::AudioClip>, std::less<>>
        clipPoolTable;                        // a failed load is cached as null
    std::vector<std::string> clipPoolKeyList; // least recently used first
    SourceRef bgmSource;
    std::optional<std::string> bgmPlaying;
    std::vector<SourceRef> sfxPoolList;
    std::vector<SourceRef> sfxPlayingList;
    std::map<std::string, SourceRef, std::less<>> sfxLoopTable;
    std::vector<std::string> sfxLoopList;                        // start order
    std::map<std::string, double, std::less<>> sfxCoolDownTable; // real seconds since start-up
    float fadeOutTime = 0;
    float fadeOutTimeCount = 0;
    eng::Ref<eng::Object> bgmListener;
    std::string bgmCallback;
    int bgmPlayCount = 0;
    float bgmVolume = 1;
    float sfxVolume = 1;
};
