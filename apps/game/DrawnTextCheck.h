// The labels a frame draws with a text, for the picture check: every label in the UI trees' drawing
// lists, cameras in drawing order, that has something besides spaces to show, its full alpha, a part
// inside its clip, and no widget of alpha one half or more drawn after it over its centre (a popup's
// panel, a guide's mask). Each becomes a label area named by its object's path and cut to its clip, so a
// label whose glyphs are missing, clipped away or drawn elsewhere fails the picture. A label in the
// middle of a fade is left out: its ink is blended with whatever lies under it, so no pixel need hold
// its own colour (the hub's badge fades out and in every four seconds).
#pragma once

#include "apps/game/PictureCheck.h"
#include "engine/desktop/Letterbox.h"

#include <string>
#include <vector>

namespace eng {
class Camera;
class Object;
} // namespace eng

namespace ui {
class Widget;
}

namespace quiz {

class DrawnTextCheck {
public:
    // A label at this alpha at least is drawn in its own colour.
    static constexpr float kLabelAlpha = 0.99f;
    // A widget at this alpha at least drawn over a label's centre hides it.
    static constexpr float kCoverAlpha = 0.5f;

    // One widget of the frame and the camera that draws it.
    struct Drawn {
        const ui::Widget* widget;
        const eng::Camera* camera;
    };

    // The labels of the current frame that must show ink.
    static std::vector<PictureCheck::Area> labels(const eng::Letterbox& letterbox);

    // Every widget the UI cameras draw, in drawing order.
    static std::vector<Drawn> drawOrder();
    // "Root/Child/Label", a repeated name among its siblings numbered "Row#2" from the second on.
    static std::string pathOf(const eng::Object& object);

private:
    static bool hasInk(const std::string& text);
    static bool coveredAfter(const std::vector<Drawn>& drawn, size_t index, eng::Vec2 point);
};

} // namespace quiz
