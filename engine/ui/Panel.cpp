/*
 * Works out the clip region as a rectangle in the panel's local space and tests points and widgets
 * against it. World positions are brought into that space first, so the rectangle stays
 * axis-aligned however the panel is moved, turned or scaled.
 */
#include "engine/ui/Panel.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace ui {

eng::Rect Panel::localClipRect() const {
    const float w = std::max(clipRegion_.z, 0.0f), h = std::max(clipRegion_.w, 0.0f);
    // From centre to corner: region (0, 0, 300, 200) with offset (0, 50) starts at (-150, -50).
    // Negative sizes count as zero.
    return {clipRegion_.x + clipOffset_.x - w * 0.5f, clipRegion_.y + clipOffset_.y - h * 0.5f, w, h};
}

std::array<eng::Vec3, 4> Panel::worldClipCorners() const {
    const eng::Rect r = localClipRect();
    const eng::Transform& t = transform();
    return {t.transformPoint({r.x, r.y, 0}), t.transformPoint({r.x, r.y + r.height, 0}),
            t.transformPoint({r.x + r.width, r.y + r.height, 0}), t.transformPoint({r.x + r.width, r.y, 0})};
}

eng::Vec3 Panel::worldClipCenter() const {
    const eng::Rect r = localClipRect();
    return transform().transformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
}

bool Panel::contains(eng::Vec3 worldPoint) const {
    if (!hasClipping()) return true;
    const eng::Vec3 p = transform().inverseTransformPoint(worldPoint);
    return localClipRect().contains({p.x, p.y});
}

bool Panel::overlaps(const Widget& widget) const {
    if (!hasClipping()) return true;
    const eng::Rect clip = localClipRect();
    // The box starts inverted, so the first corner sets all four bounds. For a widget turned
    // against the panel it is larger than the widget, which may then count as overlapping when
    // only the box does.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const eng::Vec3& c : widget.worldCorners()) {
        const eng::Vec3 p = transform().inverseTransformPoint(c);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Touching edges do not count: a row that just left the region is not drawn.
    return maxX > clip.x && minX < clip.x + clip.width && maxY > clip.y && minY < clip.y + clip.height;
}

void Panel::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("depth", depth_);
    v("clipping", clipping_);
    v("clipRegion", clipRegion_);
    v("clipOffset", clipOffset_);
    v("clipSoftness", clipSoftness_);
}

} // namespace ui
