// The part of a filled sprite that its fill amount shows, as a polygon to draw as a fan from its first
// point. Worked out in the sprite's own unit square, then laid onto its quad, so a half-filled sprite
// shows half of itself whatever its shape. Horizontal fills grow from the left, vertical ones from the
// bottom; radial ones turn clockwise (from the top, the left, or the top for 360, 180 and 90 degrees,
// about the centre, the bottom centre and the bottom-left corner). Invert reverses each.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <vector>

namespace eng {

class FillShape {
public:
    using Quad = std::array<Vec2, 4>; // bottom-left, top-left, top-right, bottom-right

    // Empty when nothing shows.
    static std::vector<Vec2> of(const Quad& quad, ui::Sprite::FillDirection direction, float amount,
                                bool invert);

private:
    static std::vector<Vec2> bar(ui::Sprite::FillDirection direction, float amount, bool invert);
    static std::vector<Vec2> pie(Vec2 pivot, float start, float sweep, float turn);
    static Vec2 boundaryPoint(Vec2 pivot, float angle);
};

} // namespace eng
