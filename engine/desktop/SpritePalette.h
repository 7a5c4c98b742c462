// Stands in for the pictures of the sprite atlases, which are not on this machine: each sprite name
// gets its own colour, the same in every run, so that screens stay readable.
#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace eng {

class SpritePalette {
public:
    // Opaque, mid-bright and fairly saturated, so that white text and a tint both read on it. A
    // sprite without a name is light grey.
    static Color colorOf(std::string_view spriteName);

private:
    static Color fromHsv(float hue, float saturation, float value);
};

} // namespace eng
