#include "tests/support/EngineFixture.h"

namespace quiz::test {

eng::EngineConfig headlessConfig(eng::PlatformKind platform, uint32_t seed) {
    eng::EngineConfig c;
    c.platform = platform;
    c.seed = seed;
    c.assetsDir = std::string(QUIZ_SOURCE_DIR) + "/assets";
    return c;
}

} // namespace quiz::test
