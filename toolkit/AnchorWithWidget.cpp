/*
 * Sets the local x and y scale each frame from the target widget: a width of 900 over an
 * originRange.x of 600 gives 1.5. z keeps its value.
 */
#include "toolkit/AnchorWithWidget.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Widget.h"

namespace {
float ratio(int size, float origin) { return origin != 0 ? static_cast<float>(size) / origin : 0; }
} // namespace

void AnchorWithWidget::update() {
    const ui::Widget* widget = targetWidget.get();
    // Without a live target the last scale stays in place.
    if (!widget) return;
    const eng::Vec3 scale = transform().localScale();
    transform().setLocalScale(
        {ratio(widget->width(), originRange.x), ratio(widget->height(), originRange.y), scale.z});
}

void AnchorWithWidget::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("originRange", originRange);
    v("targetWidget", targetWidget);
    v("autoAdjustTarget", autoAdjustTarget);
}
