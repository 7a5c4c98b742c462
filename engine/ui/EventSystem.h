// The UI's event dispatch, one per engine, run once a frame by the first enabled UI camera to update.
// It reads the frame's input snapshot: the touches on touch platforms, mouse button 0 elsewhere.
//   press:   the topmost hit over every UI camera (highest camera depth first) is pressed;
//   move:    past the drag threshold the press becomes a drag: no click, drag events instead;
//   release: released without a drag over the pressed object, it is clicked.
// A hit object whose Button is disabled receives nothing, yet still covers what lies beneath it.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/EventHandler.h"
#include "engine/ui/UICamera.h"

#include <vector>

namespace eng {
class Engine;
}

namespace ui {

class EventSystem {
public:
    static EventSystem& of(eng::Engine& engine);

    void add(UICamera* camera);
    void remove(UICamera* camera);
    // Dispatches this frame's input; later calls in the same frame do nothing.
    void update();

    // The topmost hit over all UI cameras; `by` gets the camera that saw it.
    bool raycast(eng::Vec2 screen, UICamera::Hit& hit, UICamera** by = nullptr);
    // The object a pointer pressed and still holds; null when none.
    eng::Object* pressedObject(int pointerId) const;

private:
    struct Press {
        int id = 0;
        eng::Ref<eng::Object> target;
        eng::Ref<UICamera> camera;
        eng::Vec2 start{0, 0};
        eng::Vec2 last{0, 0};
        bool dragging = false;
    };

    void begin(int id, eng::Vec2 position);
    void move(int id, eng::Vec2 position, bool touch);
    void end(int id, eng::Vec2 position, bool canceled);
    Press* find(int id);
    EventHandler::Pointer pointerOf(const Press& p, eng::Vec2 position, eng::Vec2 delta) const;
    template <class Fn>
    static void deliver(eng::Object* target, Fn&& fn);

    eng::Engine* engine_ = nullptr;
    std::vector<eng::Ref<UICamera>> cameras_;
    std::vector<UICamera*> byDepth_; // scratch, kept to spare allocations
    std::vector<Press> presses_;
    long long lastFrame_ = -1;
};

} // namespace ui
