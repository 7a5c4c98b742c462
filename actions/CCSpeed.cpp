/*
 * Wraps an interval action and passes start and stop on to it. It keeps no progress of its own:
 * the inner action does the timing and decides when the whole is done.
 */
#include "actions/CCSpeed.h"

std::shared_ptr<CCSpeed> CCSpeed::create(std::shared_ptr<CCActionInterval> action, float speed) {
    if (!action) return nullptr;
    auto result = std::make_shared<CCSpeed>();
    result->initWithAction(std::move(action), speed);
    return result;
}

bool CCSpeed::initWithAction(std::shared_ptr<CCActionInterval> action, float speed) {
    m_pInnerAction = std::move(action);
    m_fSpeed = speed;
    return true;
}

void CCSpeed::setInnerAction(std::shared_ptr<CCActionInterval> action) {
    // Null or the same action changes nothing, so an inner action once set is never cleared. The
    // new action is not started here.
    if (action && action != m_pInnerAction) m_pInnerAction = std::move(action);
}

void CCSpeed::startWithTarget(eng::Object* target) {
    CCAction::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

void CCSpeed::stop() {
    m_pInnerAction->stop();
    CCAction::stop();
}

std::shared_ptr<CCSpeed> CCSpeed::reverse() const {
    // The cast gives null if the reversed action is missing or not an interval action, and create
    // passes that null on. The speed is kept.
    return create(std::dynamic_pointer_cast<CCActionInterval>(m_pInnerAction->reverse()), m_fSpeed);
}
