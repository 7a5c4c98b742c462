/*
 * Turns a stream of fed events into one steady snapshot per frame. The feeding methods only append
 * to a queue; beginFrame() clears what lasted one frame, then applies queued events in order until
 * one must wait. What is read between two calls of beginFrame() therefore does not change, apart
 * from the acceleration, which is set directly.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

void Input::touchDown(int finger, Vec2 pos) { queue_.push_back({Ev::TouchDown, finger, pos}); }
void Input::touchMove(int finger, Vec2 pos) { queue_.push_back({Ev::TouchMove, finger, pos}); }
void Input::touchUp(int finger) { queue_.push_back({Ev::TouchUp, finger}); }
void Input::touchCancel(int finger) { queue_.push_back({Ev::TouchCancel, finger}); }
void Input::mouseDown(int button) { queue_.push_back({Ev::MouseDown, button}); }
void Input::mouseUp(int button) { queue_.push_back({Ev::MouseUp, button}); }
void Input::mouseMove(Vec2 pos) { queue_.push_back({Ev::MouseMove, 0, pos}); }
void Input::scroll(float delta) { queue_.push_back({Ev::Wheel, 0, {}, delta}); }
void Input::pressEscape() { queue_.push_back({Ev::Escape}); }

// The pointer leads into touches_, so it holds only until a touch is added or removed.
Touch* Input::findTouch(int finger) {
    for (auto& t : touches_)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

void Input::beginFrame() {
    // Fingers that ended last frame are gone; the rest rest until moved.
    std::erase_if(touches_, [](const Touch& t) {
        // An ended touch stays readable for one whole frame and is removed here, before new events
        // are applied, so its finger id can begin again.
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    // held stays set, since it lasts until the release is applied.
    for (auto& b : mouse_) b.down = b.up = false;
    wheel_ = 0;
    escape_ = false;

    changedFingers_.clear();
    changedButtons_.clear();
    // The first event that must wait also holds back all events behind it, which keeps their
    // order. Down 1, up 1, down 2 gives finger 1 Began in one frame, then finger 1 Ended and
    // finger 2 Began in the next.
    auto next = queue_.begin();
    while (next != queue_.end() && apply(*next, changedFingers_, changedButtons_)) ++next;
    queue_.erase(queue_.begin(), next); // the rest waits; the vector keeps its room for the next events
}

// Applies one event; false when it must wait for the next frame (its finger or button has
// already changed in this one).
bool Input::apply(const Event& e, std::vector<int>& fingers, std::vector<int>& buttons) {
    auto once = [](std::vector<int>& seen, int id) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) return false;
        seen.push_back(id);
        return true;
    };
    switch (e.kind) {
    case Ev::TouchDown:
        if (std::find(fingers.begin(), fingers.end(), e.id) != fingers.end()) return false;
        if (findTouch(e.id)) return true; // already down
        fingers.push_back(e.id);
        touches_.push_back({e.id, e.pos, {0, 0}, TouchPhase::Began});
        return true;
    case Ev::TouchMove: {
        Touch* t = findTouch(e.id);
        if (!t) return true;
        if (t->phase == TouchPhase::Began || t->phase == TouchPhase::Ended) return false;
        fingers.push_back(e.id);
        // Several moves in one frame add up: from x = 10, moves to 12 and 15 leave a delta of 5.
        t->deltaPosition += e.pos - t->position;
        t->position = e.pos;
        t->phase = TouchPhase::Moved;
        return true;
    }
    case Ev::TouchUp:
    case Ev::TouchCancel: {
        Touch* t = findTouch(e.id);
        if (!t) return true;
        if (!once(fingers, e.id)) return false;
        t->phase = e.kind == Ev::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    }
    case Ev::MouseDown:
        if (!valid(e.id)) return true;
        if (!once(buttons, e.id)) return false;
        // A repeated press of a held button raises no second down, but still counts as the
        // button's change in this frame.
        if (!mouse_[e.id].held) mouse_[e.id].down = mouse_[e.id].held = true;
        return true;
    case Ev::MouseUp:
        if (!valid(e.id)) return true;
        if (!once(buttons, e.id)) return false;
        if (mouse_[e.id].held) {
            mouse_[e.id].held = false;
            mouse_[e.id].up = true;
        }
        return true;
    case Ev::MouseMove:
        // A move queued after a press or release belongs to the next frame.
        if (!buttons.empty()) return false;
        mousePos_ = e.pos;
        return true;
    case Ev::Wheel:
        wheel_ += e.amount;
        return true;
    case Ev::Escape:
        escape_ = true;
        return true;
    }
    return true;
}

} // namespace eng
