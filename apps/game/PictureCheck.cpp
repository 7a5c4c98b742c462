/*
 * Predicts from live widgets where and in which colour each should appear in the window, then
 * tests a captured picture against that. areaOf() needs the scene as it stands, with its cameras
 * and draw lists, while an Area is plain data, so check() works as well on areas that fromJson()
 * has read back. Colours are compared in two ways: as packed 8-bit values where pixels are counted
 * or must be equal, and within kInkTolerance where a pixel is matched to a widget's expected
 * colour.
 */
#include "apps/game/PictureCheck.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/desktop/SceneDrawer.h"
#include "engine/desktop/SpritePalette.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace quiz {

namespace {

// Clamping comes before rounding, so that a channel above 1 can't spill into its neighbour's byte.
// Alpha is dropped: (1, 0.5, 0) packs to 0xFF8000.
uint32_t packed(eng::Color c) {
    auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Channels multiply: palette 0.8 under tint 0.5 gives 0.4. The alpha is fixed at 1 because a
// sprite's opacity is applied apart from this, through finalAlpha() when it is blended as an
// overlay.
eng::Color paletteTint(const ui::Sprite& sprite) {
    const eng::Color palette = eng::SpritePalette::colorOf(sprite.spriteName());
    const eng::Color tint = sprite.color();
    return {palette.r * tint.r, palette.g * tint.g, palette.b * tint.b, 1};
}

// The colour `widget` shows at a screen point once every sprite drawn after it there is blended in (a
// guide's dimming, a popup's mask): cameras in drawing order, each tree in its own.
eng::Color throughOverlays(const ui::Widget& widget, eng::Color color, eng::Vec2 point) {
    // Once set it stays set across cameras, so the trees of later cameras count as in front of the
    // widget. If no draw list holds the widget, the colour comes back unchanged.
    bool after = false;
    for (const eng::Camera* camera : eng::SceneDrawer::drawOrder()) {
        const auto* eye = camera->object().getComponent<ui::UICamera>();
        const ui::UIRoot* root = eye ? eye->root() : nullptr;
        if (!root) continue;
        for (const ui::Widget* w : root->drawList()) {
            if (w == &widget) after = true;
            const auto* sprite = dynamic_cast<const ui::Sprite*>(w);
            // The widget itself sets the flag but must not be blended over its own colour. Labels
            // and Filled sprites are passed over too, so they leave the expected colour alone.
            if (!after || w == &widget || !sprite || sprite->type() == ui::Sprite::Type::Filled ||
                !w->isVisible())
                continue;
            // A sprite counts only if the point is inside both its rectangle and its clip; one
            // scrolled out of its panel there changes nothing.
            if (!PictureCheck::screenRect(*w, *camera).contains(point) ||
                !eng::UiDrawer::clipFor(*w, *camera).contains(point))
                continue;
            // Overlays are applied in drawing order, each over the result so far. A black mask at
            // alpha 0.6 takes a channel from 1 to 0.4, and a second one takes it to 0.16.
            const float a = std::clamp(w->finalAlpha(), 0.0f, 1.0f);
            const eng::Color over = paletteTint(*sprite);
            color = {color.r * (1 - a) + over.r * a, color.g * (1 - a) + over.g * a,
                     color.b * (1 - a) + over.b * a, 1};
        }
    }
    return color;
}

const char* kindName(PictureCheck::Kind kind) {
    return kind == PictureCheck::Kind::Label ? "label" : "sprite";
}

} // namespace

// The extremes start inverted so that the first corner replaces both. The result is the upright
// box around the corners, which for a rotated widget is larger than the widget.
eng::Rect PictureCheck::screenRect(const ui::Widget& widget, const eng::Camera& camera) {
    eng::Vec2 lo(1e9f), hi(-1e9f);
    for (const eng::Vec3 corner : widget.worldCorners()) {
        const eng::Vec2 s(camera.worldToScreenPoint(corner));
        lo = glm::min(lo, s);
        hi = glm::max(hi, s);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<PictureCheck::Area> PictureCheck::areaOf(const ui::Widget& widget,
                                                       const eng::Letterbox& letterbox) {
    const auto* label = dynamic_cast<const ui::Label*>(&widget);
    const auto* sprite = dynamic_cast<const ui::Sprite*>(&widget);
    const ui::UICamera* ui = ui::UICamera::forObject(widget.object());
    const eng::Camera* camera = ui ? ui->camera() : nullptr;
    // A missing UICamera and a UICamera without a camera are refused alike. The camera is named
    // first in the log line, even when the widget is also of the wrong kind.
    if ((!label && !sprite) || !camera) {
        eng::Log::write("picture: " + widget.object().name() + " is " +
                        (camera ? "neither a label nor a sprite" : "seen by no camera") + ", left out");
        return std::nullopt;
    }
    const eng::Rect screen = screenRect(widget, *camera);
    // Screen y grows upwards and window y downwards, so the screen's top edge, y plus height,
    // becomes the window's smaller y.
    const eng::Vec2 lo = letterbox.toWindow({screen.x, screen.y + screen.height});
    const eng::Vec2 hi = letterbox.toWindow({screen.x + screen.width, screen.y});
    Area area;
    area.name = widget.object().name();
    // Rounding outwards keeps partly covered pixels inside: 10.3 to 20.2 becomes 10 to 21, with 21
    // exclusive.
    area.x0 = static_cast<int>(std::floor(lo.x));
    area.y0 = static_cast<int>(std::floor(lo.y));
    area.x1 = static_cast<int>(std::ceil(hi.x));
    area.y1 = static_cast<int>(std::ceil(hi.y));
    eng::Color drawn = eng::UiDrawer::drawColor(widget);
    if (sprite) {
        drawn = paletteTint(*sprite);
        area.kind = Kind::Sprite;
    } else {
        area.text = label->text();
    }
    // Overlays are sampled at the centre alone, so one that covers just part of the widget counts
    // either for the whole area or not at all.
    const eng::Vec2 centre{screen.x + screen.width / 2, screen.y + screen.height / 2};
    area.color = throughOverlays(widget, {drawn.r, drawn.g, drawn.b, 1}, centre);
    return area;
}

// Does no bounds check: callers must clip x and y to the picture first. Four bytes make a pixel,
// so (3, 2) in a picture 100 wide starts at byte (200 + 3) * 4 = 812. The cast makes the product
// size_t before it can overflow an int.
eng::Color PictureCheck::pixel(const eng::Screenshot& picture, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * picture.width + x) * 4;
    return {picture.rgba[i] / 255.0f, picture.rgba[i + 1] / 255.0f, picture.rgba[i + 2] / 255.0f, 1};
}

float PictureCheck::distance(eng::Color a, eng::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

size_t PictureCheck::colourCount(const eng::Screenshot& picture) {
    std::set<uint32_t> colours;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) colours.insert(packed(pixel(picture, x, y)));
    return colours.size();
}

// Compares the raw bytes, alpha included, unlike the packed comparisons. An empty earlier picture
// differs in size from a real one and so never matches it.
bool PictureCheck::samePicture(const eng::Screenshot& a, const eng::Screenshot& b) {
    return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
}

// Pictures of different sizes count as different. The area is clipped to the picture, and one
// wholly outside has no pixels to differ, so the answer is then true.
bool PictureCheck::sameInside(const eng::Screenshot& a, const eng::Screenshot& b, const Area& area) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = std::max(area.y0, 0); y < std::min(area.y1, a.height); ++y)
        for (int x = std::max(area.x0, 0); x < std::min(area.x1, a.width); ++x)
            if (packed(pixel(a, x, y)) != packed(pixel(b, x, y))) return false;
    return true;
}

// Returns an empty string when the area passes. Clipping first keeps the pixel reads in range and
// lets a widget partly off the window be judged by the part that is visible.
std::string PictureCheck::areaProblem(const eng::Screenshot& picture, const Area& area) {
    const std::string what = std::string(kindName(area.kind)) + " " + area.name;
    const int x0 = std::max(area.x0, 0), y0 = std::max(area.y0, 0);
    const int x1 = std::min(area.x1, picture.width), y1 = std::min(area.y1, picture.height);
    if (x1 <= x0 || y1 <= y0) return what + " lies outside the picture";
    if (area.kind == Kind::Sprite) {
        // At its centre, or, where a caption sits on it, half-way from there to an edge.
        const int cx = (x0 + x1 - 1) / 2, cy = (y0 + y1 - 1) / 2, dx = (x1 - x0) / 4, dy = (y1 - y0) / 4;
        // One matching point of the five is enough. For x from 100 to 201 exclusive, the centre is
        // 150 and the step 25, so 125, 150 and 175 are tried. The -1 in the centre keeps it below
        // the exclusive edge even when the area is one pixel wide.
        for (const auto& [x, y] :
             {std::pair{cx, cy}, {cx - dx, cy}, {cx + dx, cy}, {cx, cy - dy}, {cx, cy + dy}})
            if (distance(pixel(picture, x, y), area.color) <= kInkTolerance) return "";
        return what + " is not at its centre in its tint";
    }
    // A label needs two things: a pixel close to its colour, and at least two distinct colours.
    // The second catches a plain box that happens to have the text's colour, where the first test
    // alone would pass.
    std::set<uint32_t> inside;
    bool ink = false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const eng::Color c = pixel(picture, x, y);
            inside.insert(packed(c));
            ink = ink || distance(c, area.color) <= kInkTolerance;
        }
    if (!ink) return what + " (\"" + area.text + "\") holds nothing in its colour";
    if (inside.size() < 2) return what + " (\"" + area.text + "\") is a single colour: no text drawn";
    return "";
}

std::vector<std::string> PictureCheck::check(const eng::Screenshot& picture, const eng::Screenshot& before,
                                             const std::vector<Area>& areas) {
    std::vector<std::string> problems;
    // A picture without pixels ends the check here, since the later tests would only repeat that.
    // Otherwise the tests all run, so one call reports the problems together.
    if (picture.width <= 0 || picture.height <= 0) return {"no picture"};
    // The limit itself fails: 50 colours are too few, 51 pass.
    if (const size_t colours = colourCount(picture); colours <= kMinColours)
        problems.push_back("the picture is blank or nearly so (" + std::to_string(colours) + " colours)");
    if (samePicture(picture, before)) problems.push_back("the picture is the same as the one before");
    for (const Area& area : areas)
        if (std::string problem = areaProblem(picture, area); !problem.empty()) problems.push_back(problem);
    return problems;
}

// The rectangle is stored as its edges x0, y0, x1, y1, not as a position and size; fromJson()
// reads the same order. Colours become whole numbers from 0 to 255, and the rounding error of at
// most half a step is far below kInkTolerance.
eng::Json PictureCheck::toJson(const std::vector<Area>& areas) {
    eng::Json list = eng::Json::array();
    for (const Area& a : areas) {
        eng::Json o = eng::Json::object();
        o.set("name", a.name);
        o.set("kind", kindName(a.kind));
        if (a.kind == Kind::Label) o.set("text", a.text);
        eng::Json rect = eng::Json::array();
        for (int v : {a.x0, a.y0, a.x1, a.y1}) rect.push_back(v);
        o.set("rect", std::move(rect));
        eng::Json color = eng::Json::array();
        for (float v : {a.color.r, a.color.g, a.color.b})
            color.push_back(static_cast<int32_t>(std::lround(v * 255)));
        o.set("color", std::move(color));
        list.push_back(std::move(o));
    }
    eng::Json out = eng::Json::object();
    out.set("widgets", std::move(list));
    return out;
}

// One bad entry rejects the whole list, so a caller never gets part of the areas. The error is
// written only on failure.
std::optional<std::vector<PictureCheck::Area>> PictureCheck::fromJson(const eng::Json& json,
                                                                      std::string& error) {
    const eng::Json* list = json.isObject() ? json.find("widgets") : nullptr;
    if (!list || !list->isArray()) {
        error = "no \"widgets\" list";
        return std::nullopt;
    }
    std::vector<Area> areas;
    for (const eng::Json& o : list->items()) {
        const eng::Json* name = o.find("name");
        const eng::Json* kind = o.find("kind");
        const eng::Json* rect = o.find("rect");
        const eng::Json* color = o.find("color");
        // The null tests must precede the size and kind tests, which read through the same
        // pointers.
        if (!name || !kind || !rect || !color || rect->size() != 4 || color->size() != 3 ||
            (kind->asString() != "label" && kind->asString() != "sprite")) {
            error = "a widget without its name, kind, rect or color: " + o.dump();
            return std::nullopt;
        }
        Area a;
        a.name = name->asString();
        a.kind = kind->asString() == "label" ? Kind::Label : Kind::Sprite;
        // The text is optional, as toJson() leaves it out for sprites; without it the area's text
        // stays empty.
        if (const eng::Json* text = o.find("text")) a.text = text->asString();
        a.x0 = rect->at(0).asInt(), a.y0 = rect->at(1).asInt(), a.x1 = rect->at(2).asInt(),
        a.y1 = rect->at(3).asInt();
        a.color = {color->at(0).asInt() / 255.0f, color->at(1).asInt() / 255.0f,
                   color->at(2).asInt() / 255.0f, 1};
        areas.push_back(std::move(a));
    }
    return areas;
}

} // namespace quiz
