/*
 * Moves an object by sweeping an upright capsule through the solid colliders around it. move takes
 * the capsule's world shape once, gathers the obstacles near the whole path, then tests shifted
 * copies of that shape with clearAt until one touches something new. The object itself is moved
 * once, at the end, by the last clear fraction. clearAt reads the list that gatherObstacles
 * filled, so the gathering has to come first.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kTolerance = 1e-4f; // how close along the move a stop is found
constexpr int kMaxSamples = 1000;   // of a long move, checked in steps of half the radius
} // namespace

void CharacterController::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("center", center);
    v("radius", radius);
    v("height", height);
}

Collider::Shape CharacterController::worldShape() const {
    const float scale = SphereCollider::roundScale(transform().lossyScale());
    Shape s;
    s.kind = Shape::Kind::Capsule;
    s.center = transform().transformPoint(center);
    s.radius = std::abs(radius) * scale;
    // The segment follows world y whatever the object's rotation. At scale 1, height 2 and radius
    // 0.5 leave 0.5 either side of the centre; height 0.8 would give -0.1, so it is clamped to 0
    // and the capsule becomes a sphere.
    s.halfSegment = Vec3(0, std::max(0.0f, std::abs(height) * scale * 0.5f - s.radius), 0);
    return s;
}

bool CharacterController::intersect(const Ray& ray, float maxDistance, Hit& hit) const {
    float t = 0;
    if (!Geometry::rayCapsule(ray, worldShape(), t) || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.point(t);
    return true;
}

void CharacterController::gatherObstacles(const Shape& start, Vec3 delta) {
    obstacles_.clear();
    // The box around the start and end bounds holds every position between them, so a collider
    // outside it cannot be met on the way.
    Geometry::Bounds sweep = Geometry::bounds(start);
    const Geometry::Bounds end = Geometry::bounds(Geometry::moved(start, delta));
    sweep.lo = glm::min(sweep.lo, end.lo);
    sweep.hi = glm::max(sweep.hi, end.hi);
    for (Collider* c : Collider::active(engine())) {
        if (c->isTrigger || !c->takesPart()) continue;
        Object& o = c->object();
        if (&o == &object() || o.isChildOf(&object())) continue;
        const Shape shape = c->worldShape();
        if (!Geometry::bounds(shape).overlaps(sweep)) continue;
        // Touching counts as overlap, so without this flag a controller resting on a floor could
        // not move at all. A flagged obstacle is ignored for the whole move.
        obstacles_.push_back({shape, Geometry::overlap(start, shape)});
    }
}

bool CharacterController::clearAt(const Shape& start, Vec3 offset) const {
    const Shape at = Geometry::moved(start, offset);
    return std::none_of(obstacles_.begin(), obstacles_.end(), [&](const Obstacle& o) {
        return !o.touchedAtStart && Geometry::overlap(at, o.shape);
    });
}

bool CharacterController::move(Vec3 delta) {
    if (delta == Vec3(0)) return false;
    if (!isActiveAndEnabled()) {
        Log::write("CharacterController.move on " + object().name() +
                   " refused: the controller is not active");
        return false;
    }
    const Shape start = worldShape();
    gatherObstacles(start, delta);
    const float length = glm::length(delta);
    // With radius 0.5, a move of 1 unit uses strides of 0.25 and so 4 samples; a move of 1000
    // units uses strides of 1, which keeps it to 1000 samples.
    const float stride = std::max(start.radius * 0.5f, length / kMaxSamples);
    const int samples = std::max(1, static_cast<int>(std::ceil(length / std::max(stride, kTolerance))));
    // The first sample that touches something new, then bisection between it and the one before.
    float lo = 0, hi = 1;
    bool stopped = false;
    for (int i = 1; i <= samples && !stopped; ++i) {
        const float at = static_cast<float>(i) / static_cast<float>(samples);
        if (clearAt(start, delta * at))
            lo = at;
        else
            hi = at, stopped = true;
    }
    // lo stays clear and hi stays touching. If the third of 4 samples on a 1 unit move touches,
    // the search starts from 0.5 and 0.75 and halves that gap 12 times to get under the tolerance.
    while (stopped && (hi - lo) * length > kTolerance) {
        const float mid = 0.5f * (lo + hi);
        if (clearAt(start, delta * mid))
            lo = mid;
        else
            hi = mid;
    }
    // Without a stop lo has reached 1, so the full delta is applied.
    transform().setPosition(transform().position() + delta * lo);
    return stopped;
}

} // namespace eng
