/*
 * Playback is a flag plus a start time: position and end are worked out from the clock when asked,
 * and the backend is told of starts, stops and volume changes. Nothing clears the flag when a clip
 * runs out, so isPlaying() turns false while a later stop() still reaches the backend.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace eng {

double AudioSource::now() const { return engine().clock().realtimeSinceStartup; }

void AudioSource::setClip(AudioClip* clip) {
    if (clip_ == clip) return;
    stop();
    clip_ = clip;
}

void AudioSource::setVolume(float volume) {
    // Clamping would let NaN through, so a non-finite volume, infinity included, becomes 0.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (isPlaying()) engine().service<AudioBackend>().volumeChanged(*this);
}

void AudioSource::play() {
    stop();
    if (!clip_) return;
    playing_ = true;
    startedAt_ = now();
    engine().service<AudioBackend>().play(*this);
}

void AudioSource::stop() {
    if (!playing_) return;
    playing_ = false;
    engine().service<AudioBackend>().stop(*this);
}

bool AudioSource::isPlaying() const {
    const AudioClip* c = clip_.get();
    if (!playing_ || !c) return false;
    return loop_ || elapsed() < c->length();
}

float AudioSource::time() const {
    if (!isPlaying()) return 0;
    const float length = clip_->length();
    const auto t = static_cast<float>(elapsed());
    // A 2-second loop started 5 seconds ago reads 1; a zero length skips fmod, which would give
    // NaN.
    return loop_ && length > 0 ? std::fmod(t, length) : t;
}

void AudioSource::awake() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("clip", clip_);
    v("volume", volume_);
    v("loop", loop_);
    v("playOnAwake", playOnAwake);
}

} // namespace eng
