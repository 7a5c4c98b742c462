/*
 * Tests a ray against an oriented box and gives the same box in world space for contacts. The ray
 * test carries the ray into local space, where the box lines up with the axes; worldShape goes the
 * other way, turning centre and size into a world centre and three half-edge vectors. Both use the
 * absolute size, so a negative extent acts as its positive one.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

#include <cmath>
#include <limits>

namespace eng {

void BoxCollider::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("size", size);
    v("center", center);
}

bool BoxCollider::intersect(const Ray& ray, float maxDistance, Hit& hit) const {
    // Slab test in the object's local space. The local direction keeps its length, so the ray
    // parameter stays the world distance along the unit world direction.
    const Transform& t = transform();
    if (t.isFlat()) return false; // scaled flat: no volume to hit
    const Mat4 toLocal = t.worldToLocal();
    const Vec3 o = math::transformPoint(toLocal, ray.origin);
    const Vec3 d = math::transformVector(toLocal, ray.direction);
    const Vec3 half = glm::abs(size) * 0.5f;
    const Vec3 lo = center - half, hi = center + half;

    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them: it misses unless its origin
        // lies between them, and dividing by d would not give a usable distance.
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // A negative enter means the ray starts inside the box. Faces at z -0.5 and 0.5 with an origin
    // at z -3 looking along +z give enter 2.5 and exit 3.5.
    if (enter < 0 || enter > maxDistance) return false;
    hit.distance = enter;
    hit.point = ray.point(enter);
    return true;
}

Collider::Shape BoxCollider::worldShape() const {
    const Mat4 toWorld = transform().localToWorld();
    Shape s;
    s.kind = Shape::Kind::Box;
    s.center = Vec3(toWorld * Vec4(center, 1));
    // Column i of the matrix is local axis i in world space with its scale, so the half edges
    // carry the object's rotation and scale.
    for (int i = 0; i < 3; ++i) s.halfEdges[i] = Vec3(toWorld[i]) * (std::abs(size[i]) * 0.5f);
    return s;
}

} // namespace eng
