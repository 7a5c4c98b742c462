/*
 * Converts points between world, viewport and screen with vector arithmetic on the camera's
 * position and axes, without matrices. Conversions between world and screen pass through viewport
 * space, and both directions take the view's size from halfExtent, so a change there keeps them
 * matched. Enabling and disabling maintain the list that main and allCameras read.
 */
#include "engine/render/Camera.h"

#include "engine/core/ActiveList.h"
#include "engine/scene/FieldVisitor.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kTinyDepth = 1e-6f;
} // namespace

const Camera::Axes& Camera::axes() const {
    const Transform& t = transform();
    const uint64_t version = t.worldVersion();
    // The axes are recomputed only when the transform's version has moved on, which keeps repeated
    // conversions cheap.
    if (version != axesVersion_) {
        // Normalising keeps rounding errors in the rotation from stretching the axes.
        const Quat r = glm::normalize(t.rotation());
        axes_ = {t.position(), r * Vec3(1, 0, 0), r * Vec3(0, 1, 0), r * Vec3(0, 0, 1)};
        axesVersion_ = version;
    }
    return axes_;
}

Camera* Camera::main() {
    for (Camera* c : ActiveList<Camera>::of(Engine::current()).items())
        if (c->isMain && !c->destroyed()) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : ActiveList<Camera>::of(Engine::current()).items())
        if (!c->destroyed()) out.push_back(c);
    return out;
}

void Camera::onEnable() { ActiveList<Camera>::of(engine()).add(this); }

void Camera::onDisable() { ActiveList<Camera>::of(engine()).remove(this); }

Rect Camera::pixelRect() const {
    const Platform& p = engine().platform();
    const float w = static_cast<float>(p.screenWidth), h = static_cast<float>(p.screenHeight);
    // On a 720 x 1280 screen, a rect of (0, 0.5, 1, 0.5) becomes (0, 640, 720, 640).
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    // An override of 0 or less counts as unset.
    if (aspectOverride_ > 0) return aspectOverride_;
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vec2 Camera::halfExtent(float atDepth) const {
    // In perspective the view grows with depth: 60 degrees at depth 10 gives a half height of 10 *
    // tan(30°), about 5.77. An orthographic view ignores depth.
    const float h = orthographic ? orthographicSize : atDepth * std::tan(fieldOfView * 0.5f * math::kDeg2Rad);
    return {h * aspect(), h};
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Axes& a = axes();
    const Vec3 d = world - a.position;
    const float z = glm::dot(d, a.forward);
    // Only the divisor is kept away from zero, with its sign preserved; the returned z is the true
    // depth. A point behind a perspective camera has negative z and mirrored x and y, so callers
    // should check z.
    float scaleDepth = z;
    if (!orthographic && std::abs(scaleDepth) < kTinyDepth)
        scaleDepth = scaleDepth < 0 ? -kTinyDepth : kTinyDepth;
    const Vec2 half = halfExtent(scaleDepth);
    const float x = half.x != 0 ? glm::dot(d, a.right) / half.x : 0;
    const float y = half.y != 0 ? glm::dot(d, a.up) / half.y : 0;
    // Maps -1..1 across the view to 0..1, so a point straight ahead lands at 0.5.
    return {x * 0.5f + 0.5f, y * 0.5f + 0.5f, z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 vp) const {
    const Axes& a = axes();
    // At depth 0 a perspective view has no extent, so every viewport point comes out at the
    // camera's position.
    const Vec2 half = halfExtent(vp.z);
    const float x = (vp.x - 0.5f) * 2.0f * half.x;
    const float y = (vp.y - 0.5f) * 2.0f * half.y;
    return a.position + a.right * x + a.up * y + a.forward * vp.z;
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
    const Rect r = pixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0, r.height != 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 vp) const {
    const Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(Vec3 vp) const {
    const Axes& a = axes();
    // The ray starts on the near plane, so hit distances are measured from there and not from the
    // eye.
    const Vec3 origin = viewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    if (orthographic) return {origin, a.forward};
    // Through the point at depth 1: the near plane may sit at the eye.
    const Vec3 dir = viewportToWorldPoint({vp.x, vp.y, 1}) - a.position;
    return {origin, glm::normalize(dir)};
}

Ray Camera::screenPointToRay(Vec3 screen) const { return viewportPointToRay(screenToViewportPoint(screen)); }

void Camera::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("orthographic", orthographic);
    v("orthographicSize", orthographicSize);
    v("fieldOfView", fieldOfView);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
    v("depth", depth);
    v("clearFlags", clearFlags);
    v("backgroundColor", backgroundColor);
    v("rect", rect);
    v("useOcclusionCulling", useOcclusionCulling);
    v("isMain", isMain);
    v("aspectOverride", aspectOverride_);
}

} // namespace eng
