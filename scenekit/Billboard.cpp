#include "scenekit/Billboard.h"

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

void Billboard::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("lookTarget", lookTarget);
}

void Billboard::lateUpdate() {
    const eng::Object* target = lookTarget.get();
    if (!target) return;
    eng::Transform& t = transform();
    const eng::Vec3 at = target->transform().position();
    // No direction to look along: turning round would flip the object every frame.
    if (eng::math::approximately(at, t.position())) return;
    t.lookAt(at);
    t.setForward(-t.forward());
}
