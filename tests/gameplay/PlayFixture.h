// The engine the quiz tests stand on: headless, on the small fixture table (tests/data/table-fixture),
// whose stage sheet has rows with "關卡" 10, 20 and 30 and whose settings give a base score of 10, 5
// fever units per right answer, a bonus of 20, a cap of 100 and a drain of 10 per second.
#pragma once

#include "core/GameSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quiz::test {

inline const std::string kPlayFixtureTable = std::string(QUIZ_SOURCE_DIR) + "/tests/data/table-fixture";

class PlayFixture : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    void TearDown() override { engine.reset(); }

    void start(eng::PlatformKind platform = eng::PlatformKind::Other, uint32_t seed = 1) {
        engine.reset();
        eng::EngineConfig config = headlessConfig(platform, seed);
        config.assetsDir = kPlayFixtureTable;
        engine = std::make_unique<eng::Engine>(config);
    }

    eng::Engine& e() { return *engine; }
    GameSystem& sys() { return *GameSystem::Sys(); }
    void frame(float dt = 1.0f / 60.0f) { engine->step(dt); }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine->step(dt);
    }
    void runFor(float seconds, float dt = 1.0f / 60.0f) { engine->runFor(seconds, dt); }

    std::unique_ptr<eng::Engine> engine;
};

} // namespace quiz::test
