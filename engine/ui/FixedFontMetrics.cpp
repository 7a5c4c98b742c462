#include "engine/ui/FixedFontMetrics.h"

namespace ui {

bool FixedFontMetrics::isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

float FixedFontMetrics::advance(char32_t c, int fontSize) const {
    if (c < 0x20 || c == 0x7F) return 0;
    return isWide(c) ? static_cast<float>(fontSize) : fontSize * 0.5f;
}

float FixedFontMetrics::lineHeight(int fontSize) const { return static_cast<float>(fontSize); }

} // namespace ui
