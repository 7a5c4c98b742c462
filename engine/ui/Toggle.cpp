/*
 * Flips the value, keeps the group exclusive and shows the state through the sprite's alpha.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"

namespace ui {

void Toggle::setValue(bool on) {
    if (on == value_) return;
    // The others go off first, so their listeners run while this one still reads off. Switching
    // off skips this loop, which ends the recursion.
    if (on && group != 0)
        for (Toggle* t : engine().findAll<Toggle>())
            if (t != this && t->group == group && t->value_) t->setValue(false);
    value_ = on;
    showState();
    EventDelegate::executeAll(onChange);
}

void Toggle::onPointerClick(const Pointer&) {
    if (value_ && group != 0 && !optionCanBeNone) return;
    setValue(!value_);
}

void Toggle::showState() {
    if (Widget* w = activeSprite.get()) w->setAlpha(value_ ? 1.0f : 0.0f);
}

// Shows the initial value without running onChange.
void Toggle::awake() { showState(); }

void Toggle::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("value", value_);
    v("group", group);
    v("optionCanBeNone", optionCanBeNone);
    v("activeSprite", activeSprite);
    v("onChange", onChange);
}

} // namespace ui
