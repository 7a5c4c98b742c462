// The labels' metrics from the real font, so that the desktop lays text out as it draws it.
#pragma once

#include "engine/desktop/TtfFont.h"
#include "engine/ui/FontMetrics.h"

#include <memory>

namespace eng {

class TtfFontMetrics : public ui::FontMetrics {
public:
    explicit TtfFontMetrics(std::shared_ptr<const TtfFont> font) : font_(std::move(font)) {}

    float advance(char32_t c, int fontSize) const override { return font_->advance(c, fontSize); }
    float lineHeight(int fontSize) const override { return font_->lineHeight(fontSize); }

private:
    std::shared_ptr<const TtfFont> font_;
};

} // namespace eng
