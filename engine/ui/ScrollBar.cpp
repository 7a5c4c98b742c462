/*
 * Keeps the value and the visible share within 0..1 and lays the foreground out again when they
 * are set. Only a changed value runs onChange; a new bar size just redraws the layout.
 */
#include "engine/ui/ScrollBar.h"

#include "engine/scene/FieldVisitor.h"

#include <cmath>

namespace ui {

void ScrollBar::setValue(float value) {
    // A NaN never compares equal, so it becomes 0 before the test for a change.
    value = std::isnan(value) ? 0 : eng::math::clamp01(value);
    if (value == value_) return;
    value_ = value;
    placeForeground();
    EventDelegate::executeAll(onChange);
}

void ScrollBar::setBarSize(float size) {
    barSize_ = std::isnan(size) ? 1 : eng::math::clamp01(size);
    placeForeground();
}

void ScrollBar::placeForeground() {
    Widget* bg = background.get();
    Widget* fg = foreground.get();
    if (!bg || !fg) return;
    // Both are expected side by side under the bar, the foreground centred on its pivot.
    const eng::Vec3 base = bg->transform().localPosition();
    const eng::Rect r = bg->localRect();
    eng::Vec3 p = fg->transform().localPosition();
    if (direction == Direction::Vertical) {
        const float h = r.height * barSize_;
        fg->setHeight(static_cast<int>(std::lround(h)));
        // The centre runs downwards as the value grows: with r.y -100, r.height 200 and h 50 it
        // goes from base.y + 75 at value 0 to base.y - 75 at 1.
        p.y = base.y + r.y + r.height - h * 0.5f - value_ * (r.height - h);
    } else {
        const float w = r.width * barSize_;
        fg->setWidth(static_cast<int>(std::lround(w)));
        p.x = base.x + r.x + w * 0.5f + value_ * (r.width - w);
    }
    fg->transform().setLocalPosition(p);
}

void ScrollBar::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("direction", direction);
    v("background", background);
    v("foreground", foreground);
    v("onChange", onChange);
    v("value", value_);
    v("barSize", barSize_);
}

} // namespace ui
