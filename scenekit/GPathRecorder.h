// Records the path its object travels as evenly spaced points with their Euler angles, and answers
// position and orientation queries by length along the path. The path ends at the object's current
// position; a fast object's record trails behind it, one point a frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace eng {
class Transform;
}

class GPathRecorder : public eng::Component {
    ENG_COMPONENT(GPathRecorder, eng::Component)
public:
    // ---- set in the scene ----
    float pathAccuracyLength = 0.1f;

    eng::Transform* myTransform = nullptr;
    bool isRecordPath = false;
    std::vector<eng::Vec3> pathPointList;
    std::vector<eng::Vec3> pathAngleList;

    void startRecordPath();
    void endRecordAndClearPath();
    eng::Vec3 getLerpPoint(float t);
    eng::Vec3 getMoveTowardsPoint(float distance);
    eng::Vec3 getLerpAngle(float t);
    eng::Vec3 getMoveTowardsAngle(float distance);

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;
    void update() override;

private:
    struct Place {
        size_t segment; // the segment from point `segment` to the next (or the current position)
        float fraction; // of the segment's length
        bool pastEnd;
    };
    static eng::Vec3 lerpAngles(eng::Vec3 from, eng::Vec3 to, float t);
    eng::Transform& own();
    eng::Vec3 segmentEnd(size_t segment, bool angles);
    float totalLength();
    Place locate(float distance);
};
