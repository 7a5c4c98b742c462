// The engine's seeded random generator. Integer draws are [lo, hi) and give lo when hi <= lo;
// float draws are [lo, hi].
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    explicit Random(uint32_t seed = 1) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }

    int range(int lo, int hi);
    float range(float lo, float hi);
    float value() { return range(0.0f, 1.0f); }

    // The current engine's generator.
    static Random& current();
    static int Range(int lo, int hi) { return current().range(lo, hi); }
    static float Range(float lo, float hi) { return current().range(lo, hi); }

private:
    std::mt19937 gen_;
};

} // namespace eng
