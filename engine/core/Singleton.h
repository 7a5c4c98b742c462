// The one instance of a component class, on an object of its own, made on first use in the
// current engine; every new engine forgets it (reset hook), so each test starts clean.
//
//   // GAudio.h                                  // GAudio.cpp
//   static eng::Singleton<GAudio> single;         eng::Singleton<GAudio> GAudio::single{
//                                                     "_GAudioManager", eng::Singleton<GAudio>::Kept,
//                                                     [](GAudio& a) { a.init(); }};
//   GAudio& audio = single.get();   // makes the object and the component if there is none
//   GAudio* maybe = single.ifAny(); // never makes one
//
// Kept: the object survives scene loads. PerScene: it goes with the scene it was made in, and the
// next use makes a new one. A destroyed instance (or one of another engine) counts as none.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/ResetRegistry.h"

#include <string>

namespace eng {

class SingletonBase {
public:
    enum Lifetime { Kept, PerScene };

protected:
    // A new root object in the current engine, kept across loads when asked.
    static Object* makeObject(const std::string& name, Lifetime lifetime);
};

template <class T>
class Singleton : public SingletonBase {
public:
    // Runs once on each new instance, after its awake hook: the class's own setting up.
    using Made = void (*)(T&);

    Singleton(std::string objectName, Lifetime lifetime, Made made = nullptr)
        : name_(std::move(objectName)), lifetime_(lifetime), made_(made) {}
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    T& get() {
        if (T* live = ifAny()) return *live;
        T* made = makeObject(name_, lifetime_)->template addComponent<T>();
        instance_ = made;
        if (made_) made_(*made);
        return *made;
    }
    T* ifAny() const {
        T* live = instance_.get();
        return live && !live->destroyed() ? live : nullptr;
    }

private:
    std::string name_;
    Lifetime lifetime_;
    Made made_;
    Ref<T> instance_;
    ResetRegistry::Hook reset_{[this] { instance_.reset(); }};
};

} // namespace eng
