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
    t.lookAt(target->transform().position());
    t.setForward(-t.forward());
}
