// Fits the UI root to the phone's screen once, when it wakes: the design resolution fills the
// screen's width or its height, by a fixed choice or by comparing the two aspects.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ui {
class UIRoot;
}

class WidgetRootAdjust : public eng::Component {
    ENG_COMPONENT(WidgetRootAdjust, eng::Component)
public:
    enum class FillType {
        FillWidth,
        FillHeight,
        FillWidthWhenLargerThanAspect,
        FillHeightWhenLargerThanAspect
    };

    eng::Ref<ui::UIRoot> widgetRoot; // the root on this object when unset
    eng::Vec2 targetResolution{720, 1280};
    FillType fillType = FillType::FillWidth;

    // The manual height that fits a design to a screen of the given pixel size.
    static int manualHeightFor(eng::Vec2 targetResolution, FillType fillType, int screenWidth,
                               int screenHeight);

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
};
