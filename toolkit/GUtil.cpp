/*
 * Holds the helpers that need no per-type code, plus the Bezier overloads, which forward to the
 * shared templates.
 */
#include "toolkit/GUtil.h"

#include "engine/core/Object.h"

void GUtil::SetLayer(eng::Object* obj, int layer, bool withChildren) {
    if (!obj) return;
    obj->setLayer(layer);
    if (!withChildren) return;
    for (eng::Object* child : obj->children()) SetLayer(child, layer, true);
}

bool GUtil::Dice100(float probability) {
    if (probability <= 0) return false;
    if (probability >= 100) return true;
    return probability > eng::Random::Range(0.0f, 100.0f);
}

int GUtil::DiceWeight(std::span<const float> weights) {
    if (weights.empty()) return -1;
    float sum = 0;
    for (float w : weights) sum += w;
    // Nothing to draw from: without this, index 0 would win every draw.
    if (!(sum > 0)) return -1;
    // The weights lie end to end and the draw picks the span it falls in. Weights {1, 3} sum to 4:
    // a draw of 2.5 passes 0 to 1 and lands in 1 to 4, so index 1. A draw exactly on a shared
    // border goes to the earlier index.
    const float r = eng::Random::Range(0.0f, sum);
    float before = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (before <= r && r <= before + weights[i]) return static_cast<int>(i);
        before += weights[i];
    }
    return -1;
}

eng::Vec2 GUtil::Bezier(eng::Vec2 from, eng::Vec2 to, eng::Vec2 curve, float t) {
    return quadratic(from, to, curve, t);
}

eng::Vec3 GUtil::Bezier(eng::Vec3 from, eng::Vec3 to, eng::Vec3 curve, float t) {
    return quadratic(from, to, curve, t);
}

eng::Vec2 GUtil::Bezier(eng::Vec2 from, eng::Vec2 to, eng::Vec2 curve1, eng::Vec2 curve2, float t) {
    return cubic(from, to, curve1, curve2, t);
}

eng::Vec3 GUtil::Bezier(eng::Vec3 from, eng::Vec3 to, eng::Vec3 curve1, eng::Vec3 curve2, float t) {
    return cubic(from, to, curve1, curve2, t);
}

int GUtil::LastPowerOfTwo(int value) {
    // Values below 4, zero and negatives included, give 1. Halving first also keeps the shift in
    // range, as the largest 32-bit int stops at 2^30.
    const int half = value / 2;
    int power = 1;
    while (power < half) power <<= 1;
    return power;
}
