/*
 * Records requested characters by resolved size and style, and computes metrics on each lookup
 * instead of storing them.
 */
#include "engine/render/DynamicFont.h"

#include "engine/core/Utf8.h"

#include <vector>

namespace eng {


void DynamicFont::requestCharacters(std::string_view utf8, int size, Style style) {
    // Resolved here and in the lookup, so size 0 and the default size share one entry.
    const int px = resolve(size);
    for (char32_t c : Utf8::decode(utf8)) prepared_.emplace(c, px, static_cast<int>(style));
}

std::optional<DynamicFont::Glyph> DynamicFont::characterInfo(char32_t c, int size, Style style) const {
    const int px = resolve(size);
    if (!prepared_.contains({c, px, static_cast<int>(style)})) return std::nullopt;
    return fixedGlyph(c, px, style);
}

DynamicFont::Glyph DynamicFont::fixedGlyph(char32_t c, int size, Style style) {
    if (c < 0x20 || c == 0x7F) return {};
    const bool bold = style == Style::Bold || style == Style::BoldAndItalic;
    // At size 20, bold wide gives 20 + 2 = 22 and bold narrow 10 + 2 = 12.
    const float advance = (Utf8::isWide(c) ? size : size * 0.5f) + (bold ? size * 0.1f : 0);
    return {advance, c == ' ' ? 0 : static_cast<float>(size)};
}

} // namespace eng
