/*
 * Holds a receiver, a method name and a value until the action fires, then sends them as one
 * message.
 */
#include "actions/CCCallFunc.h"

std::shared_ptr<CCCallFunc> CCCallFunc::create(eng::Object* target, std::string methodName, eng::Arg value) {
    auto action = std::make_shared<CCCallFunc>();
    action->initWithTarget(target);
    action->m_methodName = std::move(methodName);
    action->m_value = std::move(value);
    return action;
}

bool CCCallFunc::initWithTarget(eng::Object* target) {
    m_pSelectorTarget = target;
    return true;
}

void CCCallFunc::execute() {
    eng::Object* receiver = m_pSelectorTarget.get();
    // The receiver may have gone since the action was made, so it is tested here.
    if (receiver && !receiver->destroyed() && !m_methodName.empty())
        receiver->sendMessage(m_methodName, m_value);
}
