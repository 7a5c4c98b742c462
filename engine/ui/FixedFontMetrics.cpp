/*
 * Derives its metrics from the font size alone: at size 20 a wide character advances 20, a Latin
 * letter 10 and a control character 0.
 */
#include "engine/ui/FixedFontMetrics.h"

#include "engine/core/Utf8.h"

namespace ui {

float FixedFontMetrics::advance(char32_t c, int fontSize) const {
    if (c < 0x20 || c == 0x7F) return 0;
    return eng::Utf8::isWide(c) ? static_cast<float>(fontSize) : fontSize * 0.5f;
}

float FixedFontMetrics::lineHeight(int fontSize) const { return static_cast<float>(fontSize); }

} // namespace ui
