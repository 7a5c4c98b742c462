// Base of the colliders: a shape on an object that rays can hit. A collider that is disabled or on an
// inactive object is never hit. The engine keeps the colliders that can be hit in a list
// (`Collider::active(engine)`, in creation order; see ActiveList), kept up from the enable and disable
// hooks: per-frame hit tests walk it rather than the tree, and test each shape against its object's
// cached world matrix (Transform). A subclass that overrides onEnable or onDisable calls Collider's.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/Ray.h"

#include <vector>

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

    // The colliders that can be hit now (enabled, on active objects), in creation order.
    static const std::vector<Collider*>& active(Engine& engine);

    void visitFields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void onDisable() override;
    virtual bool intersect(const Ray& ray, float maxDistance, Hit& hit) const = 0;
};

} // namespace eng
