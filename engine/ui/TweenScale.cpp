/*
 * Lerps the local scale axis by axis: 1 to 2 at 0.5 gives 1.5.
 */
#include "engine/ui/TweenScale.h"

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

namespace ui {

void TweenScale::apply(float eased) { transform().setLocalScale(from + (to - from) * eased); }

void TweenScale::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("from", from);
    v("to", to);
}

} // namespace ui
