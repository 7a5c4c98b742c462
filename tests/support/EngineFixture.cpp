/*
 * Sets up engines for tests and steps one until a condition holds.
 */
#include "tests/support/EngineFixture.h"

namespace quiz::test {

eng::EngineConfig headlessConfig(eng::PlatformKind platform, uint32_t seed) {
    eng::EngineConfig c;
    c.platform = platform;
    c.seed = seed;
    c.assetsDir = std::string(QUIZ_SOURCE_DIR) + "/assets";
    return c;
}

float secondsUntil(eng::Engine& engine, const std::function<bool()>& done, float limit, float dt) {
    float t = 0;
    while (!done()) {
        // With limit 1 and dt 0.5, three frames run before t is 1.5 and the wait gives up.
        if (t > limit) return -1;
        engine.step(dt);
        t += dt;
    }
    return t;
}

} // namespace quiz::test
