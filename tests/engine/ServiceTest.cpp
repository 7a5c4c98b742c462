// Per-engine services: each engine has its own, made on first use or installed by the program.
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
    int value = 0;
};

TEST(EngineService, IsMadeOnceAndBelongsToOneEngine) {
    {
        eng::Engine first;
        first.service<Counter>().value = 7;
        EXPECT_EQ(first.service<Counter>().value, 7);
    }
    eng::Engine second;
    EXPECT_EQ(second.service<Counter>().value, 0);
}

TEST(EngineService, InstalledServiceReplacesTheDefault) {
    eng::Engine engine;
    engine.service<Counter>().value = 1;
    auto installed = std::make_shared<Counter>();
    installed->value = 42;
    engine.setService(installed);
    EXPECT_EQ(&engine.service<Counter>(), installed.get());
    EXPECT_EQ(engine.service<Counter>().value, 42);
}

} // namespace
