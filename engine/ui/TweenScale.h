// Scales its object (local scale).
#pragma once

#include "engine/ui/Tweener.h"

namespace ui {

class TweenScale : public Tweener {
    ENG_COMPONENT(TweenScale, Tweener)
public:
    eng::Vec3 from{1, 1, 1};
    eng::Vec3 to{1, 1, 1};

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void apply(float eased) override;
};

} // namespace ui
