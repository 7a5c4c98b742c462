// What a component on a widget's collider gets from the UI camera: the press and release of a
// pointer, a click (press and release on the same object, no drag), and drags once the pointer moved
// past the drag threshold. A component takes part by deriving from this as well as from Component.
#pragma once

#include "engine/core/Math.h"

namespace eng {
class Camera;
class Object;
} // namespace eng

namespace ui {

class EventHandler {
public:
    struct Pointer {
        int id = 0;               // finger id; 0 for the mouse
        eng::Vec2 position{0, 0}; // screen pixels, origin bottom-left
        eng::Vec2 delta{0, 0};    // movement since the last drag event
        eng::Vec2 pressPosition{0, 0};
        eng::Camera* camera = nullptr; // the camera that saw the press
        eng::Object* target = nullptr; // the pressed object
    };

    virtual ~EventHandler() = default;

    // Handlers of order 0 hear an event before those of order 1 on the same object (a toggle flips
    // its value before the click listeners run).
    virtual int eventOrder() const { return 1; }

    virtual void onPointerPress(const Pointer&, bool /*pressed*/) {}
    virtual void onPointerClick(const Pointer&) {}
    virtual void onPointerDragStart(const Pointer&) {}
    virtual void onPointerDrag(const Pointer&) {}
    virtual void onPointerDragEnd(const Pointer&) {}
};

} // namespace ui
