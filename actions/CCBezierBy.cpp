/*
 * Works out a point on the curve as an offset from the start and lets movePosition apply it.
 * startWithTarget must run first, because it records the positions that update builds on.
 */
#include "actions/CCBezierBy.h"

#include <cmath>

std::shared_ptr<CCBezierBy> CCBezierBy::create(float duration, eng::Vec3 end, eng::Vec3 control1,
                                               eng::Vec3 control2, CCCoordinate coord) {
    return create(duration, ccBezierConfig{end, control1, control2}, coord);
}

std::shared_ptr<CCBezierBy> CCBezierBy::create(float duration, const ccBezierConfig& config,
                                               CCCoordinate coord) {
    auto action = std::make_shared<CCBezierBy>();
    action->initWithDuration(duration, config, coord);
    return action;
}

bool CCBezierBy::initWithDuration(float duration, const ccBezierConfig& config, CCCoordinate coord) {
    CCActionInterval::initWithDuration(duration);
    m_sConfig = config;
    m_Coord = coord;
    return true;
}

float CCBezierBy::bezierat(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return std::pow(u, 3.0f) * a + 3 * t * std::pow(u, 2.0f) * b + 3 * std::pow(t, 2.0f) * u * c +
           std::pow(t, 3.0f) * d;
}

void CCBezierBy::startWithTarget(eng::Object* target) {
    CCActionInterval::startWithTarget(target);
    // Equal at first, so the first update picks up only what others moved since the start.
    if (target) m_startPosition = m_previousPosition = cccoordinate::readPosition(*target, m_Coord);
}

void CCBezierBy::update(float t) {
    eng::Object* target = getTarget();
    if (!target || target->destroyed()) return;
    const ccBezierConfig& c = m_sConfig;
    // The curve's first point is 0, so t = 0 gives no offset.
    const eng::Vec3 offset(bezierat(0, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
                           bezierat(0, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t),
                           bezierat(0, c.controlPoint_1.z, c.controlPoint_2.z, c.endPosition.z, t));
    cccoordinate::movePosition(*target, m_Coord, m_startPosition, m_previousPosition, offset);
}

std::shared_ptr<CCFiniteTimeAction> CCBezierBy::reverse() const {
    const ccBezierConfig& c = m_sConfig;
    // The same curve walked backwards and measured from its old end, so the control points swap.
    // On one axis, end 10 with controls 2 and 7 becomes end -10 with controls -3 and -8.
    return create(
        m_fDuration,
        ccBezierConfig{-c.endPosition, c.controlPoint_2 - c.endPosition, c.controlPoint_1 - c.endPosition},
        m_Coord);
}
