/*
 * Moves a target in a straight line: the start reads its position, and updates apply the share of
 * the offset due at t.
 */
#include "actions/CCMoveBy.h"

std::shared_ptr<CCMoveBy> CCMoveBy::create(float duration, eng::Vec3 deltaPosition, CCCoordinate coord) {
    auto action = std::make_shared<CCMoveBy>();
    action->initWithDuration(duration, deltaPosition, coord);
    return action;
}

bool CCMoveBy::initWithDuration(float duration, eng::Vec3 deltaPosition, CCCoordinate coord) {
    CCActionInterval::initWithDuration(duration);
    m_positionDelta = deltaPosition;
    m_Coord = coord;
    return true;
}

void CCMoveBy::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    if (target) m_startPosition = m_previousPosition = cccoordinate::readPosition(*target, m_Coord);
}

void CCMoveBy::update(float t) {
    eng::Object* target = getTarget();
    // The target can be lost or destroyed during the run.
    if (!target || target->destroyed()) return;
    // The offset counts from the start, not from the last update: a delta of 10 at t = 0.3 passes
    // 3.
    cccoordinate::movePosition(*target, m_Coord, m_startPosition, m_previousPosition, m_positionDelta * t);
}

std::shared_ptr<CCFiniteTimeAction> CCMoveBy::reverse() const {
    return create(m_fDuration, -m_positionDelta, m_Coord);
}
