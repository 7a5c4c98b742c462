// Turns its target by angles (degrees, per axis) over time, in the chosen space.
#pragma once

#include "actions/CCActionInterval.h"
#include "actions/CCCoordinate.h"

#include <memory>

// Holds a turn and a start angle for each axis, plus the space they belong to. The overloads of
// initWithDuration that take one angle or a vector only unpack their arguments and pass them to
// the one with three floats, so setup has a single entry point.
class CCRotateBy : public CCActionInterval {
public:
    static std::shared_ptr<CCRotateBy> create(float duration, float angle,
                                              CCCoordinate coord = CCCoordinate::Local);
    static std::shared_ptr<CCRotateBy> create(float duration, eng::Vec3 angles,
                                              CCCoordinate coord = CCCoordinate::Local);
    static std::shared_ptr<CCRotateBy> create(float duration, float x, float y, float z,
                                              CCCoordinate coord = CCCoordinate::Local);
    bool initWithDuration(float duration, float angle, CCCoordinate coord) {
        // A single angle is applied to all three axes, not to one chosen axis: 90 becomes (90, 90,
        // 90).
        return initWithDuration(duration, angle, angle, angle, coord);
    }
    bool initWithDuration(float duration, eng::Vec3 angles, CCCoordinate coord) {
        return initWithDuration(duration, angles.x, angles.y, angles.z, coord);
    }
    bool initWithDuration(float duration, float x, float y, float z, CCCoordinate coord);

    void startWithTarget(eng::Object* target) override;
    void update(float t) override;
    std::shared_ptr<CCFiniteTimeAction> reverse() const override;

protected:
    // Starts out as the same space that the create overloads take by default.
    CCCoordinate m_Coord = CCCoordinate::Local;
    float m_fAngleX = 0;
    float m_fStartAngleX = 0;
    float m_fAngleY = 0;
    float m_fStartAngleY = 0;
    float m_fAngleZ = 0;
    float m_fStartAngleZ = 0;
};
