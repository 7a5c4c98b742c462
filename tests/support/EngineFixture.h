// The headless engine every test stands on: 720 x 1280, a chosen platform and seed, an in-memory
// preference store and the scripted web transport, unless the test gives its own.
#pragma once

#include "engine/core/Engine.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace quiz::test {

eng::EngineConfig headlessConfig(eng::PlatformKind platform = eng::PlatformKind::Other, uint32_t seed = 1);

// Seconds of frames of dt stepped until the condition holds; a negative figure when `limit` ran out.
float secondsUntil(eng::Engine& engine, const std::function<bool()>& done, float limit,
                   float dt = 1.0f / 60.0f);

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<eng::Engine>(headlessConfig()); }
    void TearDown() override { engine.reset(); }

    eng::Engine& e() { return *engine; }
    void frame(float dt = 1.0f / 60.0f) { engine->step(dt); }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine->step(dt);
    }

    std::unique_ptr<eng::Engine> engine;
};

} // namespace quiz::test
