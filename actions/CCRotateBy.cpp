/*
 * Turns a target by an angle per axis. The start stores its angles in the chosen space, and
 * updates hand over those angles with the turn reached so far.
 */
#include "actions/CCRotateBy.h"

// One angle serves all three axes, so 90 turns x, y and z by 90 each.
std::shared_ptr<CCRotateBy> CCRotateBy::create(float duration, float angle, CCCoordinate coord) {
    return create(duration, angle, angle, angle, coord);
}

std::shared_ptr<CCRotateBy> CCRotateBy::create(float duration, eng::Vec3 angles, CCCoordinate coord) {
    return create(duration, angles.x, angles.y, angles.z, coord);
}

std::shared_ptr<CCRotateBy> CCRotateBy::create(float duration, float x, float y, float z,
                                               CCCoordinate coord) {
    auto action = std::make_shared<CCRotateBy>();
    action->initWithDuration(duration, x, y, z, coord);
    return action;
}

bool CCRotateBy::initWithDuration(float duration, float x, float y, float z, CCCoordinate coord) {
    CCActionInterval::initWithDuration(duration);
    m_fAngleX = x;
    m_fAngleY = y;
    m_fAngleZ = z;
    m_Coord = coord;
    return true;
}

void CCRotateBy::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    // Without a target there are no angles to read, and the stored ones stay as they were.
    if (!target) return;
    const eng::Vec3 start = cccoordinate::readAngles(*target, m_Coord);
    m_fStartAngleX = start.x;
    m_fStartAngleY = start.y;
    m_fStartAngleZ = start.z;
}

void CCRotateBy::update(float t) {
    eng::Object* target = getTarget();
    if (!target || target->destroyed()) return;
    // The turn is the total since the start: 90 at t = 0.5 passes 45, so uneven frames add no
    // drift to it.
    cccoordinate::writeAngles(*target, m_Coord, {m_fStartAngleX, m_fStartAngleY, m_fStartAngleZ},
                              eng::Vec3(m_fAngleX, m_fAngleY, m_fAngleZ) * t);
}

std::shared_ptr<CCFiniteTimeAction> CCRotateBy::reverse() const {
    return create(m_fDuration, -m_fAngleX, -m_fAngleY, -m_fAngleZ, m_Coord);
}
