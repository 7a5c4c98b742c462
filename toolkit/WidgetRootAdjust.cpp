/*
 * Works out one manual height from the design resolution and the screen's pixel size, then gives
 * it to the UI root on waking. Filling the height keeps the design height, while filling the width
 * derives a height from the screen's aspect. Without a root, nothing is changed.
 */
#include "toolkit/WidgetRootAdjust.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/UIRoot.h"

#include <cmath>

int WidgetRootAdjust::manualHeightFor(eng::Vec2 target, FillType fillType, int screenWidth,
                                      int screenHeight) {
    // A 720x1280 design on a 1080x2340 screen compares 0.5625 with about 0.4615. Filling the width
    // gives 720 / 0.4615 = 1560, filling the height gives 1280.
    const float targetAspect = target.y != 0 ? target.x / target.y : 0;
    const float screenAspect =
        screenHeight > 0 ? static_cast<float>(screenWidth) / static_cast<float>(screenHeight) : 0;
    bool fillWidth = false;
    switch (fillType) {
    case FillType::FillWidth:
        fillWidth = true;
        break;
    case FillType::FillHeight:
        fillWidth = false;
        break;
    case FillType::FillWidthWhenLargerThanAspect:
        fillWidth = screenAspect > targetAspect;
        break;
    case FillType::FillHeightWhenLargerThanAspect:
        fillWidth = !(screenAspect > targetAspect);
        break;
    }
    // A screen with no width or height has no aspect to fill: keep the design height.
    if (fillWidth && screenAspect > 0) return static_cast<int>(std::lround(target.x / screenAspect));
    return static_cast<int>(target.y);
}

void WidgetRootAdjust::awake() {
    ui::UIRoot* root = widgetRoot.get();
    if (!root) root = object().getComponent<ui::UIRoot>();
    if (!root) return;
    const eng::Platform& screen = engine().platform();
    root->setManualHeight(
        manualHeightFor(targetResolution, fillType, screen.screenWidth, screen.screenHeight));
}

void WidgetRootAdjust::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("widgetRoot", widgetRoot);
    v("targetResolution", targetResolution);
    v("fillType", fillType);
}
