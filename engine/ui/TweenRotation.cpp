/*
 * Lerps the raw angles, without seeking the shorter way: 350 to 10 passes through 180.
 */
#include "engine/ui/TweenRotation.h"

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

namespace ui {

void TweenRotation::apply(float eased) { transform().setLocalEulerAngles(from + (to - from) * eased); }

void TweenRotation::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("from", from);
    v("to", to);
}

} // namespace ui
