// The physics of one engine: installed as the engine's fixed-step pass when the first collider or body
// wakes. Each fixed step, after the fixed-update hooks: the rigid bodies (creation order), then the
// contact pass.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/ContactPass.h"

#include <cstdint>

namespace eng {

class Engine;

class Physics {
public:
    static Physics& of(Engine& engine);

    Vec3 gravity{0, -9.81f, 0};

    // Steps run so far; forces added now act in step number bodySteps().
    uint64_t bodySteps() const { return bodySteps_; }
    // The step's contact pass on its own (the fixed step runs it; benchmarks time it).
    void contactPass();
    const ContactPass& contacts() const { return contacts_; }

private:
    void fixedStep(float h);
    void moveBodies(float h);

    Engine* engine_ = nullptr;
    uint64_t bodySteps_ = 0;
    ContactPass contacts_;
};

} // namespace eng
