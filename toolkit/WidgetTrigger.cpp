/*
 * Applies the chosen action to the target object each time TriggerAction is called, and does
 * nothing without a target.
 */
#include "toolkit/WidgetTrigger.h"

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Tweener.h"

void WidgetTrigger::TriggerAction() {
    eng::Object* o = target.get();
    if (!o) return;
    switch (action) {
    case Action::ObjectActive:
        o->setActive(true);
        break;
    case Action::ObjectInactive:
        o->setActive(false);
        break;
    case Action::TweenerEnable:
    case Action::TweenerDisable:
        // Both tweener actions share this loop; the comparison yields true for enabling and false
        // for disabling.
        for (ui::Tweener* tweener : o->getComponents<ui::Tweener>())
            tweener->setEnabled(action == Action::TweenerEnable);
        break;
    }
}

void WidgetTrigger::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("target", target);
    v("action", action);
}
