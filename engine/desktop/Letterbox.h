// Fits the fixed design screen (720 x 1280, y up) into a window of any size (y down), centred with
// bars on the two free sides, and converts points both ways. Everything the desktop draws or reads
// from the mouse goes through one of these.
#pragma once

#include "engine/core/Math.h"

namespace eng {

class Letterbox {
public:
    Letterbox(int designWidth, int designHeight, int windowWidth, int windowHeight);

    float scale() const { return scale_; }
    Vec2 designSize() const { return {designW_, designH_}; }
    // The design screen's area in window pixels.
    Rect area() const { return {offset_.x, offset_.y, designW_ * scale_, designH_ * scale_}; }
    // Design pixel (origin bottom-left) to window pixel (origin top-left), and back.
    Vec2 toWindow(Vec2 design) const;
    Vec2 toDesign(Vec2 window) const;

private:
    float designW_, designH_;
    float scale_;
    Vec2 offset_;
};

} // namespace eng
