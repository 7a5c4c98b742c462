// A headless engine with one UI root, built the way scenes build theirs, and a recorder of UI events.
#pragma once

#include "engine/core/Engine.h"
#include "engine/ui/Builder.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/EventHandler.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiPointer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quiz::test {

// Writes every UI event its object receives into a shared list, as "name:event".
class EventRecorder : public eng::Component, public ui::EventHandler {
    ENG_COMPONENT(EventRecorder, eng::Component)
public:
    std::vector<std::string>* events = nullptr;

    void onPointerPress(const Pointer&, bool pressed) override { add(pressed ? "press" : "release"); }
    void onPointerClick(const Pointer&) override { add("click"); }
    void onPointerDragStart(const Pointer&) override { add("dragstart"); }
    void onPointerDragEnd(const Pointer&) override { add("dragend"); }

private:
    void add(const char* what) {
        if (events) events->push_back(object().name() + ":" + what);
    }
};

class UiTest : public ::testing::Test {
protected:
    struct Screen {
        eng::PlatformKind platform = eng::PlatformKind::Other;
        int width = 720;
        int height = 1280;
        int manualHeight = 1280;
    };

    void start() { start(Screen{}); }
    void start(Screen screen) {
        eng::EngineConfig config = headlessConfig(screen.platform);
        config.screenWidth = screen.width;
        config.screenHeight = screen.height;
        engine = std::make_unique<eng::Engine>(config);
        engine->beginBatch();
        root = ui::Builder::root(*engine, screen.manualHeight);
        engine->endBatch();
        pointer = std::make_unique<UiPointer>(*engine);
    }
    void SetUp() override { start(); }
    void TearDown() override {
        pointer.reset();
        engine.reset();
    }

    eng::Engine& e() { return *engine; }
    eng::Object* top() { return &root->object(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(1.0f / 60.0f);
    }
    // Builds as a scene builder does: every field set before the first hook runs.
    template <class Fn>
    auto build(Fn&& fn) {
        engine->beginBatch();
        auto result = fn();
        engine->endBatch();
        return result;
    }
    ui::Button* button(eng::Object* parent, std::string name, eng::Vec2 pos, eng::Vec2 size = {200, 100},
                       int depth = 0) {
        ui::Button* b = ui::Builder::button(parent, name, "btn", pos, size, depth);
        b->object().addComponent<EventRecorder>()->events = &events;
        return b;
    }
    // Counts the clicks that reach an object through its click listener.
    void countClicks(eng::Object& o) {
        ui::ClickListener::get(o).setOnClick([this](eng::Object* clicked) { clicks.push_back(clicked); });
    }
    int clicksOn(const eng::Object& o) const {
        return static_cast<int>(std::count(clicks.begin(), clicks.end(), &o));
    }

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<UiPointer> pointer;
    ui::UIRoot* root = nullptr;
    std::vector<std::string> events;
    std::vector<eng::Object*> clicks;
};

} // namespace quiz::test
