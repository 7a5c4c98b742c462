/*
 * Keeps the target widget's colour in step with the component's enabled state, starting from the
 * colour sampled in awake, and turns a click into a run of the wired events.
 */
#include "engine/ui/Button.h"

#include "engine/scene/FieldVisitor.h"

namespace ui {

void Button::awake() {
    if (Widget* w = tweenTarget.get()) {
        defaultColor_ = w->color();
        haveDefault_ = true;
        if (!enabled()) w->setColor(disabledColor); // built disabled: no disable hook runs
    }
}

void Button::onEnable() {
    // Until awake has sampled the widget, defaultColor_ holds no colour of its own to restore.
    if (Widget* w = tweenTarget.get(); w && haveDefault_) w->setColor(defaultColor_);
}

void Button::onDisable() {
    if (Widget* w = tweenTarget.get(); w && haveDefault_) w->setColor(disabledColor);
}

void Button::onPointerClick(const Pointer&) { EventDelegate::executeAll(onClick); }

void Button::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("onClick", onClick);
    v("tweenTarget", tweenTarget);
    v("disabledColor", disabledColor);
}

} // namespace ui
