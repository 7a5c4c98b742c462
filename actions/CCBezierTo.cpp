/*
 * Plays an absolute path as a relative one: each start turns the given points into offsets, and
 * the inherited update does the moving.
 */
#include "actions/CCBezierTo.h"

std::shared_ptr<CCBezierTo> CCBezierTo::create(float duration, eng::Vec3 end, eng::Vec3 control1,
                                               eng::Vec3 control2, CCCoordinate coord) {
    return create(duration, ccBezierConfig{end, control1, control2}, coord);
}

std::shared_ptr<CCBezierTo> CCBezierTo::create(float duration, const ccBezierConfig& config,
                                               CCCoordinate coord) {
    auto action = std::make_shared<CCBezierTo>();
    action->initWithDuration(duration, config, coord);
    return action;
}

bool CCBezierTo::initWithDuration(float duration, const ccBezierConfig& config, CCCoordinate coord) {
    CCBezierBy::initWithDuration(duration, config, coord);
    m_sToConfig = config;
    return true;
}

void CCBezierTo::startWithTarget(eng::Object* target) {
    // Must come first, as it reads the m_startPosition subtracted below.
    CCBezierBy::startWithTarget(target);
    if (!target) return;
    // Starting at 3 with an absolute end of 10 gives an offset of 7. Reading from m_sToConfig lets
    // a later start elsewhere still end at 10.
    m_sConfig.endPosition = m_sToConfig.endPosition - m_startPosition;
    m_sConfig.controlPoint_1 = m_sToConfig.controlPoint_1 - m_startPosition;
    m_sConfig.controlPoint_2 = m_sToConfig.controlPoint_2 - m_startPosition;
}
