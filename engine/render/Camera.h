// A camera: what part of the world reaches which part of the screen. It looks along its object's
// forward axis, with its right and up axes as the screen's x and y. Screen points are pixels with the
// origin at the bottom-left; their z is the depth along the forward axis. Viewport points run from 0
// to 1 across the camera's own viewport rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

#include <vector>

namespace eng {

class Camera : public Component {
    ENG_COMPONENT(Camera, Component)
public:
    enum class ClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

    // The first enabled camera flagged main, in creation order; null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in creation order. Both read the engine's list of
    // cameras (ActiveList), kept from the enable and disable hooks: a camera counts from its wake.
    static std::vector<Camera*> allCameras();

    bool orthographic = false;
    float orthographicSize = 5; // half the view height, world units
    float fieldOfView = 60;     // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0; // drawing order: higher draws later, on top
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    Rect rect{0, 0, 1, 1}; // normalised viewport on the screen
    bool useOcclusionCulling = true;
    bool isMain = false;

    // Width over height of the viewport in pixels, unless set.
    float aspect() const;
    void setAspect(float aspect) { aspectOverride_ = aspect; }
    void resetAspect() { aspectOverride_ = 0; }
    Rect pixelRect() const;

    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    // The ray from the near plane through a screen point (z is ignored).
    Ray screenPointToRay(Vec3 screen) const;
    Ray viewportPointToRay(Vec3 viewport) const;

    void visitFields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Axes {
        Vec3 position, right, up, forward;
    };
    // The object's world position and axes, kept while its world values are unchanged.
    const Axes& axes() const;
    // Half the view's height and width at a depth.
    Vec2 halfExtent(float depth) const;

    float aspectOverride_ = 0;
    mutable Axes axes_{};
    mutable uint64_t axesVersion_ = 0; // the transform's world version they were taken at; 0: none
};

} // namespace eng
