/*
 * Turns a destination into the offset that the inherited hops use.
 */
#include "actions/CCJumpTo.h"

std::shared_ptr<CCJumpTo> CCJumpTo::create(float duration, eng::Vec3 position, float height, int jumps,
                                           CCCoordinate coord) {
    auto action = std::make_shared<CCJumpTo>();
    action->initWithDuration(duration, position, height, jumps, coord);
    return action;
}

bool CCJumpTo::initWithDuration(float duration, eng::Vec3 position, float height, int jumps,
                                CCCoordinate coord) {
    // The position passed as the offset here is replaced at the start with a target.
    CCJumpBy::initWithDuration(duration, position, height, jumps, coord);
    m_endPosition = position;
    return true;
}

void CCJumpTo::startWithTarget(eng::Object* target) {
    // The base goes first because it reads m_startPosition: from x = 2 to x = 5 the offset is 3.
    CCJumpBy::startWithTarget(target);
    if (target) m_delta = m_endPosition - m_startPosition;
}
