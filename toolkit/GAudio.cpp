/*
 * Plays one music track and any number of overlapping sound effects through a single manager
 * object behind static calls. Clips come from a bounded cache by key. An effect borrows an audio
 * source from the pool, and the source sits on the playing list until update() finds it finished;
 * looping effects are also registered by key and end only when stopped by it. Music has one source
 * of its own, and update() moves its fade and its counted repeats forward.
 */
#include "toolkit/GAudio.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <algorithm>

eng::Singleton<GAudio> GAudio::single{"_GAudioManager", eng::Singleton<GAudio>::Kept,
                                      [](GAudio& audio) { audio.init(); }};

GAudio* GAudio::_audio() { return &single.get(); }

void GAudio::init() {
    clipPoolTable.clear();
    clipPoolKeyList.clear();
    eng::AudioSource* music = createSource("BGM");
    music->setLoop(true);
    music->setVolume(1);
    bgmSource = music;
    bgmPlaying.reset();
    bgmVolume = 1;
    sfxVolume = 1;
    // Made up front so that the first effects allocate nothing.
    sfxPoolList.clear();
    sfxPlayingList.clear();
    for (int i = 0; i < SFX_SOURCES_AT_START; ++i) {
        eng::AudioSource* source = createSource("SFX");
        source->setLoop(false);
        source->setVolume(1);
        sfxPoolList.emplace_back(source);
    }
    sfxLoopTable.clear();
    sfxLoopList.clear();
    sfxCoolDownTable.clear();
    fadeOutTime = 0;
}

// Each source gets its own child object under the manager.
eng::AudioSource* GAudio::createSource(const char* name) {
    eng::Object* child = engine().createObject(name, &object());
    return child->addComponent<eng::AudioSource>();
}

// A least-recently-used cache: the key list runs from oldest use to newest. A hit rotates its key
// to the back, so A, B, C becomes B, C, A after a use of A.
eng::AudioClip* GAudio::getClip(const std::string& key) {
    if (auto hit = clipPoolTable.find(key); hit != clipPoolTable.end()) {
        auto at = std::find(clipPoolKeyList.begin(), clipPoolKeyList.end(), key);
        if (at != clipPoolKeyList.end()) std::rotate(at, at + 1, clipPoolKeyList.end());
        return hit->second.get();
    }
    eng::AudioClip* clip = eng::SoundBank::load(engine(), key);
    clipPoolTable.emplace(key, eng::Ref<eng::AudioClip>(clip));
    clipPoolKeyList.push_back(key);
    if (clipPoolKeyList.size() > CLIP_POOL_LIMIT) {
        // The table entry goes first, because the list's front is what names it.
        clipPoolTable.erase(clipPoolKeyList.front());
        clipPoolKeyList.erase(clipPoolKeyList.begin());
    }
    return clip;
}

// Takes the first pooled source that still exists, dropping dead entries on the way, and makes a
// new one when the pool runs dry. The source is already on the playing list when returned, so the
// caller must start it or register it as a loop before the next update(), or it is recycled.
eng::AudioSource* GAudio::getSFXSource() {
    eng::AudioSource* source = nullptr;
    while (!source && !sfxPoolList.empty()) {
        source = sfxPoolList.front().get();
        sfxPoolList.erase(sfxPoolList.begin());
    }
    if (!source) {
        source = createSource("SFX");
        source->setLoop(false);
    }
    sfxPlayingList.emplace_back(source);
    return source;
}

bool GAudio::contains(const std::vector<SourceRef>& list, const eng::AudioSource* source) {
    return std::any_of(list.begin(), list.end(), [source](const SourceRef& r) { return r.get() == source; });
}

// A null source would match each entry whose source is gone, so callers check for null first.
void GAudio::remove(std::vector<SourceRef>& list, const eng::AudioSource* source) {
    std::erase_if(list, [source](const SourceRef& r) { return r.get() == source; });
}

bool GAudio::isLooping(const eng::AudioSource* source) const {
    return std::any_of(sfxLoopTable.begin(), sfxLoopTable.end(),
                       [source](const auto& entry) { return entry.second.get() == source; });
}

eng::AudioSource* GAudio::loopSource(std::string_view key) const {
    auto it = sfxLoopTable.find(key);
    return it == sfxLoopTable.end() ? nullptr : it->second.get();
}

void GAudio::preloadClip(const std::string& key) { _audio()->getClip(key); }

bool GAudio::isBGMPlaying() {
    eng::AudioSource* music = _audio()->bgmSource.get();
    return music && music->isPlaying();
}

bool GAudio::isBGMPlaying(std::string_view key) {
    GAudio* audio = _audio();
    // The key alone isn't enough: it stays set after a counted track has played out.
    return audio->bgmPlaying && *audio->bgmPlaying == key && isBGMPlaying();
}

void GAudio::startMusic(const std::string& key, bool loop) {
    eng::AudioSource* music = bgmSource.get();
    if (!music) return;
    // A new track ends any fade still running: a fade begun before a scene change must not stretch
    // (on a slowed clock) over the next scene's music and stop it.
    fadeOutTime = 0;
    fadeOutTimeCount = 0;
    music->stop();
    music->setClip(getClip(key));
    // A fade may have left the source quieter than the chosen volume.
    music->setVolume(bgmVolume);
    music->setLoop(loop);
    music->play();
    bgmPlaying = key;
}

void GAudio::playBGM(const std::string& key) { _audio()->startMusic(key, true); }

// The source doesn't loop here; runCountedPlay() starts it again after each end and sends the
// callback to the listener after the last.
void GAudio::playBGM(const std::string& key, int times, eng::Object* listener, std::string callback) {
    GAudio* audio = _audio();
    audio->bgmPlayCount = times;
    audio->bgmListener = listener;
    audio->bgmCallback = std::move(callback);
    audio->startMusic(key, false);
}

void GAudio::stopMusic() {
    if (eng::AudioSource* music = bgmSource.get()) {
        music->stop();
        music->setClip(nullptr);
    }
    bgmPlaying.reset();
}

void GAudio::stopBGM(float fadeTime) {
    GAudio* audio = _audio();
    if (fadeTime <= 0) {
        audio->stopMusic();
        audio->fadeOutTime = 0;
        return;
    }
    // Only starts the fade. The music counts as playing until runFade() reaches zero and stops it.
    audio->musicFadeOut(fadeTime);
}

void GAudio::musicFadeOut(float time) {
    fadeOutTime = time;
    fadeOutTimeCount = time;
}

void GAudio::playSFX(const std::string& key, bool loop) {
    GAudio* audio = _audio();
    if (loop) {
        auto registered = audio->sfxLoopTable.find(key);
        if (registered != audio->sfxLoopTable.end()) {
            // A loop already running under this key is left alone, so a key has at most one
            // looping source. One-shot effects with the same key may overlap.
            if (registered->second) return;
            // Its source was destroyed from outside: forget the key and start afresh.
            audio->sfxLoopTable.erase(registered);
            std::erase(audio->sfxLoopList, key);
        }
    }
    eng::AudioSource* source = audio->getSFXSource();
    source->setClip(audio->getClip(key));
    source->setVolume(audio->sfxVolume);
    source->setLoop(loop);
    if (loop) {
        audio->sfxLoopTable.emplace(key, SourceRef(source));
        audio->sfxLoopList.push_back(key);
    }
    source->play();
}

void GAudio::playSFX(eng::AudioClip* clip) {
    GAudio* audio = _audio();
    eng::AudioSource* source = audio->getSFXSource();
    source->setClip(clip);
    source->setVolume(audio->sfxVolume);
    source->play();
}

// The cool-down is kept per key and in real time, so a slowed game clock doesn't lengthen it. A
// refused call doesn't restart it: with cd 0.5, a play at 10.0 refuses 10.3 and allows 10.5.
void GAudio::playSFX(const std::string& key, float cd) {
    GAudio* audio = _audio();
    const double now = eng::Time::realtimeSinceStartup();
    auto last = audio->sfxCoolDownTable.find(key);
    if (last != audio->sfxCoolDownTable.end() && now - last->second < cd) return;
    audio->sfxCoolDownTable.insert_or_assign(key, now);
    playSFX(key, false);
}

void GAudio::stopLoopSFX(const std::string& key) {
    GAudio* audio = _audio();
    auto registered = audio->sfxLoopTable.find(key);
    if (registered == audio->sfxLoopTable.end()) return;
    eng::AudioSource* source = registered->second.get();
    audio->sfxLoopTable.erase(registered);
    std::erase(audio->sfxLoopList, key);
    if (!source) return;
    source->stop();
    source->setClip(nullptr);
    // The clip overload of playSFX doesn't set the loop flag, so a source must go into the pool
    // with it off.
    source->setLoop(false);
    remove(audio->sfxPlayingList, source);
    // Never twice in the pool: two effects would share one source and cut each other off.
    if (!contains(audio->sfxPoolList, source)) audio->sfxPoolList.emplace_back(source);
}

void GAudio::stopAllLoopSFX() {
    GAudio* audio = _audio();
    while (!audio->sfxLoopList.empty()) {
        // A copy, because stopLoopSFX() erases the list entry while still using the key.
        const std::string key = audio->sfxLoopList.front();
        stopLoopSFX(key);
        std::erase(audio->sfxLoopList, key); // the walk ends even for a key whose registration is gone
    }
}

void GAudio::setBGMVolume(float volume) {
    GAudio* audio = _audio();
    audio->bgmVolume = volume;
    if (eng::AudioSource* music = audio->bgmSource.get()) music->setVolume(volume);
}

void GAudio::setSFXVolume(float volume) {
    GAudio* audio = _audio();
    // Pooled sources need no change; they take this volume when next played.
    audio->sfxVolume = volume;
    for (const SourceRef& busy : audio->sfxPlayingList)
        if (eng::AudioSource* source = busy.get()) source->setVolume(volume);
}

// The fade must run before the counted play: a fade that ends clears the play count, so the music
// it has just stopped isn't started again in the same frame.
void GAudio::update() {
    recycleFinished();
    runFade();
    runCountedPlay();
}

void GAudio::recycleFinished() {
    for (size_t i = 0; i < sfxPlayingList.size();) {
        eng::AudioSource* source = sfxPlayingList[i].get();
        // A looping effect stays busy until stopped by key, even when it plays nothing (a missing
        // clip): recycling it here would later put it in the pool twice.
        if (source && (source->isPlaying() || isLooping(source))) {
            ++i;
            continue;
        }
        // The index stays put, since the next entry has moved into this place.
        sfxPlayingList.erase(sfxPlayingList.begin() + static_cast<long>(i));
        if (!source) continue;
        source->setClip(nullptr);
        source->setLoop(false);
        sfxPoolList.emplace_back(source);
    }
}

void GAudio::runFade() {
    if (fadeOutTime <= 0) return;
    fadeOutTimeCount = std::max(0.0f, fadeOutTimeCount - eng::Time::deltaTime());
    eng::AudioSource* music = bgmSource.get();
    // With bgmVolume 0.8 and half a second left of a 2 second fade, this gives 0.2. The volume is
    // read afresh, so setBGMVolume() during a fade changes the level it falls from.
    if (music) music->setVolume(bgmVolume * fadeOutTimeCount / fadeOutTime);
    if (fadeOutTimeCount > 0) return;
    stopMusic();
    bgmPlayCount = 0;
    fadeOutTime = 0;
    fadeOutTimeCount = 0;
    // A counted track that is faded out doesn't report to its listener.
    bgmListener.reset();
}

void GAudio::runCountedPlay() {
    eng::AudioSource* music = bgmSource.get();
    if (!music || music->isPlaying() || bgmPlayCount <= 0) return;
    // startMusic() has already played the track once. With times 3, the ends find 3, 2 and 1: two
    // restarts, then the callback, for three plays in all.
    const int before = bgmPlayCount--;
    if (before >= 2) {
        music->play();
        return;
    }
    eng::Object* listener = bgmListener.get();
    // Listener and callback are taken out and cleared before the message goes, because the
    // receiver may start another counted track; clearing afterwards would wipe the new one's
    // callback.
    const std::string callback = std::move(bgmCallback);
    bgmListener.reset();
    bgmCallback.clear();
    if (listener && !listener->destroyed()) listener->sendMessage(callback);
}
