/*
 * Hashes a sprite name and derives hue, saturation and brightness from the result, which fromHsv
 * turns into opaque RGB.
 */
#include "engine/desktop/SpritePalette.h"

#include <cmath>
#include <cstdint>

namespace eng {

Color SpritePalette::colorOf(std::string_view spriteName) {
    if (spriteName.empty()) return {0.85f, 0.85f, 0.85f, 1};
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint32_t h = 2166136261u;
    for (const char c : spriteName) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    // Hue falls in 0..359, saturation in 0.45..0.65 and value in 0.70..0.85. The shifts draw on
    // different parts of the hash.
    const float hue = static_cast<float>(h % 360);
    const float saturation = 0.45f + static_cast<float>((h >> 9) % 21) / 100.0f;
    const float value = 0.70f + static_cast<float>((h >> 17) % 16) / 100.0f;
    return fromHsv(hue, saturation, value);
}

// Picks two channels by 60-degree sector, then lifts all three by m. Hue 90, saturation 0.5 and
// value 0.8 give c 0.4, x 0.2 and m 0.4 in sector 1, so the result is (0.6, 0.8, 0.4).
Color SpritePalette::fromHsv(float hue, float saturation, float value) {
    const float c = value * saturation;
    const float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f) % 6) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    default:
        r = c, b = x;
        break;
    }
    return {r + m, g + m, b + m, 1};
}

} // namespace eng
