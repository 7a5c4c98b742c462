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
    // A collider's shape in world space (Geometry tests them against each other). A box is its centre
    // and three half-edge vectors, any of them zero for a flat box; a sphere its centre and radius; a
    // capsule the segment centre -/+ halfSegment, swept by the radius.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule };
        Kind kind = Kind::Sphere;
        Vec3 center{0, 0, 0};
        Vec3 halfEdges[3]{};
        Vec3 halfSegment{0, 0, 0};
        float radius = 0;
    };

    // True when the ray meets the collider within maxDistance of its origin; a ray that starts inside
    // the shape does not hit it.
    bool raycast(const Ray& ray, float maxDistance, Hit* hit = nullptr) const;

    bool isTrigger = false;

    // The colliders that can be hit now (enabled, on active objects), in creation order.
    static const std::vector<Collider*>& active(Engine& engine);

    void visitFields(FieldVisitor& v) override;
    // In contacts and in a controller's way: enabled on an active object and not under a UI root.
    bool takesPart() const;
    virtual Shape worldShape() const = 0;

protected:
    void onEnable() override;
    void onDisable() override;
    virtual bool intersect(const Ray& ray, float maxDistance, Hit& hit) const = 0;
    void awake() override; // the physics step runs once the engine has a collider
};

} // namespace eng
