// Changes the colour of the widget on its object.
#pragma once

#include "engine/ui/Tweener.h"

namespace ui {

class TweenColor : public Tweener {
    ENG_COMPONENT(TweenColor, Tweener)
public:
    eng::Color from;
    eng::Color to;

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void apply(float eased) override;
};

} // namespace ui
