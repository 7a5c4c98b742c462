/*
 * Builds a world-space sphere from the local centre and radius on every query, so a moved or
 * rescaled object needs no update step before the next ray test.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Object.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SphereCollider::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("center", center);
    v("radius", radius);
}

float SphereCollider::roundScale(Vec3 s) { return std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}); }

Collider::Shape SphereCollider::worldShape() const {
    Shape s;
    s.kind = Shape::Kind::Sphere;
    s.center = transform().transformPoint(center);
    // Absolute values keep mirrored scales usable: radius 0.5 under scale (2, -3, 1) gives 0.5 * 3
    // = 1.5.
    s.radius = std::abs(radius) * roundScale(transform().lossyScale());
    return s;
}

bool SphereCollider::intersect(const Ray& ray, float maxDistance, Hit& hit) const {
    const Shape s = worldShape();
    float t = 0;
    // A hit exactly at maxDistance counts; on a miss, hit is left untouched.
    if (!Geometry::raySphere(ray, s.center, s.radius, t) || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.point(t);
    return true;
}

} // namespace eng
