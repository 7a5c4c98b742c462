// A box collider: an oriented box of `size` around `center`, both in the object's local units, so it
// turns and scales with the object. A zero extent on an axis makes a flat box (widget hit areas).
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
    ENG_COMPONENT(BoxCollider, Collider)
public:
    Vec3 size{1, 1, 1};
    Vec3 center{0, 0, 0};

    void visitFields(FieldVisitor& v) override;
    Shape worldShape() const override;

protected:
    bool intersect(const Ray& ray, float maxDistance, Hit& hit) const override;
};

} // namespace eng
