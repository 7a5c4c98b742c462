/*
 * Setters store the new value first and then call prepareGlyphs, so the font gets one request for
 * the whole text in its current size and style.
 */
#include "engine/render/TextMesh.h"

#include "engine/scene/FieldVisitor.h"

namespace eng {

void TextMesh::setText(std::string text) {
    text_ = std::move(text);
    prepareGlyphs();
}

void TextMesh::setFont(DynamicFont* font) {
    font_ = font;
    prepareGlyphs();
}

void TextMesh::setFontSize(int size) {
    fontSize_ = size;
    prepareGlyphs();
}

void TextMesh::setFontStyle(DynamicFont::Style style) {
    fontStyle_ = style;
    prepareGlyphs();
}

void TextMesh::prepareGlyphs() {
    // Without a font nothing is requested; the text, size and style wait in their fields until
    // setFont makes the request.
    if (DynamicFont* f = font_.get()) f->requestCharacters(text_, fontSize_, fontStyle_);
}

void TextMesh::visitFields(FieldVisitor& v) {
    Super::visitFields(v);
    v("text", text_);
    v("color", color);
    v("characterSize", characterSize);
    v("font", font_);
    v("fontSize", fontSize_);
    v("fontStyle", fontStyle_);
}

} // namespace eng
