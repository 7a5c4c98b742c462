// Handlers wired in code to an object's UI events: get(obj).setOnClick(...) replaces the click
// handler, which receives the clicked object. Bound to a component, a handler is dropped once that
// component is gone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandler.h"

#include <functional>

namespace ui {

class ClickListener : public eng::Component, public EventHandler {
    ENG_COMPONENT(ClickListener, eng::Component)
public:
    using ClickHandler = std::function<void(eng::Object*)>;
    using PressHandler = std::function<void(eng::Object*, bool)>;

    // The object's listener, added on first use.
    static ClickListener& get(eng::Object& object);

    void setOnClick(ClickHandler handler) { onClick_ = std::move(handler); }
    template <class T>
    void setOnClick(T* owner, void (T::*method)(eng::Object*));
    void setOnPress(PressHandler handler) { onPress_ = std::move(handler); }
    bool hasOnClick() const { return static_cast<bool>(onClick_); }

    void onPointerClick(const Pointer&) override;
    void onPointerPress(const Pointer&, bool pressed) override;

private:
    ClickHandler onClick_;
    PressHandler onPress_;
};

template <class T>
void ClickListener::setOnClick(T* owner, void (T::*method)(eng::Object*)) {
    eng::Ref<T> ref(owner);
    onClick_ = [ref, method](eng::Object* clicked) {
        if (T* o = ref.get(); o && !o->destroyed()) (o->*method)(clicked);
    };
}

} // namespace ui
