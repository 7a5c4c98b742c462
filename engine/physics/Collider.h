// Base of the colliders: a shape on an object that rays can hit. A collider that is disabled or on an
// inactive object is never hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

namespace eng {

class Collider : public Component {
    ENG_COMPONENT(Collider, Component)
public:
    struct Hit {
        Vec3 point{0, 0, 0};
        float distance = 0;
    };

    // True when the ray meets the collider within maxDistance of its origin; a ray that starts inside
    // the shape does not hit it.
    bool raycast(const Ray& ray, float maxDistance, Hit* hit = nullptr) const;

    bool isTrigger = false;

    void visitFields(FieldVisitor& v) override;

protected:
    virtual bool intersect(const Ray& ray, float maxDistance, Hit& hit) const = 0;
};

} // namespace eng
