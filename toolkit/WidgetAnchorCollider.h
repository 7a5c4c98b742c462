// Keeps a widget on a box collider: after every frame's updates the widget takes the collider's
// world centre (keeping the collider object's depth) and its size.
#pragma once

#include "engine/core/Component.h"

namespace eng {
class BoxCollider;
}
namespace ui {
class Widget;
}

class WidgetAnchorCollider : public eng::Component {
    ENG_COMPONENT(WidgetAnchorCollider, eng::Component)
public:
    eng::Ref<ui::Widget> targetWidget;
    eng::Ref<eng::BoxCollider> anchorCollider;

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void lateUpdate() override;
};
