/*
 * Hands presses and drags to a scroll view that is looked up when first needed.
 */
#include "engine/ui/DragForwarder.h"

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

namespace ui {

ScrollView* DragForwarder::target() {
    // The result stays in the field, so moving the object under another view later does not
    // redirect it while the reference holds.
    if (!scrollView) scrollView = object().getComponentInParent<ScrollView>();
    return scrollView.get();
}

void DragForwarder::onPointerPress(const Pointer&, bool pressed) {
    if (ScrollView* sv = target()) sv->press(pressed);
}

void DragForwarder::onPointerDrag(const Pointer& pointer) {
    if (ScrollView* sv = target()) sv->drag(pointer);
}

void DragForwarder::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("scrollView", scrollView);
}

} // namespace ui
