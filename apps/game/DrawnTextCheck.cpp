/*
 * Finds the labels whose text should be visible in the current frame and returns their window
 * rectangles. drawOrder flattens the UI trees of all drawing cameras into one list, and labels
 * walks it, dropping a label that is faint, blank, clipped away or covered. A widget's place in
 * that list decides what can cover it, so the order must be kept as drawn.
 */
#include "apps/game/DrawnTextCheck.h"

#include "engine/core/Object.h"
#include "engine/desktop/SceneDrawer.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

namespace quiz {

namespace {

// Rectangles that do not meet give a width or height of 0, never a negative one, which labels
// relies on to drop what is cut away.
eng::Rect overlap(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

// The centre of the label's printed text on the screen: a short text left- or right-aligned in a wide
// label stands well away from the label's own centre.
eng::Vec2 inkCentre(const ui::Label& label, const eng::Rect& whole) {
    const eng::Vec2 middle{whole.x + whole.width / 2, whole.y + whole.height / 2};
    if (label.width() <= 0 || label.alignment() == ui::Label::Alignment::Center) return middle;
    // Scales the printed width from label units to screen units, at most the whole width. A label
    // 200 wide drawn 100 across with 40 printed has 20 of ink, so left-aligned its centre lies 10
    // from the left edge.
    const float printed =
        std::min(label.printedSize().x * whole.width / static_cast<float>(label.width()), whole.width);
    return {label.alignment() == ui::Label::Alignment::Left ? whole.x + printed / 2
                                                            : whole.x + whole.width - printed / 2,
            middle.y};
}

} // namespace

std::vector<DrawnTextCheck::Drawn> DrawnTextCheck::drawOrder() {
    std::vector<Drawn> drawn;
    for (const eng::Camera* camera : eng::SceneDrawer::drawOrder()) {
        // A camera without a UICamera, or whose UICamera has no root, draws no widgets and adds
        // nothing.
        const auto* eye = camera->object().getComponent<ui::UICamera>();
        const ui::UIRoot* root = eye ? eye->root() : nullptr;
        if (!root) continue;
        for (const ui::Widget* w : root->drawList()) drawn.push_back({w, camera});
    }
    return drawn;
}

std::string DrawnTextCheck::pathOf(const eng::Object& object) {
    std::string name = object.name();
    if (const eng::Object* parent = object.parent()) {
        int same = 0;
        for (const eng::Object* sibling : parent->children()) {
            if (sibling == &object) break;
            // Counts only the siblings before this one, so the third "Row" has 2 ahead of it and
            // becomes "Row#3", while the first keeps its plain name.
            same += sibling->name() == object.name();
        }
        if (same > 0) name += "#" + std::to_string(same + 1);
        return pathOf(*parent) + "/" + name;
    }
    return name;
}

bool DrawnTextCheck::hasInk(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\n' && c != '\t'; });
}

bool DrawnTextCheck::coveredAfter(const std::vector<Drawn>& drawn, size_t index, eng::Vec2 point) {
    for (size_t i = index + 1; i < drawn.size(); ++i) {
        const ui::Widget& w = *drawn[i].widget;
        if (!w.isVisible() || w.finalAlpha() < kCoverAlpha) continue;
        // The point must lie in the widget's clip as well as its rectangle: a part that is clipped
        // away hides nothing.
        if (PictureCheck::screenRect(w, *drawn[i].camera).contains(point) &&
            eng::UiDrawer::clipFor(w, *drawn[i].camera).contains(point))
            return true;
    }
    return false;
}

std::vector<PictureCheck::Area> DrawnTextCheck::labels(const eng::Letterbox& letterbox) {
    const std::vector<Drawn> drawn = drawOrder();
    std::vector<PictureCheck::Area> areas;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto* label = dynamic_cast<const ui::Label*>(drawn[i].widget);
        if (!label || !label->isVisible() || !hasInk(label->text()) || label->finalAlpha() < kLabelAlpha)
            continue;
        const eng::Camera& camera = *drawn[i].camera;
        const eng::Rect whole = PictureCheck::screenRect(*label, camera);
        const eng::Rect clip = eng::UiDrawer::clipFor(*label, camera);
        const eng::Rect shown = overlap(whole, clip);
        const eng::Vec2 centre = inkCentre(*label, whole);
        if (shown.width <= 0 || shown.height <= 0) continue; // not drawn at all
        // A row's label scrolled over its list's edge, its centre cut away: what shows may be no glyph.
        if (!clip.contains(centre)) continue;
        if (coveredAfter(drawn, i, centre)) continue;
        std::optional<PictureCheck::Area> area = PictureCheck::areaOf(*label, letterbox);
        if (!area) continue;
        // Screen y grows upwards and window y downwards, so the top edge, y + height, gives the
        // area's y0 and the bottom edge its y1.
        const eng::Vec2 lo = letterbox.toWindow({shown.x, shown.y + shown.height});
        const eng::Vec2 hi = letterbox.toWindow({shown.x + shown.width, shown.y});
        area->name = pathOf(label->object());
        // Rounded outwards so that partly touched pixels are kept: 10.3 to 20.2 becomes 10 to 21.
        area->x0 = static_cast<int>(std::floor(lo.x));
        area->y0 = static_cast<int>(std::floor(lo.y));
        area->x1 = static_cast<int>(std::ceil(hi.x));
        area->y1 = static_cast<int>(std::ceil(hi.y));
        areas.push_back(std::move(*area));
    }
    return areas;
}

} // namespace quiz
