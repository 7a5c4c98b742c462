// Fades the widget on its object.
#pragma once

#include "engine/ui/Tweener.h"

namespace ui {

class TweenAlpha : public Tweener {
    ENG_COMPONENT(TweenAlpha, Tweener)
public:
    float from{1};
    float to{1};

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void apply(float eased) override;
};

} // namespace ui
