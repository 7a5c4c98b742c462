/*
 * Turns the eased position into an alpha between from and to; without a widget it does nothing.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Widget.h"

namespace ui {

void TweenAlpha::apply(float eased) {
    if (Widget* w = object().getComponent<Widget>()) w->setAlpha(eng::math::lerpUnclamped(from, to, eased));
}

void TweenAlpha::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("from", from);
    v("to", to);
}

} // namespace ui
