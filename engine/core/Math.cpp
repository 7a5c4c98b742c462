/*
 * Converts between quaternions and Euler degrees and supplies stateless helpers for wrapping,
 * interpolation and vectors. The multiplication order in fromEuler and the matrix entries read in
 * toEuler depend on each other: change one alone and they stop being inverses.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace eng::math {

Quat fromEuler(Vec3 d) {
    const Quat qx = glm::angleAxis(d.x * kDeg2Rad, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(d.y * kDeg2Rad, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(d.z * kDeg2Rad, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Vec3 toEuler(const Quat& q) {
    // M = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float m12 = m[2][1];
    const float x = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float y, z;
    // Both atan2 pairs carry a factor cos(x), which cancels out while it is nonzero. Near 90
    // degrees of pitch it vanishes, and yaw and roll can no longer be told apart.
    if (std::abs(m12) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return wrap360(Vec3(x, y, z) * kRad2Deg);
}

float wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative remainder such as -0.000001 rounds to exactly 360 after the addition, which
    // must become 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

Vec3 wrap360(Vec3 d) { return Vec3(wrap360(d.x), wrap360(d.y), wrap360(d.z)); }

float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }

float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float repeat(float t, float length) {
    if (length == 0) return 0;
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float lerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference -340 repeats to 20, so halfway gives 360: the result isn't
    // wrapped. From 10 to 350, 340 becomes -20.
    float delta = repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * clamp01(t);
}

float inverseLerp(float a, float b, float v) {
    if (a == b) return 0;
    return clamp01((v - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 towards = target - current;
    const float length = glm::length(towards);
    // The zero test matters for a negative maxDelta, where the first test fails and the division
    // would give NaN.
    if (length <= maxDelta || length == 0) return target;
    return current + towards / length * maxDelta;
}

bool approximately(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

Vec3 normalizeOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0);
}

float angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    const float cosine = std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kRad2Deg;
}

float signedAngle(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    return r;
}

} // namespace eng::math
