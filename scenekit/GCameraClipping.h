// Shows only a rectangle of what a target camera sees: a child camera "ClippingCamera" draws after
// the target into the viewport that covers the rectangle's place on the screen, cut to the visible
// screen. A clipper inside another clipper is bounded by its parent's rectangle.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>

namespace eng {
class Camera;
}

class GCameraClipping : public eng::Component {
    ENG_COMPONENT(GCameraClipping, eng::Component)
public:
    // The point of the rectangle that lies on the origin.
    enum class Align {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        MidLeft = 3,
        MidCenter = 4,
        MidRight = 5,
        BotLeft = 6,
        BotCenter = 7,
        BotRight = 8
    };

    eng::Ref<eng::Camera> clippingTarget;
    Align clippingAlign = Align::MidCenter;
    eng::Vec2 clippingOrigin{0, 0}; // along the target's right and up axes, world units
    eng::Vec2 clippingSize{0, 0};
    float orthographicSizeRate = 1; // zoom of the clipped content
    eng::Color editorDebugColor{0, 0, 1, 1};
    eng::Ref<eng::Camera> clippingCamera;
    eng::Rect clippingRange; // relative to the origin, after nesting

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    struct AxisCut {
        float start, size, shift;
    };

    void updateClipping();
    void updateMixRange();
    eng::Rect getClipping() const;
    GCameraClipping* findParent() const;
    void createClippingCamera();
    void copyTargetSettings(eng::Camera& clip, const eng::Camera& target) const;
    void placeClippingCamera(eng::Camera& clip, const eng::Camera& target) const;
    void fitViewport(eng::Camera& clip, const eng::Camera& target) const;
    static AxisCut cutAxis(float start, float size, float lo, float hi, float visible,
                           const std::function<eng::Vec3(float)>& viewportPoint);
};
