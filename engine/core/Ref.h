// Weak reference to an object, a component or an asset. It reads as missing once its target is
// destroyed, gone with its scene, or when asked under another engine than the one that made it.
#pragma once

#include "engine/core/Entity.h"

#include <type_traits>

namespace eng {

// Resolves an id in the current engine; null when missing. Defined by the engine.
Entity* resolveEntity(uint64_t engineSerial, EntityId id);

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Entity* e) {
        if (e) {
            serial_ = e->engineSerial();
            id_ = e->entityId();
        }
    }
    Entity* entity() const { return id_.valid() ? resolveEntity(serial_, id_) : nullptr; }
    EntityId id() const { return id_; }
    uint64_t serial() const { return serial_; }
    // Same target, whether or not it still exists.
    bool sameAs(const RefBase& o) const { return serial_ == o.serial_ && id_ == o.id_; }
    void reset() { *this = RefBase(); }

protected:
    uint64_t serial_ = 0;
    EntityId id_;
};

template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : RefBase(other) {}

    // A reference of a base type to an entity that may be a T (checked).
    static Ref fromBase(const RefBase& base) {
        Ref r;
        if (dynamic_cast<T*>(base.entity())) static_cast<RefBase&>(r) = base;
        return r;
    }

    T* get() const { return static_cast<T*>(entity()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

} // namespace eng
