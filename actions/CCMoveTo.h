// Moves its target to a position; the offset is measured when the action starts.
#pragma once

#include "actions/CCMoveBy.h"

#include <memory>

class CCMoveTo : public CCMoveBy {
public:
    static std::shared_ptr<CCMoveTo> create(float duration, eng::Vec3 position,
                                            CCCoordinate coord = CCCoordinate::Local);
    bool initWithDuration(float duration, eng::Vec3 position, CCCoordinate coord);

    void startWithTarget(eng::Object* target) override;

protected:
    eng::Vec3 m_endPosition{0};
};
