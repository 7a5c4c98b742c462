// Turns its object through local Euler angles in degrees, each angle lerped on its own (so 0 to 360 is a full
// turn).
#pragma once

#include "engine/ui/Tweener.h"

namespace ui {

class TweenRotation : public Tweener {
    ENG_COMPONENT(TweenRotation, Tweener)
public:
    eng::Vec3 from{0, 0, 0};
    eng::Vec3 to{0, 0, 0};

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void apply(float eased) override;
};

} // namespace ui
