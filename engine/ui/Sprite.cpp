/*
 * Limits the fill amount when it is set through setFillAmount(), and visits the sprite's own
 * fields after those of Widget.
 */
#include "engine/ui/Sprite.h"

#include "engine/scene/FieldVisitor.h"

#include <cmath>

namespace ui {

void Sprite::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0 : eng::math::clamp01(amount);
}

void Sprite::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("spriteName", spriteName_);
    v("type", type_);
    v("fillDirection", fillDirection_);
    v("fillAmount", fillAmount_);
    v("invert", invert_);
}

} // namespace ui
