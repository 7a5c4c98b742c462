// Text drawn in the world with a dynamic font: its text, colour, character size (a tenth of a world
// unit per font pixel at 1), font, font size and style. Setting the text, font, size or style asks
// the font to prepare the glyphs of the text, so they can be measured at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DynamicFont.h"

#include <string>

namespace eng {

class TextMesh : public Component {
    ENG_COMPONENT(TextMesh, Component)
public:
    const std::string& text() const { return text_; }
    void setText(std::string text);
    DynamicFont* font() const { return font_.get(); }
    void setFont(DynamicFont* font);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    DynamicFont::Style fontStyle() const { return fontStyle_; }
    void setFontStyle(DynamicFont::Style style);

    Color color{1, 1, 1, 1};
    float characterSize = 1;

    void visitFields(FieldVisitor& v) override;

private:
    void prepareGlyphs();

    std::string text_;
    Ref<DynamicFont> font_;
    int fontSize_ = 0; // 0: the font's default size
    DynamicFont::Style fontStyle_ = DynamicFont::Style::Normal;
};

} // namespace eng
