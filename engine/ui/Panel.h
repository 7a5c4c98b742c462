// A panel groups the widgets below it: its depth orders them against other panels, and with clipping
// on, only what lies inside its clip region is drawn or hit. The clip region is (centre x, centre y,
// width, height) in the panel's local units, moved by the clip offset; a scroll view moves the panel
// and shifts the offset the opposite way, so the region stays put on screen while the content moves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>

namespace ui {

class Widget;

class Panel : public eng::Component {
    ENG_COMPONENT(Panel, eng::Component)
public:
    enum class Clipping { None, SoftClip };

    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    Clipping clipping() const { return clipping_; }
    void setClipping(Clipping clipping) { clipping_ = clipping; }
    bool hasClipping() const { return clipping_ != Clipping::None; }

    eng::Vec4 baseClipRegion() const { return clipRegion_; }
    void setBaseClipRegion(eng::Vec4 region) { clipRegion_ = region; }
    eng::Vec2 clipOffset() const { return clipOffset_; }
    void setClipOffset(eng::Vec2 offset) { clipOffset_ = offset; }
    eng::Vec2 clipSoftness() const { return clipSoftness_; }
    void setClipSoftness(eng::Vec2 softness) { clipSoftness_ = softness; }

    // The clip region with its offset, in local units: x, y its bottom-left corner.
    eng::Rect localClipRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<eng::Vec3, 4> worldClipCorners() const;
    eng::Vec3 worldClipCenter() const;

    // Without clipping everything is inside.
    bool contains(eng::Vec3 worldPoint) const;
    bool overlaps(const Widget& widget) const;

    // Asks for a redraw after its widgets moved; the drawer compares the count.
    void refresh() { ++refreshCount_; }
    int refreshCount() const { return refreshCount_; }

    void visitFields(eng::FieldVisitor& v) override;

private:
    int depth_ = 0;
    Clipping clipping_ = Clipping::None;
    eng::Vec4 clipRegion_{0, 0, 300, 200};
    eng::Vec2 clipOffset_{0, 0};
    eng::Vec2 clipSoftness_{0, 0};
    int refreshCount_ = 0;
};

} // namespace ui
