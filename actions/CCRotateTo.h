// Turns its target to angles (degrees, per axis) the shorter way, in the chosen space.
#pragma once

#include "actions/CCActionInterval.h"
#include "actions/CCCoordinate.h"

#include <memory>

// Keeps three angles per axis: the destination, set once by initWithDuration, and the start and
// difference, which startWithTarget measures anew on each start. The same action can therefore be
// started again from another pose and still head for the same destination.
class CCRotateTo : public CCActionInterval {
public:
    static std::shared_ptr<CCRotateTo> create(float duration, float angle,
                                              CCCoordinate coord = CCCoordinate::Local);
    static std::shared_ptr<CCRotateTo> create(float duration, eng::Vec3 angles,
                                              CCCoordinate coord = CCCoordinate::Local);
    static std::shared_ptr<CCRotateTo> create(float duration, float x, float y, float z,
                                              CCCoordinate coord = CCCoordinate::Local);

    void startWithTarget(eng::Object* target) override;
    void update(float t) override;
    // Null means there is no reverse, and it spreads: a sequence or spawn holding this action also
    // reverses to null, because their createWithTwoActions refuses a missing part.
    std::shared_ptr<CCFiniteTimeAction> reverse() const override { return nullptr; }
    // Both inline overloads below call this virtual one, so an override in a subclass also
    // receives their values.
    virtual bool initWithDuration(float duration, float x, float y, float z, CCCoordinate coord);
    bool initWithDuration(float duration, float angle, CCCoordinate coord) {
        return initWithDuration(duration, angle, angle, angle, coord);
    }
    bool initWithDuration(float duration, eng::Vec3 angles, CCCoordinate coord) {
        return initWithDuration(duration, angles.x, angles.y, angles.z, coord);
    }

private:
    // The start angle reduced into (-360, 360) and the difference that goes the shorter way.
    static void shorterWay(float current, float destination, float& start, float& diff);

    CCCoordinate m_Coord = CCCoordinate::Local;
    float m_fDstAngleX = 0;
    float m_fStartAngleX = 0;
    // Signed, so a negative value turns backwards. With a destination from -180 to 180 the raw
    // difference stays under 540 in size, and one correction by 360 brings it within 180.
    float m_fDiffAngleX = 0;
    float m_fDstAngleY = 0;
    float m_fStartAngleY = 0;
    float m_fDiffAngleY = 0;
    float m_fDstAngleZ = 0;
    float m_fStartAngleZ = 0;
    float m_fDiffAngleZ = 0;
};
