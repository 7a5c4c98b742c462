// Drives the UI the way a player does: press, drag and release at a widget's screen point, seen
// through the UI camera of its tree, on the path the platform reads: touches (finger 0) on touch
// platforms ("android"), mouse button 0 elsewhere. Each call steps the frames it needs:
//   quiz::test::UiPointer pointer(e());
//   pointer.tap(*okButton);                      // press in one frame, release (click) in the next
//   pointer.press(*row); pointer.dragBy({0, 300}); pointer.release();
#pragma once

#include "engine/core/Engine.h"

namespace quiz::test {

class UiPointer {
public:
    explicit UiPointer(eng::Engine& engine, int finger = 0) : engine_(engine), finger_(finger) {}

    // The screen point of the object's collider centre (else its widget's centre, else its position).
    static eng::Vec2 screenPointOf(const eng::Object& target);

    void press(const eng::Object& target) { press(screenPointOf(target)); }
    void press(eng::Vec2 screen);
    // Moves in `frames` equal steps, one frame each, while pressed.
    void dragTo(eng::Vec2 screen, int frames = 5);
    void dragBy(eng::Vec2 delta, int frames = 5) { dragTo(position_ + delta, frames); }
    void release();
    void tap(const eng::Object& target) { tap(screenPointOf(target)); }
    void tap(eng::Vec2 screen);

    eng::Vec2 position() const { return position_; }
    bool pressed() const { return pressed_; }

private:
    bool touch() const { return engine_.platform().isTouchPlatform(); }
    void frame() { engine_.step(1.0f / 60.0f); }

    eng::Engine& engine_;
    int finger_;
    eng::Vec2 position_{0, 0};
    bool pressed_ = false;
};

} // namespace quiz::test
