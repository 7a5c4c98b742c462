// Moves its target along a cubic Bezier path given in absolute points.
#pragma once

#include "actions/CCBezierBy.h"

#include <memory>

// Keeps the absolute points beside the inherited relative ones, which each start on a target
// recomputes.
class CCBezierTo : public CCBezierBy {
public:
    static std::shared_ptr<CCBezierTo> create(float duration, eng::Vec3 end, eng::Vec3 control1,
                                              eng::Vec3 control2, CCCoordinate coord = CCCoordinate::Local);
    static std::shared_ptr<CCBezierTo> create(float duration, const ccBezierConfig& config,
                                              CCCoordinate coord = CCCoordinate::Local);
    // Hides the base method instead of overriding it, since that one is not virtual; a call
    // through CCBezierBy would leave m_sToConfig unset.
    bool initWithDuration(float duration, const ccBezierConfig& config, CCCoordinate coord);
    bool initWithDuration(float duration, eng::Vec3 end, eng::Vec3 control1, eng::Vec3 control2,
                          CCCoordinate coord) {
        return initWithDuration(duration, ccBezierConfig{end, control1, control2}, coord);
    }

    void startWithTarget(eng::Object* target) override;

protected:
    // The points as given, in the space of m_Coord.
    ccBezierConfig m_sToConfig;
};
