// Vector, quaternion and colour types of the engine (glm inside), and the few engine-style
// helpers the game expects: angles in degrees, Euler angles applied Z, then X, then Y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

namespace math {

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

// Rotation from Euler angles in degrees, applied about Z, then X, then Y.
Quat fromEuler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), of a rotation (the inverse of fromEuler).
Vec3 toEuler(const Quat& q);
// An angle in degrees brought into [0, 360).
float wrap360(float degrees);
Vec3 wrap360(Vec3 degrees);

// Vector helpers: the engine's own rules, where glm's would give NaN or need a tolerance.
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta); // the target itself once within maxDelta
bool approximately(Vec3 a, Vec3 b);                          // |a - b|^2 below 1e-10
Vec3 normalizeOrZero(Vec3 v);                                // zero for a length at most 1e-5
float angle(Vec3 a, Vec3 b);      // unsigned, in [0, 180] degrees; 0 when either is nearly zero
float signedAngle(float degrees); // brought into (-180, 180]

float lerp(float a, float b, float t); // t clamped to [0, 1]
float lerpUnclamped(float a, float b, float t);
float lerpAngle(float a, float b, float t);   // along the shortest way
float inverseLerp(float a, float b, float v); // where v lies from a to b, in [0, 1]; 0 when a == b
float moveTowards(float current, float target, float maxDelta);
float repeat(float t, float length);
inline float clamp01(float v) { return v < 0.0f ? 0.0f : (1.0f < v ? 1.0f : v); } // NaN stays NaN

// The first three components of m * Vec4(p, 1) and of m * Vec4(v, 0), worked out column by column
// (the same sums in the same order, without the fourth row that is dropped anyway): the hit tests
// call these for every collider of a frame.
inline Vec3 transformPoint(const Mat4& m, Vec3 p) {
    return Vec3(m[0]) * p.x + Vec3(m[1]) * p.y + Vec3(m[2]) * p.z + Vec3(m[3]);
}
inline Vec3 transformVector(const Mat4& m, Vec3 v) {
    return Vec3(m[0]) * v.x + Vec3(m[1]) * v.y + Vec3(m[2]) * v.z;
}

} // namespace math
} // namespace eng
