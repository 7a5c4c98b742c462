/*
 * Turns a target to fixed angles by working out, per axis, a start angle and a signed difference,
 * then blending between them. The create overloads lead to the one with three floats, which stores
 * the destination through initWithDuration. startWithTarget has to run before update, because it
 * measures the target and fills the fields that update reads.
 */
#include "actions/CCRotateTo.h"

#include <cmath>

std::shared_ptr<CCRotateTo> CCRotateTo::create(float duration, float angle, CCCoordinate coord) {
    return create(duration, angle, angle, angle, coord);
}

std::shared_ptr<CCRotateTo> CCRotateTo::create(float duration, eng::Vec3 angles, CCCoordinate coord) {
    return create(duration, angles.x, angles.y, angles.z, coord);
}

std::shared_ptr<CCRotateTo> CCRotateTo::create(float duration, float x, float y, float z,
                                               CCCoordinate coord) {
    auto action = std::make_shared<CCRotateTo>();
    action->initWithDuration(duration, x, y, z, coord);
    return action;
}

bool CCRotateTo::initWithDuration(float duration, float x, float y, float z, CCCoordinate coord) {
    CCActionInterval::initWithDuration(duration);
    m_fDstAngleX = x;
    m_fDstAngleY = y;
    m_fDstAngleZ = z;
    m_Coord = coord;
    return true;
}

void CCRotateTo::shorterWay(float current, float destination, float& start, float& diff) {
    // fmod keeps the sign and drops whole turns: 725 becomes 5 and -725 becomes -5.
    start = std::fmod(current, 360.0f);
    diff = destination - start;
    // From 350 to 10 the raw difference is -340, which becomes 20; from 10 to 350 it is 340, which
    // becomes -20. A difference of exactly 180 either way is kept.
    if (diff > 180) diff -= 360;
    if (diff < -180) diff += 360;
}

void CCRotateTo::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    if (!target) return;
    const eng::Vec3 current = cccoordinate::readAngles(*target, m_Coord);
    shorterWay(current.x, m_fDstAngleX, m_fStartAngleX, m_fDiffAngleX);
    shorterWay(current.y, m_fDstAngleY, m_fStartAngleY, m_fDiffAngleY);
    shorterWay(current.z, m_fDstAngleZ, m_fStartAngleZ, m_fDiffAngleZ);
}

void CCRotateTo::update(float t) {
    eng::Object* target = getTarget();
    if (!target || target->destroyed()) return;
    cccoordinate::writeAngles(*target, m_Coord, {m_fStartAngleX, m_fStartAngleY, m_fStartAngleZ},
                              eng::Vec3(m_fDiffAngleX, m_fDiffAngleY, m_fDiffAngleZ) * t);
}
