#include "engine/core/Random.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

namespace eng {

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uniform_int_distribution<long long> d(lo, static_cast<long long>(hi) - 1);
    return static_cast<int>(d(gen_));
}

float Random::range(float lo, float hi) {
    if (hi <= lo) return lo;
    // 24 random bits over [0, 1] inclusive, so that hi itself can come out.
    const uint32_t bits = gen_() >> 8;
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    const float span = hi - lo;
    // A span past the largest float would give infinity (or NaN at t 0); rounding may pass hi.
    const float v = std::isfinite(span) ? lo + span * t : lo * (1 - t) + hi * t;
    return std::clamp(v, lo, hi);
}

Random& Random::current() { return Engine::current().random(); }

} // namespace eng
