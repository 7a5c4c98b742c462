// Base of everything attached to a scene object. Behaviour hooks are virtual and empty; the
// engine calls them in the documented frame order (Engine.h). A component is owned by its object.
#pragma once

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/msg/ClassInfo.h"
#include "engine/msg/Routine.h"

#include <string_view>
#include <type_traits>

namespace eng {

class Object;
class Transform;
class Engine;
class FieldVisitor;
class Collider;

class Component : public Entity {
public:
    Component() = default;
    ~Component() override;

    static const ClassInfo& staticClassInfo();
    virtual const ClassInfo& classInfo() const { return staticClassInfo(); }
    // classInfo() without the virtual call, once the engine has taken the component in.
    const ClassInfo& table() const { return info_ ? *info_ : classInfo(); }
    static void bindMethods(ClassInfo&) {}
    // The fields a scene or template sets; Instantiate copies exactly these.
    virtual void visitFields(FieldVisitor&) {}

    Object& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, awake and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    // Rises with each component the engine takes in: orders components as they were made.
    uint64_t creationOrder() const { return creationOrder_; }

    // Calls a method of this component by name after a delay in scaled seconds.
    void invoke(std::string_view method, float delay);
    void cancelInvoke(std::string_view method = {});
    // Runs a routine at once up to its first wait; it stops when this component goes.
    void startRoutine(Routine routine);
    void stopAllRoutines();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDestroy() {}
    virtual void onApplicationFocus(bool) {}
    // Trigger contacts of a collider on this object with another (ContactPass, at the end of a fixed step).
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

private:
    friend class Engine;
    friend class Object;
    template <class T>
    friend T* componentAs(Component* c);
    friend class ContactPass;

    Object* object_ = nullptr;
    // The last interface this component was asked to be (a key per interface) and the answer: a
    // component's class never changes, so the answer holds.
    const void* castKey_ = nullptr;
    void* castResult_ = nullptr;
    uint64_t creationOrder_ = 0;
    const ClassInfo* info_ = nullptr;
    unsigned hooks_ = ClassInfo::kAllHooks; // the per-frame hooks worth calling (ClassInfo::hooks)
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool enabledHookRan_ = false; // onEnable ran and onDisable has not
    bool finished_ = false;       // its last hooks ran; it is freed at the end of the destroy pass
};

namespace detail {
// A class that declares its own class table (ENG_COMPONENT): its instances are told apart by the table.
template <class T>
concept OwnClassInfo = std::is_base_of_v<Component, T> && requires {
    &T::classInfo;
} && std::is_same_v<decltype(&T::classInfo), const ClassInfo& (T::*)() const>;
} // namespace detail

// The component as a T, or null: by the class table when T declares one (no string comparisons, no
// walk), otherwise (interfaces, classes without a table of their own) by dynamic_cast, whose answer
// the component keeps for the next time it is asked the same.
template <class T>
T* componentAs(Component* c) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Plain, Component>) {
        return c;
    } else if constexpr (detail::OwnClassInfo<Plain>) {
        return c->table().isA(Plain::staticClassInfo()) ? static_cast<T*>(c) : nullptr;
    } else {
        static constexpr char key = 0;
        if (c->castKey_ != &key) {
            c->castResult_ = dynamic_cast<Plain*>(c);
            c->castKey_ = &key;
        }
        return static_cast<Plain*>(c->castResult_);
    }
}

} // namespace eng
