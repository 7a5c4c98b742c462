/*
 * Switches an object's active state when updated, using its own reference to that object instead
 * of the target the action runs on.
 */
#include "actions/CCSetActive.h"

std::shared_ptr<CCSetActive> CCSetActive::create(eng::Object* target, bool value) {
    auto action = std::make_shared<CCSetActive>();
    action->initWithTarget(target);
    action->m_value = value;
    return action;
}

bool CCSetActive::initWithTarget(eng::Object* target) {
    m_pSelectorTarget = target;
    return true;
}

void CCSetActive::execute() {
    eng::Object* object = m_pSelectorTarget.get();
    // The object may be gone by the time the action fires; then nothing happens.
    if (object && !object->destroyed()) object->setActive(m_value);
}
