// Scales its target (local scale, per axis) to given factors over time.
#pragma once

#include "actions/CCActionInterval.h"
#include "engine/core/Math.h"

#include <memory>

// Keeps start, end and delta scales per axis for a run. They are protected because CCScaleBy
// reuses them with another meaning for the end values and recomputes the deltas, while update
// depends on start and delta alone.
class CCScaleTo : public CCActionInterval {
public:
    static std::shared_ptr<CCScaleTo> create(float duration, float s);
    static std::shared_ptr<CCScaleTo> create(float duration, eng::Vec3 s);
    static std::shared_ptr<CCScaleTo> create(float duration, float sx, float sy, float sz);
    bool initWithDuration(float duration, float s) { return initWithDuration(duration, s, s, s); }
    bool initWithDuration(float duration, eng::Vec3 s) { return initWithDuration(duration, s.x, s.y, s.z); }
    bool initWithDuration(float duration, float sx, float sy, float sz);

    void startWithTarget(eng::Object* target) override;
    void update(float t) override;
    // No reverse exists, so a sequence or spawn containing this action reverses to null as well.
    std::shared_ptr<CCFiniteTimeAction> reverse() const override { return nullptr; }

protected:
    float m_fStartScaleX = 1;
    float m_fStartScaleY = 1;
    float m_fStartScaleZ = 1;
    float m_fEndScaleX = 1;
    float m_fEndScaleY = 1;
    float m_fEndScaleZ = 1;
    // Valid only after startWithTarget; until then 0, which would leave the scale at its start
    // value.
    float m_fDeltaX = 0;
    float m_fDeltaY = 0;
    float m_fDeltaZ = 0;
};
