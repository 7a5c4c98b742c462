// The frame's input snapshot: touches, mouse, scroll wheel, Escape and the accelerometer.
// Tests and the desktop feed events; the engine applies them at the start of a frame, with at
// most one change per finger or button per frame, so that every phase is seen once.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace eng {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0}; // pixels, origin bottom-left, y up
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Reading (the current frame).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool mouseButtonDown(int button) const { return valid(button) && mouse_[button].down; }
    bool mouseButton(int button) const { return valid(button) && mouse_[button].held; }
    bool mouseButtonUp(int button) const { return valid(button) && mouse_[button].up; }
    Vec2 mousePosition() const { return mousePos_; }
    float scrollWheel() const { return wheel_; }
    bool escapeDown() const { return escape_; }
    Vec3 acceleration() const { return accel_; }

    // Feeding (applied at the next frame start).
    void touchDown(int finger, Vec2 pos);
    void touchMove(int finger, Vec2 pos);
    void touchUp(int finger);
    void touchCancel(int finger);
    void mouseDown(int button);
    void mouseUp(int button);
    void mouseMove(Vec2 pos);
    void scroll(float delta);
    void pressEscape();
    void setAcceleration(Vec3 a) { accel_ = a; }

    // Called by the engine at the start of each frame.
    void beginFrame();

private:
    enum class Ev {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseDown,
        MouseUp,
        MouseMove,
        Wheel,
        Escape
    };
    struct Event {
        Ev kind;
        int id = 0;
        Vec2 pos{0, 0};
        float amount = 0;
    };
    struct Button {
        bool down = false, held = false, up = false;
    };
    static bool valid(int b) { return b >= 0 && b < 3; }
    Touch* findTouch(int finger);
    bool apply(const Event& e, std::vector<int>& changedFingers, std::vector<int>& changedButtons);

    std::vector<Event> queue_; // in the order fed
    std::vector<Touch> touches_;
    // The fingers and buttons changed so far in the frame being read (kept to reuse their room).
    std::vector<int> changedFingers_, changedButtons_;
    Button mouse_[3];
    Vec2 mousePos_{0, 0};
    float wheel_ = 0;
    bool escape_ = false;
    Vec3 accel_{0, 0, 0};
};

} // namespace eng
