#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ParticleSystem::play() {
    playing_ = true;
    elapsed_ = 0;
    playedFrame_ = Time::frameCount();
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() {
    playing_ = false;
    elapsed_ = 0;
}

float ParticleSystem::markerAlpha() const {
    const float length = playLength();
    if (!playing_ || length <= 0) return 0;
    const double round = loop ? std::fmod(elapsed_, static_cast<double>(length)) : elapsed_;
    return std::clamp(1.0f - static_cast<float>(round) / length, 0.0f, 1.0f);
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() { stop(); }

void ParticleSystem::update() {
    // Whether this update runs before or after the code that played the system in the same frame
    // depends on creation order; counting from the next frame makes a play last the same either way.
    if (!playing_ || playedFrame_ == Time::frameCount()) return;
    elapsed_ += Time::deltaTime();
    if (!loop && elapsed_ >= playLength()) playing_ = false;
}

void ParticleSystem::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("duration", duration);
    v("startLifetime", startLifetime);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
}

} // namespace eng
