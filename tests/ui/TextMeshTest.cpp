// The dynamic font's fixed headless metrics, its prepared-glyph bookkeeping, and the text mesh that
// prepares the glyphs of its text.
#include "engine/render/TextMesh.h"

#include "engine/render/DynamicFont.h"
#include "engine/core/Utf8.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using eng::DynamicFont;
using eng::TextMesh;
using Style = DynamicFont::Style;

// Checks that a glyph can be read only once it has been requested for its character, size and
// style, and what advance and height it then has. Each GlyphCase is one row of a table run through
// DynamicFontGlyphs: look up, request, look up again. Plain tests cover the bookkeeping between
// sizes, styles and broken text. The TextMeshTest fixture then shows that a text mesh makes these
// requests itself when its font, text, size or style changes.
struct GlyphCase {
    const char* name;
    char32_t c;
    int size;
    Style style;
    float advance, height;
};
// GoogleTest finds this overload through the argument's namespace and prints the name on failure
// instead of the raw bytes of the struct.
void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.name; }

class DynamicFontGlyphs : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(DynamicFontGlyphs, FixedMetricsOncePrepared) {
    const GlyphCase& c = GetParam();
    DynamicFont font(16);
    // A new font knows no glyph, so the later success can only come from the request.
    EXPECT_FALSE(font.characterInfo(c.c, c.size, c.style));
    // Requests take UTF-8 while lookups take a code point, hence the one-character string that is
    // encoded here.
    font.requestCharacters(eng::Utf8::encode(std::u32string(1, c.c)), c.size, c.style);
    const auto g = font.characterInfo(c.c, c.size, c.style);
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->advance, c.advance);
    EXPECT_FLOAT_EQ(g->height, c.height);
}

// In these rows a Latin letter advances half the size and a CJK or full-width one the whole size.
// Bold adds a tenth of the size: 10 + 2 = 12 at size 20, and 10 + 1 = 11 at size 10. Size 0 falls
// back to the font's 16, giving 8 and 16. The names become part of the test names, so they must be
// unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Glyphs, DynamicFontGlyphs,
                         ::testing::Values(GlyphCase{"Latin", U'a', 20, Style::Normal, 10, 20},
                                           GlyphCase{"Cjk", U'中', 20, Style::Normal, 20, 20},
                                           GlyphCase{"FullWidthComma", U'，', 20, Style::Italic, 20, 20},
                                           GlyphCase{"BoldLatin", U'a', 20, Style::Bold, 12, 20},
                                           GlyphCase{"BoldItalicCjk", U'中', 10, Style::BoldAndItalic, 11,
                                                     10},
                                           GlyphCase{"SpaceHasNoHeight", U' ', 20, Style::Normal, 10, 0},
                                           GlyphCase{"ControlIsEmpty", U'\n', 20, Style::Normal, 0, 0},
                                           GlyphCase{"SizeZeroIsDefault", U'a', 0, Style::Normal, 8, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DynamicFont, GlyphsArePreparedPerSizeAndStyle) {
    DynamicFont font(16);
    font.requestCharacters("ab", 20, Style::Normal);
    EXPECT_TRUE(font.characterInfo(U'b', 20, Style::Normal));
    EXPECT_FALSE(font.characterInfo(U'c', 20, Style::Normal));
    // A neighbouring size is a miss: 21 is not served by the glyph prepared at 20.
    EXPECT_FALSE(font.characterInfo(U'a', 21, Style::Normal));
    EXPECT_FALSE(font.characterInfo(U'a', 20, Style::Bold));
    font.requestCharacters("x", 16, Style::Normal);
    EXPECT_TRUE(font.characterInfo(U'x', 0, Style::Normal)) << "size 0 is the default size";
}

TEST(DynamicFont, MultiByteAndBrokenUtf8AreReadAsCharacters) {
    DynamicFont font;
    // The literal is split because a hex escape takes every hex digit that follows, so the "a"
    // would otherwise be read as part of it. The byte 0xFF cannot occur in UTF-8; it becomes
    // U+FFFD and reading goes on with the next character.
    font.requestCharacters("中\xff"
                           "a",
                           10, Style::Normal);
    EXPECT_TRUE(font.characterInfo(U'中', 10));
    EXPECT_TRUE(font.characterInfo(U'\uFFFD', 10));
    EXPECT_TRUE(font.characterInfo(U'a', 10));
    EXPECT_FALSE(font.characterInfo(U'\xff', 10));
}

class TextMeshTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the lines below already use the engine.
        EngineFixture::SetUp();
        font = e().createAsset<DynamicFont>(16);
        mesh = e().createObject("Text")->addComponent<TextMesh>();
    }
    DynamicFont* font = nullptr;
    TextMesh* mesh = nullptr;
};

TEST_F(TextMeshTest, TextAndLaterFontSizeOrStyleChangesPrepareTheGlyphs) {
    // The text is set while there is no font, so setFont has to request the glyphs of the text
    // already stored.
    mesh->setText("hi");
    mesh->setFont(font);
    EXPECT_TRUE(font->characterInfo(U'h', 16));
    mesh->setFontSize(30);
    EXPECT_TRUE(font->characterInfo(U'i', 30));
    mesh->setFontStyle(Style::Italic);
    EXPECT_TRUE(font->characterInfo(U'i', 30, Style::Italic));
    mesh->setText("中");
    EXPECT_TRUE(font->characterInfo(U'中', 30, Style::Italic));
    // The new text was requested in the current style alone; the earlier Normal style is not
    // prepared again.
    EXPECT_FALSE(font->characterInfo(U'中', 30, Style::Normal));
}

TEST_F(TextMeshTest, CopyKeepsEveryField) {
    mesh->setFont(font);
    mesh->setFontSize(24);
    mesh->setFontStyle(Style::Bold);
    mesh->setText("copy me");
    mesh->color = {0.1f, 0.2f, 0.3f, 0.4f};
    mesh->characterSize = 0.5f;
    eng::Object* copy = e().instantiate(&mesh->object());
    ASSERT_TRUE(copy);
    const TextMesh* t = copy->getComponent<TextMesh>();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->text(), "copy me");
    // The copy refers to the same font asset and does not duplicate it.
    EXPECT_EQ(t->font(), font);
    EXPECT_EQ(t->fontSize(), 24);
    EXPECT_EQ(t->fontStyle(), Style::Bold);
    EXPECT_EQ(t->color, (eng::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_FLOAT_EQ(t->characterSize, 0.5f);
}

TEST_F(TextMeshTest, DestroyedFontReadsAsNone) {
    mesh->setFont(font);
    e().destroyAsset(font);
    EXPECT_EQ(mesh->font(), nullptr);
    // With the font gone there is nothing to prepare glyphs in, yet the text must still be stored.
    mesh->setText("still fine");
    EXPECT_EQ(mesh->text(), "still fine");
}

} // namespace
} // namespace quiz::test
