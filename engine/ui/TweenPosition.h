// Moves its object: its local position, or its world position with worldSpace.
#pragma once

#include "engine/ui/Tweener.h"

namespace ui {

class TweenPosition : public Tweener {
    ENG_COMPONENT(TweenPosition, Tweener)
public:
    eng::Vec3 from{0, 0, 0};
    eng::Vec3 to{0, 0, 0};
    bool worldSpace = false;

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void apply(float eased) override;
};

} // namespace ui
