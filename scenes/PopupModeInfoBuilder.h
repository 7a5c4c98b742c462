// Builds the ranked-mode popup of the menu scene: a full-screen mask that takes every press under it,
// the card with its two pages, four buttons, its labels and a top list of three rows.
#pragma once

class PopupModeInfo;
namespace eng {
class Object;
}

namespace quiz {

class PopupModeInfoBuilder {
public:
    static constexpr int PANEL_DEPTH = 5000; // over the header and bar, under the message popup
    static constexpr int TOP_ROWS = 3;

    static PopupModeInfo* build(eng::Object* parent);
};

} // namespace quiz
