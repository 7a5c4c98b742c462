/*
 * Samples the object's movement into two parallel lists, positions and Euler angles, and reads
 * them back by distance travelled. While recording, update appends to both lists; a query turns
 * its distance into a segment and a fraction through locate, then interpolates between that
 * segment's ends. The last segment ends at the live transform, so answers near the end change as
 * the object moves. Both lists must grow and be cleared together, because one index serves both.
 */
#include "scenekit/GPathRecorder.h"

#include "engine/core/Object.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>

void GPathRecorder::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("pathAccuracyLength", pathAccuracyLength);
}

// Fetches the transform on demand, so recording and queries also work before start has run.
eng::Transform& GPathRecorder::own() {
    if (!myTransform) myTransform = &transform();
    return *myTransform;
}

void GPathRecorder::start() {
    isRecordPath = false;
    myTransform = &transform();
    pathPointList.clear();
    pathAngleList.clear();
}

void GPathRecorder::startRecordPath() {
    endRecordAndClearPath();
    isRecordPath = true;
    // The starting pose gives update a last point to measure from and gives the queries their
    // first segment.
    pathPointList.push_back(own().position());
    pathAngleList.push_back(own().eulerAngles());
}

void GPathRecorder::endRecordAndClearPath() {
    isRecordPath = false;
    pathPointList.clear();
    pathAngleList.clear();
}

eng::Vec3 GPathRecorder::lerpAngles(eng::Vec3 from, eng::Vec3 to, float t) {
    return {eng::math::lerpAngle(from.x, to.x, t), eng::math::lerpAngle(from.y, to.y, t),
            eng::math::lerpAngle(from.z, to.z, t)};
}

void GPathRecorder::update() {
    // An accuracy of zero or less would add a point every frame, even at rest.
    if (!isRecordPath || pathPointList.empty() || pathAccuracyLength <= 0) return;
    const eng::Vec3 last = pathPointList.back();
    const eng::Vec3 now = own().position();
    const float d = glm::distance(last, now);
    if (d < pathAccuracyLength) return;
    const float t = pathAccuracyLength / d;
    // The new point lies exactly one accuracy length from the last. With 0.1 and a move of 0.25, t
    // is 0.4 and the other 0.15 is left for later frames.
    pathPointList.push_back(last + (now - last) * t);
    pathAngleList.push_back(lerpAngles(pathAngleList.back(), own().eulerAngles(), t));
}

// Point i starts segment i, so n points make n segments, the last one ending at the current pose.
eng::Vec3 GPathRecorder::segmentEnd(size_t segment, bool angles) {
    if (segment + 1 < pathPointList.size())
        return angles ? pathAngleList[segment + 1] : pathPointList[segment + 1];
    return angles ? own().eulerAngles() : own().position();
}

float GPathRecorder::totalLength() {
    float length = 0;
    for (size_t i = 0; i < pathPointList.size(); ++i)
        length += glm::distance(pathPointList[i], segmentEnd(i, false));
    return length;
}

GPathRecorder::Place GPathRecorder::locate(float distance) {
    float remaining = std::max(distance, 0.0f);
    for (size_t i = 0; i < pathPointList.size(); ++i) {
        const float length = glm::distance(pathPointList[i], segmentEnd(i, false));
        // A distance right on a joint belongs to the earlier segment, with fraction 1. Segments of
        // length 0.1, 0.1 and 0.05 put distance 0.22 in segment 2 at fraction 0.4. A segment of no
        // length yields 0 instead of dividing by zero.
        if (remaining <= length) return {i, length > 0 ? remaining / length : 0, false};
        remaining -= length;
    }
    return {0, 0, true};
}

eng::Vec3 GPathRecorder::getMoveTowardsPoint(float distance) {
    if (pathPointList.empty()) return eng::Vec3(0);
    const Place at = locate(distance);
    if (at.pastEnd) return own().position();
    const eng::Vec3 from = pathPointList[at.segment];
    return from + (segmentEnd(at.segment, false) - from) * at.fraction;
}

eng::Vec3 GPathRecorder::getLerpPoint(float t) {
    if (pathPointList.empty()) return eng::Vec3(0);
    return getMoveTowardsPoint(eng::math::clamp01(t) * totalLength());
}

eng::Vec3 GPathRecorder::getMoveTowardsAngle(float distance) {
    if (pathPointList.empty()) return eng::Vec3(0);
    const Place at = locate(distance);
    if (at.pastEnd) return own().eulerAngles();
    return lerpAngles(pathAngleList[at.segment], segmentEnd(at.segment, true), at.fraction);
}

// The fraction is of the path's length, not of the total turn, so it matches getLerpPoint for the
// same t.
eng::Vec3 GPathRecorder::getLerpAngle(float t) {
    if (pathPointList.empty()) return eng::Vec3(0);
    return getMoveTowardsAngle(eng::math::clamp01(t) * totalLength());
}
