// Passes the press, drags and release on its object's collider to a scroll view, so that dragging a
// row or an empty drag surface scrolls the list. Without a scroll view set, it uses the nearest one
// above it.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandler.h"
#include "engine/ui/ScrollView.h"

namespace ui {

class DragForwarder : public eng::Component, public EventHandler {
    ENG_COMPONENT(DragForwarder, eng::Component)
public:
    eng::Ref<ScrollView> scrollView;

    void onPointerPress(const Pointer&, bool pressed) override;
    void onPointerDrag(const Pointer& pointer) override;

    void visitFields(eng::FieldVisitor& v) override;

private:
    ScrollView* target();
};

} // namespace ui
