// Whether a picture of the screen shows what the game meant to draw. A picture step names the widgets
// that define its screen; each becomes an area: its window rectangle (its corners through the camera of
// its tree, the UI camera or the world's perspective one) and the colour it is drawn in. A picture passes
// when it is not blank (more than 50 colours), differs from the picture before it, and each area holds its
// widget: a label's colour as ink among other colours, a sprite's tint of its palette colour at its centre
// (or, where a caption covers that, half-way from the centre to an edge). The colours are those drawn: a
// translucent sprite drawn over the widget (a guide's dimming, a popup's mask) is blended in.
// Areas go to and come from a small JSON file, so that a picture taken in a window is checked later.
#pragma once

#include "engine/core/Math.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/Screenshot.h"
#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Camera;
}
namespace ui {
class Widget;
}

namespace quiz {

class PictureCheck {
public:
    enum class Kind { Label, Sprite };
    struct Area {
        std::string name;
        Kind kind = Kind::Label;
        std::string text;   // a label's text, as drawn
        eng::Color color;   // the ink of a label, the tint of a sprite (opaque)
        int x0 = 0, y0 = 0; // window pixels, top-left inclusive ...
        int x1 = 0, y1 = 0; // ... bottom-right exclusive
    };

    static constexpr size_t kMinColours = 50;
    static constexpr float kInkTolerance = 0.12f;

    // The area of a label or sprite (anything else, or one no camera sees, is refused with one log line).
    static std::optional<Area> areaOf(const ui::Widget& widget, const eng::Letterbox& letterbox);
    // The screen rectangle around a widget's corners as its camera sees them.
    static eng::Rect screenRect(const ui::Widget& widget, const eng::Camera& camera);

    // What is wrong with the picture, one line each; empty when it passes. `before` may be empty.
    static std::vector<std::string> check(const eng::Screenshot& picture, const eng::Screenshot& before,
                                          const std::vector<Area>& areas);
    static std::string areaProblem(const eng::Screenshot& picture, const Area& area);
    static size_t colourCount(const eng::Screenshot& picture);
    static bool samePicture(const eng::Screenshot& a, const eng::Screenshot& b);
    // The two pictures (of one size) hold the same pixels inside the area.
    static bool sameInside(const eng::Screenshot& a, const eng::Screenshot& b, const Area& area);

    static eng::Json toJson(const std::vector<Area>& areas);
    // Nothing read (and `error` says why) when the file's contents are not a list of areas.
    static std::optional<std::vector<Area>> fromJson(const eng::Json& json, std::string& error);

private:
    static eng::Color pixel(const eng::Screenshot& picture, int x, int y);
    static float distance(eng::Color a, eng::Color b);
};

} // namespace quiz
