// A sphere collider: `radius` around `center` (local units). The radius scales with the largest
// absolute component of the object's world scale, so the sphere stays round under any scale.
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
    ENG_COMPONENT(SphereCollider, Collider)
public:
    Vec3 center{0, 0, 0};
    float radius = 0.5f;

    void visitFields(FieldVisitor& v) override;
    Shape worldShape() const override;

    // The largest absolute component of a world scale: how round shapes scale.
    static float roundScale(Vec3 lossyScale);

protected:
    bool intersect(const Ray& ray, float maxDistance, Hit& hit) const override;
};

} // namespace eng
