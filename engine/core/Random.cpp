#include "engine/core/Random.h"

#include "engine/core/Engine.h"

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
    return lo + (hi - lo) * t;
}

Random& Random::current() { return Engine::current().random(); }

} // namespace eng
