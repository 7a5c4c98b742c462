// The shape arithmetic of contacts and moves: world bounds, one overlap test for every pair of shapes
// (touching counts), and the ray casts of the round shapes. Exact up to float rounding for boxes that
// are rectangular in world space (a box rotated under a non-uniformly scaled parent is sheared: the
// separating-axis test stays exact for it, the closest point on it is that of its rectangular frame).
#pragma once

#include "engine/physics/Collider.h"

namespace eng {

class Geometry {
public:
    using Shape = Collider::Shape;
    struct Bounds {
        Vec3 lo{0, 0, 0}, hi{0, 0, 0};
        bool overlaps(const Bounds& o) const {
            return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y && lo.z <= o.hi.z &&
                   o.lo.z <= hi.z;
        }
    };

    static Bounds bounds(const Shape& s);
    static bool overlap(const Shape& a, const Shape& b);
    static Shape moved(Shape s, Vec3 by);

    // The nearest distance >= 0 along a unit ray at which it enters the sphere or capsule; false when
    // it misses or starts inside.
    static bool raySphere(const Ray& ray, Vec3 center, float radius, float& distance);
    static bool rayCapsule(const Ray& ray, const Shape& capsule, float& distance);

private:
    // A box as unit axes (completed to a basis where an edge is zero) and half extents along them.
    struct Frame {
        Vec3 axis[3];
        float half[3];
    };
    static Frame frameOf(const Shape& box);
    static Vec3 closestOnBox(const Shape& box, const Frame& f, Vec3 p);
    static Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 p);
    static float segmentBoxDistance(Vec3 a, Vec3 b, const Shape& box);
    static float segmentSegmentDistance(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    static bool boxesOverlap(const Shape& a, const Shape& b);
    static bool sphereBox(Vec3 center, float radius, const Shape& box);
};

} // namespace eng
