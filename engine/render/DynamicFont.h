// A font whose glyphs are made on demand: a text mesh asks it to prepare the characters of its text at
// a size and style, and only prepared glyphs report metrics, as with a real glyph atlas. Headless the
// metrics are fixed: a wide (CJK, full-width) character advances by the size, any other printable one
// by half of it, bold a tenth of the size more; a visible glyph is one size tall, a space or control
// character has no height.
#pragma once

#include "engine/core/Asset.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace eng {

class DynamicFont : public Asset {
public:
    enum class Style { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

    struct Glyph {
        float advance = 0;
        float height = 0; // signed: a flipped glyph reads negative
    };

    explicit DynamicFont(int defaultSize = 16) : defaultSize_(defaultSize) {}

    // Size 0 stands for the font's own default size.
    int defaultSize() const { return defaultSize_; }
    void requestCharacters(std::string_view utf8, int size = 0, Style style = Style::Normal);
    // The glyph's metrics, or nothing when it was never requested at this size and style.
    std::optional<Glyph> characterInfo(char32_t c, int size = 0, Style style = Style::Normal) const;


private:
    int resolve(int size) const { return size > 0 ? size : defaultSize_; }
    static Glyph fixedGlyph(char32_t c, int size, Style style);

    int defaultSize_;
    std::set<std::tuple<char32_t, int, int>> prepared_;
};

} // namespace eng
