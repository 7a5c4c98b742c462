// The top of a UI tree. It scales its tree so that the screen is `manualHeight` layout units tall
// (1280 for the 720 x 1280 portrait design) whatever the screen: the tree is scaled by
// 2 / manualHeight, to fit an orthographic UI camera of size 1 placed under the root.
#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace ui {

class Widget;

class UIRoot : public eng::Component {
    ENG_COMPONENT(UIRoot, eng::Component)
public:
    static constexpr float kCameraSize = 1.0f;

    int manualHeight() const { return manualHeight_; }
    void setManualHeight(int height);
    // The screen's height in layout units.
    int activeHeight() const { return manualHeight_; }

    // The roots on active objects, in creation order; first() is the scene's first root (or null).
    static std::vector<UIRoot*> list();
    static UIRoot* first();

    // The visible widgets of the tree, in drawing order: by panel depth, then widget depth.
    std::vector<Widget*> drawList() const;

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void onDestroy() override;

private:
    void applyScale();

    int manualHeight_ = 1280;
};

} // namespace ui
