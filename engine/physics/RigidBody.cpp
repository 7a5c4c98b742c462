/*
 * Integrates a body's velocity and position from the forces gathered for one step. addForce tags
 * its sum with the number of the coming step, and integrate uses the sum only if the tag matches.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/ActiveList.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>

namespace eng {

void RigidBody::addForce(Vec3 force) {
    const uint64_t next = Physics::of(engine()).bodySteps();
    // The first force for a new step replaces the old sum; later ones add to it.
    if (forceStep_ != next) {
        force_ = Vec3(0);
        forceStep_ = next;
    }
    force_ += force;
}

void RigidBody::addRelativeForce(Vec3 force) { addForce(transform().rotation() * force); }

void RigidBody::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("mass", mass);
    v("drag", drag);
    v("useGravity", useGravity);
    v("isKinematic", isKinematic);
}

void RigidBody::awake() {
    Physics::of(engine());
    if (object().getComponent<RigidBody>() != this) {
        // onEnable reads this flag to keep the extra body off the active list, so awake must run
        // first.
        second_ = true;
        Log::write("RigidBody on " + object().name() + " refused: the object has one already");
    }
}

void RigidBody::onEnable() {
    if (!second_) ActiveList<RigidBody>::of(engine()).add(this);
}

void RigidBody::onDisable() { ActiveList<RigidBody>::of(engine()).remove(this); }

void RigidBody::integrate(float h, Vec3 gravity, uint64_t step) {
    if (isKinematic) return;
    float m = mass;
    // The negated test catches a NaN mass as well as zero and negative ones.
    if (!(m > 0)) {
        if (!massLogged_)
            Log::write("RigidBody on " + object().name() + ": mass " + std::to_string(mass) +
                       " is not usable; taken as 1");
        massLogged_ = true;
        m = 1;
    }
    const Vec3 force = forceStep_ == step ? force_ : Vec3(0);
    velocity_ += (force / m + (useGravity ? gravity : Vec3(0))) * h;
    // Dividing keeps the factor above zero however large the drag: drag 1 with h 0.02 gives about
    // 0.98.
    velocity_ *= 1.0f / (1.0f + std::max(drag, 0.0f) * h);
    // Uses the velocity just updated, so a force moves the body in the same step.
    transform().setPosition(transform().position() + velocity_ * h);
}

} // namespace eng
