/*
 * Uses one scale for both axes, so shapes keep their proportions, and flips y in both conversions.
 */
#include "engine/desktop/Letterbox.h"

#include <algorithm>

namespace eng {

Letterbox::Letterbox(int designWidth, int designHeight, int windowWidth, int windowHeight)
    : designW_(static_cast<float>(std::max(designWidth, 1))),
      designH_(static_cast<float>(std::max(designHeight, 1))) {
    const float w = static_cast<float>(std::max(windowWidth, 0)),
                h = static_cast<float>(std::max(windowHeight, 0));
    // The tighter side decides: a 1000 x 1280 window gives scale 1 and bars 140 pixels wide.
    scale_ = std::min(w / designW_, h / designH_);
    offset_ = {(w - designW_ * scale_) * 0.5f, (h - designH_ * scale_) * 0.5f};
}

Vec2 Letterbox::toWindow(Vec2 design) const {
    return {offset_.x + design.x * scale_, offset_.y + (designH_ - design.y) * scale_};
}

Vec2 Letterbox::toDesign(Vec2 window) const {
    // A window without width or height has scale 0, which cannot be divided by.
    if (scale_ <= 0) return {0, 0};
    return {(window.x - offset_.x) / scale_, designH_ - (window.y - offset_.y) / scale_};
}

} // namespace eng
