// Sets its camera's orthographic size from the screen's orientation and a fixed width or height,
// and pins scene objects to the edges and corners of the view once, when created.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/FieldVisitor.h"

#include <vector>

namespace eng {
class Camera;
}

class GOrthographic : public eng::Component {
    ENG_COMPONENT(GOrthographic, eng::Component)
public:
    enum class FixedType { FillWidth = 0, FillHeight = 1 };
    enum class Align {
        TopLeft = 0,
        Top = 1,
        TopRight = 2,
        Left = 3,
        Right = 4,
        BottomLeft = 5,
        Bottom = 6,
        BottomRight = 7
    };

    struct AlignSetting {
        Align align = Align::TopLeft;
        eng::Ref<eng::Object> alignTarget;

        void visitFields(eng::FieldVisitor& v) {
            v("align", align);
            v("alignTarget", alignTarget);
        }
    };

    FixedType fixedType = FixedType::FillWidth;
    float fixedSize = 1;
    std::vector<AlignSetting> alignSettings;

    void refreshOrtho();
    // The view's corners relative to the camera position.
    eng::Vec2 getLeftBottom() const { return leftBottom; }
    eng::Vec2 getRightTop() const { return rightTop; }
    float getWidth() const { return rightTop.x - leftBottom.x; }
    float getHeight() const { return rightTop.y - leftBottom.y; }

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;

private:
    void updateAlign();
    eng::Vec2 alignPoint(Align align) const;
    float fittedSize(float current, float aspect) const;

    eng::Ref<eng::Camera> cameraCache;
    eng::Vec2 leftBottom{0, 0};
    eng::Vec2 rightTop{0, 0};
};
