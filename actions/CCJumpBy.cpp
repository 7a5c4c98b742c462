/*
 * Carries a target along an offset while adding hops on y. The start position is read when the
 * action starts, and each update works out the whole offset for t from there.
 */
#include "actions/CCJumpBy.h"

#include <cmath>

std::shared_ptr<CCJumpBy> CCJumpBy::create(float duration, eng::Vec3 position, float height, int jumps,
                                           CCCoordinate coord) {
    auto action = std::make_shared<CCJumpBy>();
    action->initWithDuration(duration, position, height, jumps, coord);
    return action;
}

bool CCJumpBy::initWithDuration(float duration, eng::Vec3 position, float height, int jumps,
                                CCCoordinate coord) {
    CCActionInterval::initWithDuration(duration);
    m_delta = position;
    m_height = height;
    m_nJumps = jumps;
    m_Coord = coord;
    return true;
}

void CCJumpBy::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    // Both positions begin equal, as this run has moved nothing yet.
    if (target) m_startPosition = m_previousPos = cccoordinate::readPosition(*target, m_Coord);
}

void CCJumpBy::update(float t) {
    eng::Object* target = getTarget();
    if (!target || target->destroyed()) return;
    // Progress within the current hop: 2 jumps at t = 0.25 give 0.5, where 4 * 0.5 * 0.5 = 1
    // reaches full height. At t = 1 it is 0, so the target lands.
    const float frac = std::fmod(t * static_cast<float>(m_nJumps), 1.0f);
    const eng::Vec3 offset(m_delta.x * t, m_height * 4 * frac * (1 - frac) + m_delta.y * t, m_delta.z * t);
    cccoordinate::movePosition(*target, m_Coord, m_startPosition, m_previousPos, offset);
}

std::shared_ptr<CCFiniteTimeAction> CCJumpBy::reverse() const {
    // The height keeps its sign, so the way back also hops upwards.
    return create(m_fDuration, -m_delta, m_height, m_nJumps, m_Coord);
}
