/*
 * Guards the ray test that all colliders share and keeps each one in the engine's active list
 * between its enable and disable hooks. raycast turns away colliders that cannot be hit and
 * unusable rays, then passes a unit-length ray to the subclass's intersect.
 */
#include "engine/physics/Collider.h"

#include "engine/core/ActiveList.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FieldVisitor.h"

namespace eng {

bool Collider::raycast(const Ray& ray, float maxDistance, Hit* hit) const {
    if (!enabled() || destroyed() || !object().activeInHierarchy()) return false;
    // Written as a negation so that a NaN distance is refused too.
    if (glm::length(ray.direction) < 1e-12f || !(maxDistance >= 0)) return false;
    Ray unit = ray;
    unit.direction = glm::normalize(ray.direction);
    Hit found;
    if (!intersect(unit, maxDistance, found)) return false;
    // The caller's hit is left untouched on a miss.
    if (hit) *hit = found;
    return true;
}

const std::vector<Collider*>& Collider::active(Engine& engine) {
    return ActiveList<Collider>::of(engine).items();
}

void Collider::onEnable() { ActiveList<Collider>::of(engine()).add(this); }

void Collider::onDisable() { ActiveList<Collider>::of(engine()).remove(this); }

void Collider::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("isTrigger", isTrigger);
}

bool Collider::takesPart() const { return isActiveAndEnabled() && !object().underUiRoot(); }

void Collider::awake() { Physics::of(engine()); }

} // namespace eng
