// Whether a picture of the screen shows what the game meant to draw. A picture step names the widgets
// that define its screen; each becomes an area: its window rectangle (its corners through the camera of
// its tree, the UI camera or the world's perspective one) and the colour it is drawn in. A picture passes
// when it is not blank (more than 50 colours), differs from the picture before it, and each area holds its
// widget: a label's ink among other colours, a sprite's tint of its palette colour at its centre (or, where
// a caption covers that, half-way from the centre to an edge). A label's ink is a pixel in its colour or,
// where the window is smaller than the design screen and thin strokes are softened, a pixel that is its
// colour blended at least half-way over the area's background (its most frequent colour): so text holds
// at any window scale, while a label whose glyphs are missing leaves only its background and fails. The colours are those drawn: a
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
    // A softened pixel of text: at least this share of the ink over the background, and no further than
    // the tolerance from that blend.
    static constexpr float kMinCoverage = 0.5f;
    static constexpr float kBlendTolerance = 0.05f;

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

    // {"widgets": [...], "labels": [...]}: a step's widgets and the labels the frame draws.
    static eng::Json toJson(const std::vector<Area>& widgets, const std::vector<Area>& labels = {});
    // The file's list "widgets" (or "labels"); nothing read (and `error` says why) when it is not a list
    // of areas.
    static std::optional<std::vector<Area>> fromJson(const eng::Json& json, std::string& error,
                                                     const std::string& list = "widgets");

private:
    static eng::Json listJson(const std::vector<Area>& areas);
    static eng::Color pixel(const eng::Screenshot& picture, int x, int y);
    static float distance(eng::Color a, eng::Color b);
    // How much of `ink` over `background` the pixel shows (0 to 1), 0 when it is no blend of the two.
    static float coverage(eng::Color pixel, eng::Color background, eng::Color ink);
    static bool holdsInk(const eng::Screenshot& picture, const Area& area, int x0, int y0, int x1, int y1);
};

} // namespace quiz
