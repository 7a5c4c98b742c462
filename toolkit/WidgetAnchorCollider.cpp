/*
 * Copies a box collider's world centre and size onto a widget in late update, and does nothing
 * while either reference is empty.
 */
#include "toolkit/WidgetAnchorCollider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Widget.h"

void WidgetAnchorCollider::lateUpdate() {
    ui::Widget* widget = targetWidget.get();
    const eng::BoxCollider* collider = anchorCollider.get();
    if (!widget || !collider) return;
    const eng::Transform& at = collider->transform();
    const eng::Vec3 position = at.position();
    const eng::Vec3 scale = at.lossyScale();
    // The collider's centre is a local offset, so it is scaled first: 10 at scale 0.5 moves the
    // widget by 5.
    widget->transform().setPosition(
        {position.x + collider->center.x * scale.x, position.y + collider->center.y * scale.y, position.z});
    widget->setDimensions(static_cast<int>(collider->size.x), static_cast<int>(collider->size.y));
}

void WidgetAnchorCollider::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("targetWidget", targetWidget);
    v("anchorCollider", anchorCollider);
}
