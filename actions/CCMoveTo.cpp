/*
 * Turns a destination into the offset that the inherited move applies.
 */
#include "actions/CCMoveTo.h"

std::shared_ptr<CCMoveTo> CCMoveTo::create(float duration, eng::Vec3 position, CCCoordinate coord) {
    auto action = std::make_shared<CCMoveTo>();
    action->initWithDuration(duration, position, coord);
    return action;
}

bool CCMoveTo::initWithDuration(float duration, eng::Vec3 position, CCCoordinate coord) {
    // The offset stays zero until a start with a target measures it.
    CCMoveBy::initWithDuration(duration, eng::Vec3(0), coord);
    m_endPosition = position;
    return true;
}

void CCMoveTo::startWithTarget(eng::Object* target) {
    CCMoveBy::startWithTarget(target);
    // Needs the start position the base call has just read.
    if (target) m_positionDelta = m_endPosition - m_startPosition;
}
