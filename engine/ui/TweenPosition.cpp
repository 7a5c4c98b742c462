/*
 * Places the object on the straight line through from and to.
 */
#include "engine/ui/TweenPosition.h"

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

namespace ui {

void TweenPosition::apply(float eased) {
    // A curve may overshoot: 0 to 100 at 1.1 gives 110.
    const eng::Vec3 p = from + (to - from) * eased;
    if (worldSpace)
        transform().setPosition(p);
    else
        transform().setLocalPosition(p);
}

void TweenPosition::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("from", from);
    v("to", to);
    v("worldSpace", worldSpace);
}

} // namespace ui
