/*
 * Builds the shown part in a unit square with y up, by bar() or pie(), then maps it onto the quad.
 * A pie is its pivot followed by points on the square's edge, in the order of the sweep.
 */
#include "engine/desktop/FillShape.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;

// fmod keeps the sign of its input, hence the added turn: -π/2 becomes 3π/2.
float wrapTurn(float a) {
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}
} // namespace

std::vector<Vec2> FillShape::of(const Quad& q, ui::Sprite::FillDirection direction, float amount,
                                bool invert) {
    using D = ui::Sprite::FillDirection;
    // NaN is caught first because clamp would pass it through, and it would then slip past the
    // test for an empty fill.
    amount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return {};
    const float turn = invert ? -1.0f : 1.0f;
    std::vector<Vec2> unit;
    switch (direction) {
    case D::Horizontal:
    case D::Vertical:
        unit = bar(direction, amount, invert);
        break;
    case D::Radial90:
        unit = pie({0, 0}, invert ? kPi / 2 : 0, amount * kPi / 2, turn);
        break;
    case D::Radial180:
        unit = pie({0.5f, 0}, invert ? kPi / 2 : -kPi / 2, amount * kPi, turn);
        break;
    case D::Radial360:
        unit = pie({0.5f, 0.5f}, 0, amount * kTwoPi, turn);
        break;
    }
    // The quad's bottom and left edges serve as axes, so three corners place every point and q[2]
    // is not read.
    const Vec2 u = q[3] - q[0], v = q[1] - q[0];
    std::vector<Vec2> out;
    out.reserve(unit.size());
    for (const Vec2 p : unit) out.push_back(q[0] + u * p.x + v * p.y);
    return out;
}

std::vector<Vec2> FillShape::bar(ui::Sprite::FillDirection direction, float amount, bool invert) {
    // An inverted fill of 0.25 spans 0.75 to 1.
    const float a = invert ? 1 - amount : 0, b = invert ? 1 : amount;
    if (direction == ui::Sprite::FillDirection::Horizontal) return {{a, 0}, {a, 1}, {b, 1}, {b, 0}};
    return {{0, a}, {0, b}, {1, b}, {1, a}};
}

// Angles run clockwise from straight up; `turn` is +1 for clockwise, -1 for the other way.
std::vector<Vec2> FillShape::pie(Vec2 pivot, float start, float sweep, float turn) {
    // Angles are measured from the start, along the turn. Corners inside the sweep are added so
    // the outline follows the square: a quarter of Radial360 gives (0.5, 0.5), (0.5, 1), (1, 1),
    // (1, 0.5).
    std::vector<float> along{0, sweep};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 d = corner - pivot;
        // A corner at the pivot has no direction.
        if (glm::length(d) < 1e-6f) continue;
        const float rel = wrapTurn(turn * (std::atan2(d.x, d.y) - start));
        // Strict bounds keep a corner at either end of the sweep from being added twice.
        if (rel > 0 && rel < sweep) along.push_back(rel);
    }
    std::sort(along.begin(), along.end());
    std::vector<Vec2> out{pivot};
    for (const float rel : along) out.push_back(boundaryPoint(pivot, start + turn * rel));
    return out;
}

// Goes from the pivot to the nearest side ahead. The thresholds ignore rounding residue: from
// (0.5, 0) heading left, a tiny downward part would otherwise give distance 0 and collapse the
// point onto the pivot.
Vec2 FillShape::boundaryPoint(Vec2 pivot, float angle) {
    const Vec2 d(std::sin(angle), std::cos(angle));
    float t = 2; // the square's diagonal is shorter
    if (d.x > 1e-6f) t = std::min(t, (1 - pivot.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -pivot.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - pivot.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -pivot.y / d.y);
    return glm::clamp(pivot + d * t, Vec2(0, 0), Vec2(1, 1));
}

} // namespace eng
