/*
 * Registers a builder under the touch particle's prefab name during static initialisation; the
 * builder makes a root object with one pale yellow, non-looping particle system.
 */
#include "scenes/TouchParticleTemplate.h"

#include "core/CONST.h"
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneRegistry.h"

namespace quiz {

namespace {
const eng::SceneRegistry::Template registration(CONST::PREFAB_TOUCH_PARTICLE, &TouchParticleTemplate::build);
} // namespace

eng::Object* TouchParticleTemplate::build(eng::Engine& engine) {
    eng::Object* root = engine.createObject("TouchParticle");
    auto* particles = root->addComponent<eng::ParticleSystem>();
    particles->duration = 0.1f;
    particles->startLifetime = 0.3f;
    particles->loop = false;
    // Nothing starts the burst by itself; its user must play it, and it ends about 0.4 s later
    // (0.1 s emitting, 0.3 s of particle life).
    particles->playOnAwake = false;
    particles->material().color = {1, 0.95f, 0.6f, 1};
    return root;
}

} // namespace quiz
