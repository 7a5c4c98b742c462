/*
 * Turns the frame's touches or mouse state into begin, move and end calls per pointer id, and
 * those into handler calls on the object that was pressed. A press lives in presses_ from begin to
 * end, with its target and camera fixed at begin, so drags and the release go to the pressed
 * object wherever the pointer is by then. Events reach handlers through deliver, which checks the
 * object and its Button anew each time. Only cameras registered with add are searched for hits.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace ui {

EventSystem& EventSystem::of(eng::Engine& engine) {
    EventSystem& s = engine.service<EventSystem>();
    // Set on each call, because update does nothing while the engine is unknown.
    s.engine_ = &engine;
    return s;
}

void EventSystem::add(UICamera* camera) {
    for (const auto& c : cameras_)
        if (c == camera) return;
    cameras_.emplace_back(camera);
}

void EventSystem::remove(UICamera* camera) {
    // Entries whose camera is gone are swept out along the way.
    std::erase_if(cameras_, [&](const eng::Ref<UICamera>& c) { return !c || c == camera; });
}

bool EventSystem::raycast(eng::Vec2 screen, UICamera::Hit& hit, UICamera** by) {
    // Deepest camera first; cameras of one depth in the order they were added. Sorted by insertion, as
    // the cameras are few and a stable sort would take a buffer from the heap every frame.
    byDepth_.clear();
    const auto deeper = [](const UICamera* a, const UICamera* b) {
        return a->camera()->depth > b->camera()->depth;
    };
    // upper_bound places a camera behind those of equal depth: depths 1, 3, 1 give the 3, then the
    // first 1, then the second.
    for (const auto& ref : cameras_)
        if (UICamera* c = ref.get(); c && c->isActiveAndEnabled() && c->camera())
            byDepth_.insert(std::upper_bound(byDepth_.begin(), byDepth_.end(), c, deeper), c);
    for (UICamera* c : byDepth_)
        if (c->raycast(screen, hit)) {
            if (by) *by = c;
            return true;
        }
    return false;
}

eng::Object* EventSystem::pressedObject(int pointerId) const {
    for (const Press& p : presses_)
        if (p.id == pointerId) return p.target.get();
    return nullptr;
}

void EventSystem::update() {
    if (!engine_) return;
    const long long frame = engine_->clock().frameCount;
    if (frame == lastFrame_) return;
    // Recorded before any event goes out, so a handler that leads back here in the same frame
    // dispatches nothing twice.
    lastFrame_ = frame;
    const eng::Input& in = engine_->input();
    if (engine_->platform().isTouchPlatform()) {
        for (const eng::Touch& t : in.touches()) {
            switch (t.phase) {
            case eng::TouchPhase::Began:
                begin(t.fingerId, t.position);
                break;
            case eng::TouchPhase::Moved:
            case eng::TouchPhase::Stationary:
                move(t.fingerId, t.position, true);
                break;
            case eng::TouchPhase::Ended:
                end(t.fingerId, t.position, false);
                break;
            case eng::TouchPhase::Canceled:
                end(t.fingerId, t.position, true);
                break;
            }
        }
        return;
    }
    const eng::Vec2 pos = in.mousePosition();
    if (in.mouseButtonDown(0))
        begin(0, pos);
    else if (in.mouseButton(0))
        move(0, pos, false);
    else if (in.mouseButtonUp(0))
        end(0, pos, false);
}

EventSystem::Press* EventSystem::find(int id) {
    for (Press& p : presses_)
        if (p.id == id) return &p;
    return nullptr;
}

EventHandler::Pointer EventSystem::pointerOf(const Press& p, eng::Vec2 position, eng::Vec2 delta) const {
    UICamera* ui = p.camera.get();
    return {p.id, position, delta, p.start, ui ? ui->camera() : nullptr, p.target.get()};
}

template <class Fn>
void EventSystem::deliver(eng::Object* target, Fn&& fn) {
    // Tested per delivery, not per press: if a drag start handler deactivates the object, the drag
    // that follows is not delivered.
    if (!target || target->destroyed() || !target->activeInHierarchy()) return;
    if (const Button* b = target->getComponent<Button>(); b && !b->enabled()) return;
    // Two passes over the components, one per order; a handler whose eventOrder is neither 0 nor 1
    // would hear nothing.
    for (int order = 0; order <= 1; ++order) {
        // Index loop: a handler may add components.
        for (size_t i = 0; i < target->components().size(); ++i) {
            eng::Component* c = target->components()[i].get();
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = eng::componentAs<EventHandler>(c); h && h->eventOrder() == order) fn(*h);
        }
    }
}

void EventSystem::begin(int id, eng::Vec2 position) {
    if (Press* old = find(id)) end(old->id, old->last, true); // a press we never saw end
    UICamera::Hit hit;
    UICamera* by = nullptr;
    Press p;
    p.id = id;
    p.start = p.last = position;
    if (raycast(position, hit, &by)) {
        p.target = hit.object;
        p.camera = by;
    }
    // A press that hit nothing is stored too, with a null target. Sliding onto an object
    // afterwards therefore does not press it, since the ray is not cast again until the release.
    presses_.push_back(p);
    const EventHandler::Pointer ptr = pointerOf(p, position, {0, 0});
    deliver(p.target.get(), [&](EventHandler& h) { h.onPointerPress(ptr, true); });
}

void EventSystem::move(int id, eng::Vec2 position, bool touch) {
    Press* found = find(id);
    // A pointer that rests sends no drag event, even though held buttons and stationary touches
    // come through here every frame.
    if (!found || position == found->last) return;
    Press& p = *found;
    const eng::Vec2 delta = position - p.last;
    p.last = position;
    if (p.dragging) {
        const EventHandler::Pointer ptr = pointerOf(p, position, delta);
        deliver(p.target.get(), [&](EventHandler& h) { h.onPointerDrag(ptr); });
        return;
    }
    // A press without a camera borrows the threshold of the first UI camera; with none at all it
    // is 0 and any movement drags.
    const UICamera* ui = p.camera ? p.camera.get() : UICamera::first();
    const float threshold = ui ? (touch ? ui->touchDragThreshold : ui->mouseDragThreshold) : 0;
    // Measured from the start of the press, so slow movement adds up. With a threshold of 10, two
    // moves of 6 in one direction give 6, still a press, then 12, a drag whose first delta is 12.
    if (glm::length(position - p.start) <= threshold) return;
    p.dragging = true;
    // The first drag carries the whole way from the press, so that dragged content follows the pointer.
    eng::Object* target = p.target.get();
    const EventHandler::Pointer ptr = pointerOf(p, position, position - p.start);
    deliver(target, [&](EventHandler& h) { h.onPointerDragStart(ptr); });
    deliver(target, [&](EventHandler& h) { h.onPointerDrag(ptr); });
}

void EventSystem::end(int id, eng::Vec2 position, bool canceled) {
    Press* found = find(id);
    if (!found) return;
    const Press p = *found;
    // Removed before the handlers run, so pressedObject already answers null for this pointer
    // while they do; the copy p serves the rest of the method.
    std::erase_if(presses_, [&](const Press& q) { return q.id == id; });
    eng::Object* target = p.target.get();
    const EventHandler::Pointer ptr = pointerOf(p, position, position - p.last);
    // The release comes first, before the drag end or the click, and is sent for cancelled presses
    // as well.
    deliver(target, [&](EventHandler& h) { h.onPointerPress(ptr, false); });
    if (p.dragging) {
        deliver(target, [&](EventHandler& h) { h.onPointerDragEnd(ptr); });
        return;
    }
    if (canceled || !target) return;
    // A second ray decides the click: the pointer must still be over the pressed object, with
    // nothing now covering it.
    UICamera::Hit hit;
    if (raycast(position, hit) && hit.object == target)
        deliver(target, [&](EventHandler& h) { h.onPointerClick(ptr); });
}

} // namespace ui
