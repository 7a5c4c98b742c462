/*
 * Computes bounds, overlaps and ray hits for world-space boxes, spheres and capsules. overlap
 * sends each pair of kinds to one test: separating axes for two boxes, and a distance compared
 * with the radii for anything round. Capsules are treated as segments with a radius, so their
 * tests reduce to the distance from a segment to a box, a point or another segment. Box distances
 * go through frameOf, which supplies three usable axes even when edges have no length. Nothing is
 * stored between calls.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace eng {

namespace {
constexpr float kTiny = 1e-12f;

// The minimum of a convex function on [0, 1] by golden-section search: distances from a moving point
// to a convex shape are convex along a segment.
template <class F>
float minimumOnUnit(F f) {
    // This ratio lets one of the two inner points serve again in the next round, so each round
    // calls f just once. After 48 rounds the interval is about 1e-10 wide, finer than float can
    // resolve near 1.
    constexpr float kRatio = 0.618034f;
    float lo = 0, hi = 1;
    float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 48; ++i) {
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = f(x2);
        }
    }
    // The inner points never land on 0 or 1, so the ends are measured separately; a minimum at a
    // segment's end is common.
    return std::min({f1, f2, f(0), f(1)});
}

Vec3 segmentStart(const Collider::Shape& s) { return s.center - s.halfSegment; }
Vec3 segmentEnd(const Collider::Shape& s) { return s.center + s.halfSegment; }
} // namespace

Geometry::Bounds Geometry::bounds(const Shape& s) {
    // A sphere reaches its radius along each axis. A capsule adds its segment to that, and a box
    // replaces it with the sum of its absolute half edges.
    Vec3 reach(s.radius);
    if (s.kind == Shape::Kind::Box)
        reach = glm::abs(s.halfEdges[0]) + glm::abs(s.halfEdges[1]) + glm::abs(s.halfEdges[2]);
    else if (s.kind == Shape::Kind::Capsule)
        reach += glm::abs(s.halfSegment);
    return {s.center - reach, s.center + reach};
}

Geometry::Shape Geometry::moved(Shape s, Vec3 by) {
    s.center += by;
    return s;
}

Geometry::Frame Geometry::frameOf(const Shape& box) {
    Frame f{};
    int flat[3], flats = 0;
    for (int i = 0; i < 3; ++i) {
        f.half[i] = glm::length(box.halfEdges[i]);
        if (f.half[i] > kTiny)
            f.axis[i] = box.halfEdges[i] / f.half[i];
        else
            flat[flats++] = i;
    }
    // A box shrunk to a point has no direction of its own, so the world axes serve.
    if (flats == 3) {
        f.axis[0] = {1, 0, 0}, f.axis[1] = {0, 1, 0}, f.axis[2] = {0, 0, 1};
        return f;
    }
    // The indices 0, 1 and 2 add up to 3, so subtracting the two flat ones leaves the axis that
    // has length: flats 0 and 2 leave 1.
    if (flats == 2) {
        // A segment: any two unit axes across it.
        const Vec3 along = f.axis[3 - flat[0] - flat[1]];
        // Crossing with a nearly parallel vector would give almost zero, which cannot be
        // normalized. Taking x only when along has little x in it keeps the result well away from
        // zero.
        const Vec3 pick = std::abs(along.x) < 0.6f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        f.axis[flat[0]] = glm::normalize(glm::cross(along, pick));
        f.axis[flat[1]] = glm::cross(along, f.axis[flat[0]]);
        return f;
    }
    if (flats == 1) {
        // The missing axis is the normal of the flat face, found from the two edges that remain.
        const int i = flat[0];
        f.axis[i] = glm::normalize(glm::cross(f.axis[(i + 1) % 3], f.axis[(i + 2) % 3]));
    }
    return f;
}

Vec3 Geometry::closestOnBox(const Shape& box, const Frame& f, Vec3 p) {
    const Vec3 d = p - box.center;
    Vec3 q = box.center;
    // Clamping each coordinate to the half extent leaves a point inside the box where it is, so
    // its distance is 0. On a flat axis the clamp pulls the point onto the face.
    for (int i = 0; i < 3; ++i) q += f.axis[i] * std::clamp(glm::dot(d, f.axis[i]), -f.half[i], f.half[i]);
    return q;
}

Vec3 Geometry::closestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of no length is a point; this also avoids dividing by zero.
    if (len2 <= kTiny) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

float Geometry::segmentBoxDistance(Vec3 a, Vec3 b, const Shape& box) {
    const Frame f = frameOf(box);
    return minimumOnUnit([&](float t) {
        const Vec3 p = a + (b - a) * t;
        return glm::length(p - closestOnBox(box, f, p));
    });
}

float Geometry::segmentSegmentDistance(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    return minimumOnUnit([&](float t) {
        const Vec3 p = a + (b - a) * t;
        return glm::length(p - closestOnSegment(c, d, p));
    });
}

bool Geometry::sphereBox(Vec3 center, float radius, const Shape& box) {
    const Vec3 d = center - closestOnBox(box, frameOf(box), center);
    return glm::dot(d, d) <= radius * radius;
}

bool Geometry::boxesOverlap(const Shape& a, const Shape& b) {
    // Separating axes: the face normals of each box and the cross products of their edges. Flat boxes
    // keep a full frame of axes, so a flat face still offers its normal.
    const Frame fa = frameOf(a), fb = frameOf(b);
    const Vec3 between = b.center - a.center;
    auto separates = [&](Vec3 axis) {
        const float len2 = glm::dot(axis, axis);
        if (len2 < 1e-10f) return false; // parallel edges: covered by the face normals
        axis /= std::sqrt(len2);
        // Projects the half edges themselves rather than the frame, so sheared boxes are measured
        // correctly. Two boxes with half edges of 0.5 reach 1.0 together along x: centres 1.2
        // apart are separated, centres 1.0 apart touch and count as overlapping.
        float reach = 0;
        for (int i = 0; i < 3; ++i)
            reach += std::abs(glm::dot(a.halfEdges[i], axis)) + std::abs(glm::dot(b.halfEdges[i], axis));
        return std::abs(glm::dot(between, axis)) > reach;
    };
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        // Face normals come from crossing edge directions, because in a sheared box an edge need
        // not be perpendicular to its face.
        if (separates(glm::cross(fa.axis[j], fa.axis[k])) || separates(glm::cross(fb.axis[j], fb.axis[k])))
            return false;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(fa.axis[i], fb.axis[j]))) return false;
    return true;
}

bool Geometry::overlap(const Shape& a, const Shape& b) {
    using K = Shape::Kind;
    if (a.kind == K::Box && b.kind == K::Box) return boxesOverlap(a, b);
    // Swapping cannot loop: two boxes were handled above, so the new first shape is round.
    if (a.kind == K::Box) return overlap(b, a); // the round shape first from here on
    const float reach = a.radius + b.radius;
    switch (b.kind) {
    case K::Box:
        if (a.kind == K::Sphere) return sphereBox(a.center, a.radius, b);
        return segmentBoxDistance(segmentStart(a), segmentEnd(a), b) <= a.radius;
    case K::Sphere: {
        // This serves a sphere as well as a capsule in a: a sphere's halfSegment stays zero, so
        // its segment is just its centre.
        const Vec3 d = b.center - closestOnSegment(segmentStart(a), segmentEnd(a), b.center);
        return glm::dot(d, d) <= reach * reach;
    }
    case K::Capsule:
        // The swapped call puts the capsule first and ends in the sphere case.
        if (a.kind == K::Sphere) return overlap(b, a);
        return segmentSegmentDistance(segmentStart(a), segmentEnd(a), segmentStart(b), segmentEnd(b)) <=
               reach;
    }
    return false;
}

bool Geometry::raySphere(const Ray& ray, Vec3 center, float radius, float& distance) {
    const Vec3 from = ray.origin - center;
    // With a unit direction the hit solves t*t + 2*b*t + c = 0. For a sphere of radius 1 centred 5
    // ahead, b is -5 and c is 24, so disc is 1 and t is 4.
    const float c = glm::dot(from, from) - radius * radius;
    if (c < 0) return false; // starts inside
    const float b = glm::dot(from, ray.direction);
    const float disc = b * b - c;
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0) return false; // behind the origin
    distance = t;
    return true;
}

bool Geometry::rayCapsule(const Ray& ray, const Shape& capsule, float& distance) {
    const Vec3 a = segmentStart(capsule), b = segmentEnd(capsule);
    const float r = capsule.radius;
    const Vec3 fromAxis = ray.origin - closestOnSegment(a, b, ray.origin);
    if (glm::dot(fromAxis, fromAxis) < r * r) return false; // starts inside
    bool found = false;
    float best = 0;
    // The ray may meet both end spheres and the side, and the nearest is where it enters. A hit on
    // the part of an end sphere inside the capsule never wins, since the ray crosses the outer
    // surface earlier.
    auto take = [&](float t) {
        if (!found || t < best) best = t, found = true;
    };
    float t;
    if (raySphere(ray, a, r, t)) take(t);
    if (raySphere(ray, b, r, t)) take(t);
    const Vec3 axis = b - a;
    const float length = glm::length(axis);
    if (length > kTiny) {
        // The side: the ray against the infinite cylinder, kept where it lies between the caps.
        const Vec3 u = axis / length;
        const Vec3 w = ray.origin - a;
        // Taking out the parts along the axis turns the cylinder into a circle in the plane across
        // it.
        const Vec3 dp = ray.direction - u * glm::dot(ray.direction, u);
        const Vec3 wp = w - u * glm::dot(w, u);
        const float qa = glm::dot(dp, dp), qb = glm::dot(wp, dp), qc = glm::dot(wp, wp) - r * r;
        const float disc = qb * qb - qa * qc;
        // When qa is almost zero the ray runs along the axis and can enter only through an end
        // sphere.
        if (qa > kTiny && disc >= 0) {
            const float side = (-qb - std::sqrt(disc)) / qa;
            const float along = glm::dot(w + ray.direction * side, u);
            if (side >= 0 && along >= 0 && along <= length) take(side);
        }
    }
    if (found) distance = best;
    return found;
}

} // namespace eng
