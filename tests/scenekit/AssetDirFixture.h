// An engine whose text resources come from a scratch folder that the test fills.
#pragma once

#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace quiz::test {

// Each test gets its own folder and engine. Files are written after the engine exists, so a test
// must write them before the code that reads them runs.
class AssetDirFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Names of parameterised tests contain slashes, which would split the folder name into
        // nested paths.
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps test processes running side by side out of each other's folders.
        dir = std::filesystem::temp_directory_path() / ("quiz-scenekit-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::create_directories(dir);
        eng::EngineConfig config = headlessConfig();
        config.assetsDir = dir.string();
        engine = std::make_unique<eng::Engine>(config);
    }
    void TearDown() override {
        // The engine goes first, so nothing in it can still be using the folder when it is
        // deleted.
        engine.reset();
        std::filesystem::remove_all(dir);
    }

    void writeAsset(const std::string& file, const std::string& bytes) {
        std::ofstream(dir / file, std::ios::binary) << bytes;
    }
    eng::Engine& e() { return *engine; }
    void frame() { engine->step(1.0f / 60.0f); }

    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;
};

} // namespace quiz::test
