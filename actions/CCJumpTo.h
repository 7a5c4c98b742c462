// Hops its target to a position; the offset is measured when the action starts.
#pragma once

#include "actions/CCJumpBy.h"

#include <memory>

class CCJumpTo : public CCJumpBy {
public:
    static std::shared_ptr<CCJumpTo> create(float duration, eng::Vec3 position, float height, int jumps,
                                            CCCoordinate coord = CCCoordinate::Local);
    bool initWithDuration(float duration, eng::Vec3 position, float height, int jumps, CCCoordinate coord);

    void startWithTarget(eng::Object* target) override;

private:
    // Kept apart from the offset, so that a restart (in a repeat) measures from the end position again.
    eng::Vec3 m_endPosition{0};
};
