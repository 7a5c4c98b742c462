/*
 * Runs an engine's fixed physics step: bodies move first, so the contact pass sees their new
 * positions.
 */
#include "engine/physics/Physics.h"

#include "engine/core/ActiveList.h"
#include "engine/core/EngineInternal.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace eng {

Physics& Physics::of(Engine& engine) {
    Physics& physics = engine.service<Physics>();
    // An unset engine_ marks the first call, so the pass is installed once. The callback holds a
    // reference, so the service must keep its address.
    if (!physics.engine_) {
        physics.engine_ = &engine;
        EngineInternal::setFixedStepPass(engine, [&physics](float h) { physics.fixedStep(h); });
    }
    return physics;
}

void Physics::fixedStep(float h) {
    moveBodies(h);
    contactPass();
}

void Physics::moveBodies(float h) {
    // Moving calls no hooks, so the list stays as it is through the loop.
    for (RigidBody* body : ActiveList<RigidBody>::of(*engine_).items())
        if (body->isActiveAndEnabled()) body->integrate(h, gravity, bodySteps_);
    // Raised after the loop, so a force added from here on is tagged for the next step.
    ++bodySteps_;
}

void Physics::contactPass() { contacts_.run(Collider::active(*engine_)); }

} // namespace eng
