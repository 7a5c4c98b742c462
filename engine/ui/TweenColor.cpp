/*
 * Mixes the two colours channel by channel, alpha included, for the widget.
 */
#include "engine/ui/TweenColor.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Widget.h"

namespace ui {

void TweenColor::apply(float eased) {
    Widget* w = object().getComponent<Widget>();
    if (!w) return;
    // Not clamped: from 0.2 to 0.6 at position 1.25 gives 0.7.
    auto mix = [&](float a, float b) { return eng::math::lerpUnclamped(a, b, eased); };
    w->setColor({mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)});
}

void TweenColor::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("from", from);
    v("to", to);
}

} // namespace ui
