// Every character the game can show from its table is drawn by the desktop's font, not as the
// missing-glyph box.
#include "core/CONST.h"
#include "engine/core/Utf8.h"
#include "engine/desktop/FontLocator.h"
#include "engine/desktop/TtfFont.h"
#include "tests/core/ShippedTable.h"

#include <SDL_ttf.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace quiz::test {
namespace {

class FontCoverage : public ShippedTable {
protected:
    void SetUp() override {
        ShippedTable::SetUp();
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        const std::string path = eng::FontLocator::fromEnvironment().locate();
        ASSERT_FALSE(path.empty()) << "the desktop finds no font";
        font = eng::TtfFont::open(path);
        ASSERT_TRUE(font) << "cannot open " << path;
    }
    void TearDown() override {
        font.reset();
        TTF_Quit();
        ShippedTable::TearDown();
    }

    // The characters of `text` the font has no glyph for, each with the first "key column" showing it.
    // The table's "\n" pairs are line breaks, and breaks and other control characters are not drawn.
    void collectMissing(const std::string& text, const std::string& where) {
        const std::u32string chars = eng::Utf8::decode(text);
        for (size_t i = 0; i < chars.size(); ++i) {
            const char32_t c = chars[i];
            if (c == U'\\' && i + 1 < chars.size() && chars[i + 1] == U'n') {
                ++i;
                continue;
            }
            if (c < 0x20 || c == 0x7f || font->provides(c)) continue;
            missing.emplace(c, where);
        }
    }

    static std::string codePoint(char32_t c) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
        return name;
    }

    std::shared_ptr<eng::TtfFont> font;
    std::map<char32_t, std::string> missing;
};

TEST_F(FontCoverage, TellsAGlyphOfItsOwnFromTheMissingBox) {
    struct Case {
        char32_t c;
        bool provided;
    } cases[] = {{U'A', true}, {U'7', true}, {U'闖', true}, {U'幣', true}, {U'\U0010FFFD', false}};
    for (const Case& c : cases) EXPECT_EQ(font->provides(c.c), c.provided) << codePoint(c.c);
}

TEST_F(FontCoverage, EveryCharacterOfBothLanguageColumnsHasAGlyph) {
    const char* const columns[] = {CONST::TEXT_ZH_TW, CONST::TEXT_EN_US};
    int cells = 0;
    for (const auto& [key, row] : sheet(CONST::SHEET_TEXT).members()) {
        for (const char* column : columns) {
            const eng::Json* cell = row.find(column);
            if (!cell || !cell->isString()) continue;
            ++cells;
            collectMissing(cell->asString(), key + " " + column);
        }
    }
    EXPECT_GT(cells, 0) << "the text sheet holds no text";
    std::string list;
    for (const auto& [c, where] : missing) list += "\n  " + codePoint(c) + " first in " + where;
    EXPECT_TRUE(missing.empty()) << font->path() << " lacks " << missing.size() << " characters:" << list;
}

} // namespace
} // namespace quiz::test
