// Keeps an object in proportion to a widget whose size follows the screen: every frame its local
// scale is the widget's size over the size the widget had at design time (0 on an axis with no
// design size).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ui {
class Widget;
}

class AnchorWithWidget : public eng::Component {
    ENG_COMPONENT(AnchorWithWidget, eng::Component)
public:
    eng::Vec2 originRange{0, 0};
    eng::Ref<ui::Widget> targetWidget;
    bool autoAdjustTarget = true; // an editor aid: records the design size while editing

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void update() override;
};
