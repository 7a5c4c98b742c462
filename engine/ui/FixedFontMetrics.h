// Metrics without a font, for headless runs: a wide (CJK, full-width) character advances by the font
// size, any other printable one by half of it; a line is one font size tall.
#pragma once

#include "engine/ui/FontMetrics.h"

namespace ui {

class FixedFontMetrics : public FontMetrics {
public:
    float advance(char32_t c, int fontSize) const override;
    float lineHeight(int fontSize) const override;

};

} // namespace ui
