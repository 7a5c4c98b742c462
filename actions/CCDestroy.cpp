/*
 * Destroys an object given at creation, apart from the target the action runs on.
 */
#include "actions/CCDestroy.h"

#include "engine/core/Engine.h"

std::shared_ptr<CCDestroy> CCDestroy::create(eng::Object* target) {
    auto action = std::make_shared<CCDestroy>();
    action->initWithTarget(target);
    return action;
}

bool CCDestroy::initWithTarget(eng::Object* target) {
    m_pSelectorTarget = target;
    return true;
}

void CCDestroy::execute() {
    // Looked up at execution, so an object destroyed since creation is skipped.
    eng::Object* object = m_pSelectorTarget.get();
    if (object && !object->destroyed()) object->engine().destroy(object);
}
