/*
 * Starts and stops the wrapped action along with the ease.
 */
#include "actions/CCActionEase.h"

bool CCActionEase::initWithAction(Inner inner) {
    // Read the duration first: the move below empties the pointer.
    initWithDuration(inner->getDuration());
    m_pInner = std::move(inner);
    return true;
}

void CCActionEase::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    m_pInner->startWithTarget(target);
}

void CCActionEase::stop() {
    m_pInner->stop();
    CCActionInterval::stop();
}

CCActionEase::Inner CCActionEase::reversedInner() const {
    return std::dynamic_pointer_cast<CCActionInterval>(m_pInner->reverse());
}

// Null when the inner action has no interval reverse.
std::shared_ptr<CCFiniteTimeAction> CCActionEase::reverse() const { return create(reversedInner()); }
