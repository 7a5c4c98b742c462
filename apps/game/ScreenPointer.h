// The player's finger or mouse, fed to the engine's input as a player's would be: a tap at an object's
// screen point, seen through the camera of its UI tree (the UI camera, or the world's perspective one),
// on the path the platform reads (touches on touch platforms, mouse button 0 elsewhere). It only queues:
// the press is taken in the next frame and the release in the one after, whichever loop runs them.
#pragma once

#include "engine/core/Engine.h"


namespace quiz {

class ScreenPointer {
public:
    explicit ScreenPointer(eng::Engine& engine) : engine_(engine) {}

    // At the object's screen point (ui::UICamera::screenPointOf); false (and logged) when no camera sees it.
    bool tap(const eng::Object& target);
    void tap(eng::Vec2 screen);
    void pressEscape() { engine_.input().pressEscape(); }

private:
    eng::Engine& engine_;
};

} // namespace quiz
