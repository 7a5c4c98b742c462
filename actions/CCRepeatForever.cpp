/*
 * Loops an interval by stepping it directly and restarting it when done, so this action's own
 * duration plays no part.
 */
#include "actions/CCRepeatForever.h"

std::shared_ptr<CCRepeatForever> CCRepeatForever::create(std::shared_ptr<CCActionInterval> action) {
    if (!action) return nullptr;
    auto repeat = std::make_shared<CCRepeatForever>();
    repeat->initWithAction(std::move(action));
    return repeat;
}

bool CCRepeatForever::initWithAction(std::shared_ptr<CCActionInterval> action) {
    m_pInnerAction = std::move(action);
    return true;
}

void CCRepeatForever::setInnerAction(std::shared_ptr<CCActionInterval> action) {
    // A null is ignored, which keeps the inner action usable by step.
    if (action && action != m_pInnerAction) m_pInnerAction = std::move(action);
}

void CCRepeatForever::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    m_pInnerAction->startWithTarget(target);
}

void CCRepeatForever::step(float dt) {
    m_pInnerAction->step(dt);
    if (!m_pInnerAction->isDone()) return;
    // Taken before the restart, while the elapsed time still belongs to the finished repetition:
    // 1.05 elapsed of 1 leaves 0.05.
    const float overshoot = m_pInnerAction->getElapsed() - m_pInnerAction->getDuration();
    m_pInnerAction->startWithTarget(getTarget());
    m_pInnerAction->step(0); // the first step after a start: update(0)
    m_pInnerAction->step(overshoot);
}

std::shared_ptr<CCFiniteTimeAction> CCRepeatForever::reverse() const {
    // Null when the inner action has no reverse or its reverse is not an interval: the cast gives
    // null and create passes it on.
    return create(std::dynamic_pointer_cast<CCActionInterval>(m_pInnerAction->reverse()));
}
