// Moves its target by an offset in a number of hops, each a parabola of the given height.
#pragma once

#include "actions/CCActionInterval.h"
#include "actions/CCCoordinate.h"

#include <memory>

class CCJumpBy : public CCActionInterval {
public:
    static std::shared_ptr<CCJumpBy> create(float duration, eng::Vec3 position, float height, int jumps,
                                            CCCoordinate coord = CCCoordinate::Local);
    bool initWithDuration(float duration, eng::Vec3 position, float height, int jumps, CCCoordinate coord);

    void startWithTarget(eng::Object* target) override;
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;

protected:
    CCCoordinate m_Coord = CCCoordinate::Local;
    eng::Vec3 m_startPosition{0};
    eng::Vec3 m_delta{0};
    float m_height = 0;
    int m_nJumps = 0;
    eng::Vec3 m_previousPos{0};
};
