// Moves its target by an offset over time, in the chosen space. Displacements made by anything
// else meanwhile are kept, so two moves on one object add up.
#pragma once

#include "actions/CCActionInterval.h"
#include "actions/CCCoordinate.h"

#include <memory>

class CCMoveBy : public CCActionInterval {
public:
    static std::shared_ptr<CCMoveBy> create(float duration, eng::Vec3 deltaPosition,
                                            CCCoordinate coord = CCCoordinate::Local);
    bool initWithDuration(float duration, eng::Vec3 deltaPosition, CCCoordinate coord);

    void startWithTarget(eng::Object* target) override;
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;

protected:
    CCCoordinate m_Coord = CCCoordinate::Local;
    eng::Vec3 m_positionDelta{0};
    eng::Vec3 m_startPosition{0};
    eng::Vec3 m_previousPosition{0};
};
