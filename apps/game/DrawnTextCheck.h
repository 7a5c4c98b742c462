// The labels a frame draws with a text, for the picture check: every label in the UI trees' drawing
// lists, cameras in drawing order, that has something besides spaces to show, a final alpha of at least
// one half, a part inside its clip, and no widget of alpha one half or more drawn after it over its
// centre (a popup's panel, a guide's mask). Each becomes a label area named by its object's path and cut
// to its clip, so a label whose glyphs are missing, clipped away or drawn elsewhere fails the picture.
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
    static constexpr float kMinAlpha = 0.5f;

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
