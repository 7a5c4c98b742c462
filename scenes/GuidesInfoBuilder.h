// The tutorial overlays of a screen, built under its UI root: a GuidesInfo with a full-screen touch
// area and one overlay per guide type asked for, each a root widget holding the labels of its texts.
// Overlays carry no colliders: a guide without a listener waits for the press of the button it points
// at, which must stay pressable under it.
#pragma once

#include "gameplay/GuidesInfo.h"

#include <vector>

namespace ui {
class UIRoot;
}

namespace quiz {

class GuidesInfoBuilder {
public:
    // Drawn above the screen's own panels and the settings dialog, below the popup.
    static constexpr int PANEL_DEPTH = 6000;

    static GuidesInfo* build(ui::UIRoot& root, const std::vector<GuidesInfo::GuidesType>& types);
};

} // namespace quiz
