// An action played over time. Its step is the time rule every timed action shares: the first step
// after a start applies t = 0 and discards that frame's time, later steps accumulate the frame
// time, and the step that reaches the duration applies t = 1. A run so lasts its duration plus one
// frame. A duration of 0 is stored as FLT_EPSILON (2^-23), so a zero-length action takes two steps.
#pragma once

#include "actions/CCFiniteTimeAction.h"

#include <cfloat>
#include <memory>

class CCActionInterval : public CCFiniteTimeAction {
public:
    bool isDone() const override { return m_elapsed >= m_fDuration; }
    void startWithTarget(eng::Object* target) override;
    void step(float dt) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override { return nullptr; }

    bool initWithDuration(float d);
    float getElapsed() const { return m_elapsed; }
    // Kept for the interface's sake: intervals have no amplitude.
    void setAmplitudeRate(float /*amp*/) {}
    float getAmplitudeRate() const { return 0; }

    // The duration stored for a requested duration.
    static float storedDuration(float d) { return d == 0 ? FLT_EPSILON : d; }

protected:
    float m_elapsed = 0;
    bool m_bFirstTick = true;
};
