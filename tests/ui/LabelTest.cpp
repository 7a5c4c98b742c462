// Label layout with the fixed metrics (Latin advances half the font size, CJK the whole of it).
#include "engine/ui/Label.h"

#include "engine/ui/FontMetrics.h"
#include "tests/ui/UiTest.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using Overflow = ui::Label::Overflow;

struct LayoutCase {
    const char* name;
    Overflow overflow;
    int width, height, fontSize;
    const char* text;
    eng::Vec2 printed;
    // Characters left out of the printed lines; a line break that was cut off counts as one too.
    int overflowCount;
    int lines;
};

class LabelLayout : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LabelLayout, PrintsMeasuresAndCountsWhatDidNotFit) {
    const LayoutCase& c = GetParam();
    ui::Label* l = build([&] {
        ui::Label* label =
            ui::Builder::label(top(), "L", {0, 0}, eng::Vec2(c.width, c.height), {}, "", c.fontSize);
        label->setOverflow(c.overflow);
        label->setText(c.text);
        return label;
    });
    // Exact comparison works because the fixed metrics give whole numbers for these cases.
    EXPECT_EQ(l->printedSize(), c.printed);
    EXPECT_EQ(l->overflowCount(), c.overflowCount);
    EXPECT_EQ(static_cast<int>(l->lines().size()), c.lines);
}

TEST_F(UiTest, ShrunkLabelReportsTheFontSizeItPrintedWith) {
    ui::Label* l = build([&] {
        // No overflow mode is set here: the label shrinks its text as the builder made it.
        return ui::Builder::label(top(), "L", {0, 0}, {100, 20}, {}, "abcdefghijklmnopqrst", 20);
    });
    EXPECT_EQ(l->printedFontSize(), 10); // 20 half-width characters on 100 units
    l->setText("abc");
    // Shrinking starts again from the requested 20 for a new text, not from the 10 printed last.
    EXPECT_EQ(l->printedFontSize(), 20);
}

// At size 20 a Latin character takes 10 units and a CJK one 20. ClampedLatin fits 10 of 16
// letters, leaving 6. ClampedWordsWrapWhole has room for six characters, so only "hello" prints,
// and the space and "world again" make 12. ClampedBreakCounts loses the break and "cd", so 3. In
// ClampedFits the space at the wrap is not printed, yet it does not count as overflow, because the
// text after it fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelLayout,
    ::testing::Values(
        LayoutCase{"Latin", Overflow::ResizeFreely, 1, 1, 20, "Hello", {50, 20}, 0, 1},
        LayoutCase{"Cjk", Overflow::ResizeFreely, 1, 1, 20, "中文字", {60, 20}, 0, 1},
        LayoutCase{"LineBreaks", Overflow::ResizeFreely, 1, 1, 20, "ab\ncde", {30, 40}, 0, 2},
        LayoutCase{"OneWideCharacter", Overflow::ResizeFreely, 1, 1, 40, "好", {40, 40}, 0, 1},
        LayoutCase{"MarkupIsPlainText", Overflow::ResizeFreely, 1, 1, 20, "[ff0000]red", {110, 20}, 0, 1},
        LayoutCase{"ClampedLatin", Overflow::ClampContent, 100, 20, 20, "abcdefghijklmnop", {100, 20}, 6, 1},
        LayoutCase{"ClampedCjkTwoLines",
                   Overflow::ClampContent,
                   100,
                   40,
                   20,
                   "一二三四五六七八九十甲乙",
                   {100, 40},
                   2,
                   2},
        LayoutCase{"ClampedWordsWrapWhole",
                   Overflow::ClampContent,
                   60,
                   20,
                   20,
                   "hello world again",
                   {50, 20},
                   12,
                   1},
        LayoutCase{"ClampedBreakCounts", Overflow::ClampContent, 100, 20, 20, "ab\ncd", {20, 20}, 3, 1},
        LayoutCase{"ClampedFits", Overflow::ClampContent, 100, 40, 20, "hello world", {50, 40}, 0, 2},
        LayoutCase{"ShrinksUntilItFits",
                   Overflow::ShrinkContent,
                   100,
                   20,
                   20,
                   "abcdefghijklmnopqrst",
                   {100, 10},
                   0,
                   1},
        LayoutCase{"Empty", Overflow::ClampContent, 100, 20, 20, "", {0, 0}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ResizeFreelyLabelTakesTheSizeOfItsText) {
    ui::Label* l = build([&] {
        ui::Label* label = ui::Builder::label(top(), "Notice", {0, 0}, {10, 10}, {}, "", 20);
        label->setOverflow(Overflow::ResizeFreely);
        return label;
    });
    l->setText("Gift 中");
    // "Gift " is five half-width characters, the space included, and the CJK one adds a full 20:
    // 70 in all.
    EXPECT_EQ(l->width(), 5 * 10 + 20);
    EXPECT_EQ(l->height(), 20);
    // The widest line sets the width, 2 * 10, and three lines of 20 set the height.
    l->setText("x\nxx\nx");
    EXPECT_EQ(l->width(), 20);
    EXPECT_EQ(l->height(), 60);
}

TEST_F(UiTest, ClampedLabelCountsAgainAfterItsSizeChanges) {
    ui::Label* l = build([&] {
        ui::Label* label = ui::Builder::label(top(), "Mail", {0, 0}, {100, 20}, {}, "", 20);
        label->setOverflow(Overflow::ClampContent);
        label->setText("一二三四五六七八");
        return label;
    });
    // Five characters of 20 fill the width and the height has room for one line, so 3 of the 8 are
    // left over.
    EXPECT_EQ(l->overflowCount(), 3);
    // No new text is set: the change of height alone has to bring about a new layout.
    l->setHeight(40);
    EXPECT_EQ(l->overflowCount(), 0);
    EXPECT_EQ(l->lines()[1].text, "六七八");
}

TEST_F(UiTest, InvalidUtf8IsShownAsReplacementCharacters) {
    ui::Label* l = build([&] {
        // The literal is split because b is a hex digit and would otherwise be read as part of the
        // escape.
        return ui::Builder::label(top(), "L", {0, 0}, {400, 40}, {},
                                  "a\xff"
                                  "b",
                                  20);
    });
    l->setOverflow(Overflow::ResizeFreely);
    // Stops the test here if there is no line, as the next check indexes the first one.
    ASSERT_EQ(l->lines().size(), 1u);
    // EF BF BD is U+FFFD in UTF-8. The one bad byte becomes one such character, and its neighbours
    // survive.
    EXPECT_EQ(l->lines()[0].text, "a\xEF\xBF\xBD"
                                  "b");
}

// The desktop's real font plugs in through the same interface.
class MonoMetrics : public ui::FontMetrics {
public:
    // The same width for any character, so at size 20 each one takes 12 units.
    float advance(char32_t, int fontSize) const override { return fontSize * 0.6f; }
    float lineHeight(int fontSize) const override { return fontSize * 1.25f; }
};

TEST_F(UiTest, InstalledFontMetricsDriveTheLayout) {
    // Installed before the label is built, so its layout never sees the fixed metrics.
    ui::FontMetrics::install(e(), std::make_shared<MonoMetrics>());
    ui::Label* l = build([&] { return ui::Builder::label(top(), "L", {0, 0}, {10, 10}, {}, "abcde", 20); });
    l->setOverflow(Overflow::ResizeFreely);
    // Five characters of 12 and one line of 20 * 1.25; the fixed metrics would give 50 by 20.
    EXPECT_EQ(l->printedSize(), eng::Vec2(60, 25));
}

} // namespace
} // namespace quiz::test
