/*
 * Maintains the object tree and delivers messages by name through it. Active state and UI-root
 * membership are cached on each object, so changes to a flag or parent push the new value down the
 * subtree. Changes of active state are reported to the engine only after the tree is consistent
 * again. Parent and child links are plain pointers that must always be changed together.
 */
#include "engine/core/Object.h"

#include "engine/core/EngineInternal.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace eng {

Object::Object(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Object::~Object() = default;

void Object::setLayerRecursively(int layer) {
    layer_ = layer;
    for (Object* c : children_) c->setLayerRecursively(layer);
}

void Object::updateActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on ancestors only through this value, so when it stays the same the whole
    // subtree is already right. An active child under an inactive parent stops here when its own
    // children need no change.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Object* c : children_) c->updateActiveInHierarchy();
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    if (destroyed_) {
        Log::write("SetActive on " + name_ + " refused: the object is being destroyed");
        return;
    }
    // Taken before the flag changes, so that the engine can compare old and new state. Under an
    // inactive parent both are false, though activeSelf_ still changes.
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    updateActiveInHierarchy();
    EngineInternal::activeChanged(engine_, this, was);
}

// Keeps the order of the remaining siblings. The cached active and UI states are left as they
// were, for the caller to recompute once the new parent is set.
void Object::detachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Object::setParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (const char* why = refuseParent(parent)) {
        Log::write("SetParent of " + name_ + " to " + (parent ? parent->name_ : std::string("the root")) +
                   " refused: " + why);
        return;
    }
    const bool was = activeInHierarchy();
    // World values must be read while the old parent is still linked; after the move the same
    // local values describe another place.
    const Vec3 worldPos = transform_.position();
    const Quat worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    updateActiveInHierarchy();
    transform_.parentChanged();
    if (keepWorld) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
        // Local scale is world scale divided by the parent's, per axis: 2 under a parent of 4
        // becomes 0.5. A parent axis of zero gives 0 instead of a division by zero.
        const Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3(1);
        transform_.setLocalScale(Vec3(ps.x != 0 ? worldScale.x / ps.x : 0,
                                      ps.y != 0 ? worldScale.y / ps.y : 0,
                                      ps.z != 0 ? worldScale.z / ps.z : 0));
    }
    updateUnderUiRoot();
    EngineInternal::activeChanged(engine_, this, was);
}

void Object::setUiRoot(bool isRoot) {
    uiRoot_ = isRoot;
    updateUnderUiRoot();
}

void Object::updateUnderUiRoot() {
    // Clearing an object's own mark changes nothing while an ancestor is still under a root.
    const bool now = uiRoot_ || (parent_ && parent_->underUiRoot_);
    if (now == underUiRoot_) return;
    underUiRoot_ = now;
    for (Object* c : children_) c->updateUnderUiRoot();
}

const char* Object::refuseParent(const Object* parent) const {
    // A dying object or parent is freed at the end of the destroy pass: nothing may move out of or
    // under it, or a live list would keep a freed object.
    if (destroyed_) return "the object is being destroyed";
    if (parent && parent->destroyed_) return "the new parent is being destroyed";
    // isChildOf doesn't count an object as its own child, hence the separate test. A cycle would
    // make the recursive updates and upward walks endless.
    if (parent == this || (parent && parent->isChildOf(this))) return "the new parent is inside the object";
    return nullptr;
}

Object* Object::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index];
}

// Takes the first live child with a matching name at each level and never goes back to try a later
// namesake. Empty parts are skipped, so "a//b" finds the same as "a/b", while an empty path or "/"
// ends at this object and gives null.
Object* Object::find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Object* next = nullptr;
        for (const Object* c : cur->children_)
            if (!c->destroyed_ && c->name_ == part) {
                next = c;
                break;
            }
        cur = next;
    }
    return cur == this ? nullptr : const_cast<Object*>(cur);
}

bool Object::isChildOf(const Object* ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Component* Object::addComponent(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    Component* raw = c.get();
    raw->object_ = this;
    components_.push_back(std::move(c));
    // Registered last, when the component already has its object and its owner, since the engine
    // may use both.
    EngineInternal::registerComponent(engine_, raw);
    return raw;
}

void Object::sendMessage(std::string_view method, const Arg& arg) {
    if (deliver(method, arg) == 0) EngineInternal::noteUnhandled(engine_, name_, method);
}

void Object::broadcastMessage(std::string_view method, const Arg& arg) {
    if (deliverDown(method, arg) == 0) EngineInternal::noteUnhandled(engine_, name_, method);
}

int Object::deliverDown(std::string_view method, const Arg& arg) {
    int handlers = deliver(method, arg);
    // The children as they were, less those a handler moved away.
    const std::vector<Object*> children = children_;
    // Iterates over the copy because a handler may re-parent objects and so change children_
    // during the loop.
    for (Object* ch : children)
        if (ch->parent_ == this) handlers += ch->deliverDown(method, arg);
    return handlers;
}

int Object::deliver(std::string_view method, const Arg& arg) {
    int handlers = 0;
    // Indexed, with the size read afresh each time: a handler may add a component, which can
    // reallocate the vector. One added this way gets the message too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed()) continue;
        const ClassInfo::Method* m = c->classInfo().find(method);
        // Counted before the call, so a handler whose argument doesn't fit is logged below but the
        // message isn't also noted as unhandled.
        handlers += m != nullptr;
        if (m && !m->call(c, arg))
            Log::write("SendMessage " + std::string(method) + " on " + name_ + ": argument of kind " +
                       arg.kindName() + " does not fit " + c->classInfo().name());
    }
    return handlers;
}

} // namespace eng
