/*
 * Keeps a state index and a clock for each layer and moves the clocks forward in update; a layer
 * changes state only through play or when the list is refitted. Every path that indexes playing_
 * calls fitPlaying first, because layers is public and may change size at any time.
 */
#include "engine/render/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Animator::State::visitFields(FieldVisitor& v) {
    v("name", name);
    v("length", length);
    v("loop", loop);
}

void Animator::Layer::visitFields(FieldVisitor& v) {
    v("name", name);
    v("states", states);
}

void Animator::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("layers", layers);
    v("speed", speed_);
    // The visitor works on speed_ directly, so a written value is passed through setSpeed to be
    // clamped.
    if (v.writing()) setSpeed(speed_);
}

void Animator::setSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }

void Animator::fitPlaying() const {
    // Only the count is compared, so replaced layers of equal number keep their old indices;
    // current() therefore checks the state index again.
    if (playing_.size() == layers.size()) return;
    playing_.assign(layers.size(), Playing{});
    for (size_t i = 0; i < layers.size(); ++i) playing_[i].state = layers[i].states.empty() ? -1 : 0;
}

void Animator::awake() {
    // Emptying the list forces a fresh start in the first states even when the layer count has not
    // changed.
    playing_.clear();
    fitPlaying();
}

void Animator::play(std::string_view name) {
    fitPlaying();
    for (size_t i = 0; i < layers.size(); ++i) {
        const auto& states = layers[i].states;
        const auto at =
            std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == name; });
        if (at == states.end()) continue;
        playing_[i] = {static_cast<int>(at - states.begin()), 0};
        return;
    }
    Log::write("Animator on " + object().name() + ": no state named " + std::string(name));
}

void Animator::update() {
    fitPlaying();
    const float step = engine().clock().deltaTime * speed_;
    for (size_t i = 0; i < layers.size(); ++i) {
        const State* s = current(static_cast<int>(i));
        if (!s) continue;
        float& t = playing_[i].time;
        t += step;
        // With length 2, a time of 1.9 plus a step of 0.3 wraps to 0.2; fmod also copes with steps
        // longer than the state. A length of 0 is kept away from fmod, which would give NaN.
        if (s->loop)
            t = s->length > 0 ? std::fmod(t, s->length) : 0;
        else
            t = std::min(t, std::max(s->length, 0.0f));
    }
}

const Animator::Playing* Animator::playing(int layer) const {
    fitPlaying();
    if (layer < 0 || static_cast<size_t>(layer) >= playing_.size()) return nullptr;
    return &playing_[layer];
}

const Animator::State* Animator::current(int layer) const {
    const Playing* p = playing(layer);
    if (!p || p->state < 0 || static_cast<size_t>(p->state) >= layers[layer].states.size()) return nullptr;
    return &layers[layer].states[p->state];
}

std::string Animator::currentStateName(int layer) const {
    const State* s = current(layer);
    return s ? s->name : std::string();
}

float Animator::currentStateLength(int layer) const {
    const State* s = current(layer);
    return s ? s->length : 0;
}

// playing() cannot be null here, since current() has already found a state through it.
float Animator::currentStateTime(int layer) const { return current(layer) ? playing(layer)->time : 0; }

} // namespace eng
