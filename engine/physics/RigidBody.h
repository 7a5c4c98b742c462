// A rigid body (one per object): in each fixed step it turns the forces added since the last step and
// the engine's gravity into velocity, damps it by drag and moves its object's world position. No
// rotation, torque or collision response. A kinematic body is left where it is put.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace eng {

class RigidBody : public Component {
    ENG_COMPONENT(RigidBody, Component)
public:
    float mass = 1; // 0 or less is taken as 1
    float drag = 0;
    bool useGravity = true;
    bool isKinematic = false;

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 v) { velocity_ = v; }
    // Forces act in the next fixed step only: world axes, or the body's own axes as it is turned now.
    void addForce(Vec3 force);
    void addRelativeForce(Vec3 force);

    void visitFields(FieldVisitor& v) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    // One fixed step of length h; `step` numbers the steps, so that forces of earlier ones are dropped.
    void integrate(float h, Vec3 gravity, uint64_t step);

    Vec3 velocity_{0, 0, 0};
    Vec3 force_{0, 0, 0};
    uint64_t forceStep_ = 0; // the step force_ is for
    bool massLogged_ = false;
    bool second_ = false; // not the object's first body: refused
};

} // namespace eng
