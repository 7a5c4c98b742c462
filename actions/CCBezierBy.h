// Moves its target along a cubic Bezier path whose points are relative to where it starts.
#pragma once

#include "actions/CCActionInterval.h"
#include "actions/CCCoordinate.h"
#include "actions/ccBezierConfig.h"

#include <memory>

class CCBezierBy : public CCActionInterval {
public:
    static std::shared_ptr<CCBezierBy> create(float duration, eng::Vec3 end, eng::Vec3 control1,
                                              eng::Vec3 control2, CCCoordinate coord = CCCoordinate::Local);
    static std::shared_ptr<CCBezierBy> create(float duration, const ccBezierConfig& config,
                                              CCCoordinate coord = CCCoordinate::Local);
    bool initWithDuration(float duration, const ccBezierConfig& config, CCCoordinate coord);
    bool initWithDuration(float duration, eng::Vec3 end, eng::Vec3 control1, eng::Vec3 control2,
                          CCCoordinate coord) {
        return initWithDuration(duration, ccBezierConfig{end, control1, control2}, coord);
    }

    void startWithTarget(eng::Object* target) override;
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;

    // (1 - t)^3 a + 3t(1 - t)^2 b + 3t^2(1 - t) c + t^3 d
    static float bezierat(float a, float b, float c, float d, float t);

protected:
    CCCoordinate m_Coord = CCCoordinate::Local;
    ccBezierConfig m_sConfig;
    eng::Vec3 m_startPosition{0};
    eng::Vec3 m_previousPosition{0};
};
