#include "engine/ui/Tweener.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

float bounceOut(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Piecewise linear through the keys, flat past the first and last.
float shape(const std::vector<eng::Vec2>& keys, float t) {
    if (keys.empty()) return t;
    if (t <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].x) {
            const eng::Vec2 a = keys[i - 1], b = keys[i];
            return b.x > a.x ? a.y + (b.y - a.y) * (t - a.x) / (b.x - a.x) : b.y;
        }
    return keys.back().y;
}
} // namespace

float Tweener::ease(float t) const {
    switch (method) {
    case Method::Linear:
        break;
    case Method::EaseIn:
        t = 1 - std::sin(0.5f * kPi * (1 - t));
        break;
    case Method::EaseOut:
        t = std::sin(0.5f * kPi * t);
        break;
    case Method::EaseInOut:
        t = t - std::sin(2 * kPi * t) / (2 * kPi);
        break;
    case Method::BounceIn:
        t = 1 - bounceOut(1 - t);
        break;
    case Method::BounceOut:
        t = bounceOut(t);
        break;
    }
    return shape(curve, t);
}

void Tweener::sample(float factor) { apply(ease(eng::math::clamp01(factor))); }

void Tweener::resetToBeginning() {
    factor_ = forward_ ? 0.0f : 1.0f;
    delayLeft_ = delay;
    sample(factor_);
}

void Tweener::restart(bool forward) {
    forward_ = forward;
    resetToBeginning();
    setEnabled(true);
}

void Tweener::play(bool forward) {
    forward_ = forward;
    setEnabled(true);
}

void Tweener::onEnable() { resetToBeginning(); }

void Tweener::update() {
    const eng::Clock& clock = engine().clock();
    float dt = ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_; // the part of the frame after the delay
        delayLeft_ = 0;
    }
    // No duration: straight to the end. Longer steps than the tween would skip whole ping-pongs.
    const float step = duration > 0 ? std::min(dt / duration, 1.0f) : 1.0f;
    factor_ += forward_ ? step : -step;
    switch (style) {
    case Style::Once:
        // Only the end it heads for: at its start with no time passing it has not finished.
        if (forward_ ? factor_ >= 1 : factor_ <= 0) return finish();
        break;
    case Style::Loop:
        factor_ -= std::floor(factor_);
        break;
    case Style::PingPong:
        // A step is at most one length, so it bounces off one end at most.
        if (factor_ > 1 || factor_ < 0) {
            factor_ = factor_ > 1 ? 2 - factor_ : -factor_;
            forward_ = !forward_;
        }
        break;
    }
    sample(factor_);
}

void Tweener::finish() {
    factor_ = eng::math::clamp01(factor_);
    sample(factor_);
    setEnabled(false);
    EventDelegate::executeAll(onFinished);
}

void Tweener::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("style", style);
    v("method", method);
    v("curve", curve);
    v("duration", duration);
    v("delay", delay);
    v("tweenGroup", tweenGroup);
    v("ignoreTimeScale", ignoreTimeScale);
    v("onFinished", onFinished);
    v("playsForward", forward_);
}

} // namespace ui
