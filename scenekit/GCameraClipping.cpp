/*
 * Recomputes the clipping camera from the target on every late update. updateClipping copies the
 * target's settings, works out the rectangle with updateMixRange, centres the camera on it and
 * then fits the viewport. That order matters: placing reads clippingRange, and fitViewport starts
 * from the position just set and moves it again where the screen edge cuts the rectangle. A nested
 * clipper has its parent recompute first, so the result does not depend on which clipper updates
 * first.
 */
#include "scenekit/GCameraClipping.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldVisitor.h"

#include <algorithm>

namespace {

constexpr float kSameAxis = 1e-5f;

float divOrZero(float a, float b) { return b != 0 ? a / b : 0; }

// The share of the screen a viewport covers along one axis.
float visibleFraction(float start, float size) {
    // Start -0.25 with size 1 gives 0.75; start 0.5 with size 1 ends at the screen edge, 1, and
    // leaves 0.5.
    const float v = std::clamp(start + size, 0.0f, 1.0f);
    return start >= 0 ? std::clamp(v - start, 0.0f, 1.0f) : v;
}

} // namespace

void GCameraClipping::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("clippingTarget", clippingTarget);
    v("clippingAlign", clippingAlign);
    v("clippingOrigin", clippingOrigin);
    v("clippingSize", clippingSize);
    v("orthographicSizeRate", orthographicSizeRate);
    v("editorDebugColor", editorDebugColor);
    v("clippingCamera", clippingCamera);
    v("clippingRange", clippingRange);
}

void GCameraClipping::start() {
    if (clippingTarget && !clippingCamera) createClippingCamera();
}

void GCameraClipping::onEnable() {
    if (clippingCamera) clippingCamera->object().setActive(true);
}

void GCameraClipping::onDisable() {
    if (clippingCamera) clippingCamera->object().setActive(false);
}

void GCameraClipping::onDestroy() {
    // The holder is a child object, so it may already be destroyed together with this one.
    if (clippingCamera && !clippingCamera->object().destroyed()) engine().destroy(&clippingCamera->object());
}

void GCameraClipping::lateUpdate() { updateClipping(); }

// x and y are the lower left corner relative to the origin, y pointing up. A 4 by 2 size gives
// {-2, -1, 4, 2} for MidCenter and {0, -2, 4, 2} for TopLeft, which hangs below the origin.
eng::Rect GCameraClipping::getClipping() const {
    const float w = clippingSize.x, h = clippingSize.y;
    switch (clippingAlign) {
    case Align::TopLeft:
        return {0, -h, w, h};
    case Align::TopCenter:
        return {-w / 2, -h, w, h};
    case Align::TopRight:
        return {-w, -h, w, h};
    case Align::MidLeft:
        return {0, -h / 2, w, h};
    case Align::MidCenter:
        return {-w / 2, -h / 2, w, h};
    case Align::MidRight:
        return {-w, -h / 2, w, h};
    case Align::BotLeft:
        return {0, 0, w, h};
    case Align::BotCenter:
        return {-w / 2, 0, w, h};
    case Align::BotRight:
        return {-w, 0, w, h};
    }
    return {};
}

GCameraClipping* GCameraClipping::findParent() const {
    eng::Object* up = object().parent();
    return up ? up->getComponentInParent<GCameraClipping>() : nullptr;
}

void GCameraClipping::updateMixRange() {
    // Starts again from the full rectangle each time; cutting the previous result would let the
    // range only shrink.
    clippingRange = getClipping();
    GCameraClipping* parent = findParent();
    if (!parent) return;
    // Rectangles facing different ways have no common axes to intersect on, so this clipper then
    // keeps its whole rectangle.
    if (glm::distance(transform().forward(), parent->transform().forward()) > kSameAxis) {
        eng::Log::write("GCameraClipping: can not mix range with child[" + object().name() + "] and parent[" +
                        parent->object().name() + "]");
        return;
    }
    parent->updateMixRange();
    const eng::Vec3 v = parent->transform().inverseTransformPoint(transform().position());
    const eng::Rect& p = parent->clippingRange;
    // Overlap on one axis, written back relative to this clipper's origin.
    auto mix = [](float& start, float& size, float offset, float parentStart, float parentSize) {
        // Start -2 and size 4 at offset 3 cover 1 to 5; a parent covering -2 to 3 leaves 1 to 3,
        // stored as start -2 and size 2. Without overlap the size becomes 0 and the start stays.
        const float lo = std::max(offset + start, parentStart);
        const float hi = std::min(offset + start + size, parentStart + parentSize);
        if (hi > lo) {
            start = lo - offset;
            size = hi - lo;
        } else {
            size = 0;
        }
    };
    mix(clippingRange.x, clippingRange.width, v.x + clippingOrigin.x, parent->clippingOrigin.x + p.x,
        p.width);
    mix(clippingRange.y, clippingRange.height, v.y + clippingOrigin.y, parent->clippingOrigin.y + p.y,
        p.height);
}

void GCameraClipping::createClippingCamera() {
    eng::Object* holder = engine().createObject("ClippingCamera", &object());
    clippingCamera = holder->addComponent<eng::Camera>();
}

void GCameraClipping::copyTargetSettings(eng::Camera& clip, const eng::Camera& target) const {
    // Clearing depth alone leaves the target's colours on the screen for this camera to draw over.
    clip.clearFlags = eng::Camera::ClearFlags::Depth;
    clip.orthographic = target.orthographic;
    clip.nearClipPlane = target.nearClipPlane;
    clip.farClipPlane = target.farClipPlane;
    clip.useOcclusionCulling = target.useOcclusionCulling;
    clip.depth = target.depth + 1;
}

void GCameraClipping::placeClippingCamera(eng::Camera& clip, const eng::Camera& target) const {
    const eng::Transform& t = target.transform();
    // Same forward as the target; taking its whole rotation keeps the right and up axes equal too.
    clip.transform().setRotation(t.rotation());
    const eng::Vec3 right = t.right(), up = t.up();
    const eng::Vec3 origin = transform().position() + right * clippingOrigin.x + up * clippingOrigin.y;
    const eng::Vec3 p = t.inverseTransformPoint(origin);
    const eng::Rect& r = clippingRange;
    clip.transform().setPosition(t.position() + eng::Vec3(p.x, p.y, 0) + right * (r.x + r.width / 2) +
                                 up * (r.y + r.height / 2));
}

// Start and size are fractions of the screen, while viewportPoint takes fractions of the target's
// viewport, hence the division by visible. Losing d on one side moves the centre by half of d, so
// shift is half of that distance in world units. Start -0.1 and size 0.4 with lo 0 become start 0
// and size 0.3; start 0.8 and size 0.4 with hi 1 shrink to 0.2 and give a negative shift.
GCameraClipping::AxisCut GCameraClipping::cutAxis(float start, float size, float lo, float hi, float visible,
                                                  const std::function<eng::Vec3(float)>& viewportPoint) {
    AxisCut cut{start, size, 0};
    if (lo > start) {
        const float d = lo - start;
        cut.shift = glm::distance(viewportPoint(lo + divOrZero(d, visible)), viewportPoint(lo)) / 2;
        cut.start = lo;
        cut.size = std::max(size - d, 0.0f);
    } else if (hi < start + size) {
        const float d = start + size - hi;
        cut.shift = -glm::distance(viewportPoint(hi), viewportPoint(hi - divOrZero(d, visible))) / 2;
        cut.size = std::max(size - d, 0.0f);
    }
    return cut;
}

void GCameraClipping::fitViewport(eng::Camera& clip, const eng::Camera& target) const {
    const eng::Rect& r = clippingRange;
    const eng::Rect view = target.rect;
    const eng::Vec3 corner = clip.transform().position() - target.transform().right() * (r.width / 2) -
                             target.transform().up() * (r.height / 2);
    const eng::Vec3 v = target.worldToViewportPoint(corner);
    const float sx = visibleFraction(view.x, view.width), sy = visibleFraction(view.y, view.height);
    // Half of the target's x offset but all of its y offset; both vanish for a full-screen target.
    float x = sx * v.x + (view.x >= 0 ? view.x / 2 : 0);
    float y = sy * v.y + (view.y >= 0 ? view.y : 0);
    // An orthographic view is 2 * orthographicSize high: with size 5 and aspect 2 a full-screen
    // target sees 20 by 10 units, so a 4 by 2 rectangle takes 0.2 of both axes.
    const float wd = sx * divOrZero(r.width, 2 * target.orthographicSize * target.aspect());
    const float ht = sy * divOrZero(r.height, 2 * target.orthographicSize);

    const float xLo = std::max(view.x, 0.0f), xHi = std::min(view.x + view.width, 1.0f);
    const AxisCut h = cutAxis(x, wd, xLo, xHi, sx, [&](float t) {
        return target.viewportToWorldPoint({t, y, v.z});
    });
    clip.transform().translateWorld(clip.transform().right() * h.shift);
    // Stored before the vertical cut, whose lambda reads the cut x.
    x = h.start;

    const float yLo = std::max(view.y, 0.0f), yHi = std::min(view.y + view.height, 1.0f);
    const AxisCut vc = cutAxis(y, ht, yLo, yHi, sy, [&](float t) {
        return target.viewportToWorldPoint({x, t, v.z});
    });
    clip.transform().translateWorld(clip.transform().up() * vc.shift);
    y = vc.start;

    // Turns the height back into world units: 0.2 at orthographicSize 5 gives 1, half of the
    // rectangle's 2 units. A rate of 2 halves this, which doubles the content on screen.
    const float size = divOrZero(vc.size * target.orthographicSize, sy);
    clip.orthographicSize = divOrZero(size, orthographicSizeRate);
    clip.rect = {x, y, h.size, vc.size};
}

void GCameraClipping::updateClipping() {
    eng::Camera* target = clippingTarget.get();
    if (!target) return;
    if (!clippingCamera) createClippingCamera();
    eng::Camera& clip = *clippingCamera;
    copyTargetSettings(clip, *target);
    updateMixRange();
    placeClippingCamera(clip, *target);
    fitViewport(clip, *target);
}
