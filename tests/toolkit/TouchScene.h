// A bare scene for touch areas: a 720 x 1280 screen seen by an orthographic camera of size 640
// looking along +z from z = -10, so that world units are screen pixels and the world point (x, y)
// is the screen point (x + 360, y + 640). Pointers are fingers on touch platforms, mouse button 0
// elsewhere; each change is applied at the next frame's start.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quiz::test {

class TouchScene : public ::testing::Test {
protected:
    void start(eng::PlatformKind platform = eng::PlatformKind::Other) {
        engine.reset();
        engine = std::make_unique<eng::Engine>(headlessConfig(platform));
        eng::Object* cameraObject = e().createObject("Main Camera");
        cameraObject->transform().setPosition({0, 0, -10});
        camera = cameraObject->addComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 640;
        camera->isMain = true;
    }
    void TearDown() override { engine.reset(); }

    eng::Engine& e() { return *engine; }
    void frame() { engine->step(1.0f / 60.0f); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The collector exists and every area has registered.
    void settle() { frames(2); }

    // An area of type T on a new object at a world position.
    template <class T>
    T* area(const std::string& name, eng::Vec2 position, eng::Vec2 size) {
        eng::Object* o = e().createObject(name);
        o->transform().setPosition({position.x, position.y, 0});
        T* t = o->addComponent<T>();
        t->touchSize = size;
        return t;
    }

    static eng::Vec2 screen(eng::Vec2 world) { return world + eng::Vec2(360, 640); }
    bool touchPath() const { return engine->platform().isTouchPlatform(); }
    void press(eng::Vec2 world, int finger = 0) {
        if (touchPath()) {
            e().input().touchDown(finger, screen(world));
        } else {
            e().input().mouseMove(screen(world));
            e().input().mouseDown(0);
        }
    }
    void moveTo(eng::Vec2 world, int finger = 0) {
        if (touchPath())
            e().input().touchMove(finger, screen(world));
        else
            e().input().mouseMove(screen(world));
    }
    void release(int finger = 0) {
        if (touchPath())
            e().input().touchUp(finger);
        else
            e().input().mouseUp(0);
    }
    // Press, move by `step` world units a frame for `steps` frames, release; one frame each.
    void swipe(eng::Vec2 from, eng::Vec2 step, int steps) {
        press(from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            moveTo(from + step * static_cast<float>(i));
            frame();
        }
        release();
        frame();
    }

    std::unique_ptr<eng::Engine> engine;
    eng::Camera* camera = nullptr;
};

} // namespace quiz::test
