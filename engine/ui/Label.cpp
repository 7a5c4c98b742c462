/*
 * Breaks the text into lines, measures them and stores the result for whoever prints the label.
 * Setters that affect the layout end in relayout, which decodes the text, picks width and line
 * limits by overflow mode, and has lay split the characters into spans. The spans then become
 * lines_, the printed size and the overflow count, and in the two resize modes the widget's
 * dimensions follow the text.
 */
#include "engine/ui/Label.h"

#include "engine/scene/FieldVisitor.h"
#include "engine/ui/FixedFontMetrics.h"
#include "engine/ui/FontMetrics.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    relayout();
}

void Label::setFontSize(int size) {
    fontSize_ = std::max(size, 1);
    relayout();
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    relayout();
}

void Label::setSpacing(int x, int y) {
    spacingX_ = x;
    spacingY_ = y;
    relayout();
}

void Label::setMaxLineCount(int count) {
    maxLineCount_ = std::max(count, 0);
    relayout();
}

void Label::awake() {
    Super::awake();
    // visitFields hands out the raw fields, past the setters and their relayout, so the layout is
    // made here.
    relayout();
}

void Label::onDimensionsChanged() {
    // relayout itself sets the dimensions in the resize modes; without the flag that change would
    // start another layout from within the first.
    if (!resizing_) relayout();
}

int Label::linesThatFit(int size) const {
    const float line = FontMetrics::current(engine()).lineHeight(size) + static_cast<float>(spacingY_);
    // The last line needs no spacing below it, so one spacing is added to the height before
    // dividing. Height 64 with lines of 20 and spacing 2 gives 66 / 22 = 3 lines. The small term
    // keeps float rounding from losing a line that just fits.
    int n = line > 0 ? static_cast<int>(std::floor((height() + spacingY_) / line + 1e-4f)) : 0;
    n = std::max(n, 0);
    return maxLineCount_ > 0 ? std::min(n, maxLineCount_) : n;
}

// Fills each line as far as it goes, in one pass. A negative maxLines means no limit, while 0
// keeps no line at all.
Label::Layout Label::lay(const std::u32string& chars, int size, float maxWidth, int maxLines) const {
    const FontMetrics& m = FontMetrics::current(engine());
    const auto gap = static_cast<float>(spacingX_);
    auto width = [&](size_t from, size_t to) {
        float w = 0;
        for (size_t i = from; i < to; ++i) w += m.advance(chars[i], size) + (i > from ? gap : 0);
        return w;
    };

    Layout out;
    const size_t n = chars.size();
    size_t start = 0, lastSpace = std::u32string::npos;
    float w = 0;
    auto endLine = [&](size_t end, size_t next) {
        out.spans.push_back({start, end, next, width(start, end)});
        start = next;
        lastSpace = std::u32string::npos;
        w = 0;
    };
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = chars[i];
        if (c == U'\n') {
            endLine(i, i + 1);
            continue;
        }
        // Computed on each use because endLine moves start: the first character of a line has no
        // gap before it.
        auto advance = [&] { return m.advance(c, size) + (i > start ? gap : 0); };
        // A character at the start of a line is accepted even if it is wider than the label;
        // breaking there would only add an empty line.
        if (w + advance() > maxWidth + 1e-3f && i > start) {
            if (c == U' ') { // a space at the break ends the line and is not printed
                endLine(i, i + 1);
                continue;
            }
            if (lastSpace != std::u32string::npos && !eng::Utf8::isWide(c)) {
                // Latin words move whole to the next line; CJK breaks between any two characters.
                const size_t wordStart = lastSpace + 1;
                // At 10 per character and a width of 50, "ab cdef" overflows at "e": the line ends
                // as "ab", "cd" moves down, and w becomes 20 before "e" is added.
                endLine(lastSpace, wordStart);
                w = width(start, i);
            }
            // Breaks right before the character when there is no space to go back to, when it is
            // wide, or when the moved word still lacks room.
            if (w + advance() > maxWidth + 1e-3f && i > start) endLine(i, i);
        }
        if (c == U' ') lastSpace = i;
        w += advance();
    }
    // A text ending in a line break gets an empty last line here; an empty text gets no line.
    if (n > 0) out.spans.push_back({start, n, n, width(start, n)});

    out.consumed = n;
    if (maxLines >= 0 && out.spans.size() > size_t(maxLines)) {
        out.spans.resize(size_t(maxLines));
        // Counts up to the printed end, not to next, so the break itself is left over too:
        // "ab\ncd" cut to one line consumes 2 of 5 and overflows by 3.
        out.consumed = out.spans.empty() ? 0 : out.spans.back().end;
    }
    for (const Span& s : out.spans) out.size.x = std::max(out.size.x, s.width);
    const auto k = static_cast<float>(out.spans.size());
    if (k > 0) out.size.y = k * m.lineHeight(size) + (k - 1) * static_cast<float>(spacingY_);
    return out;
}

void Label::relayout() {
    const std::u32string chars = eng::Utf8::decode(text_);
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    Layout layout;
    int size = fontSize_;
    switch (overflow_) {
    case Overflow::ResizeFreely:
        layout = lay(chars, size, kUnbounded, maxLineCount_ > 0 ? maxLineCount_ : -1);
        break;
    case Overflow::ResizeHeight:
        layout = lay(chars, size, static_cast<float>(width()), maxLineCount_ > 0 ? maxLineCount_ : -1);
        break;
    case Overflow::ClampContent:
        layout = lay(chars, size, static_cast<float>(width()), linesThatFit(size));
        break;
    case Overflow::ShrinkContent:
        for (; size >= 1; --size) {
            layout = lay(chars, size, static_cast<float>(width()), linesThatFit(size));
            if (layout.consumed >= chars.size()) break;
        }
        // If the text does not fit even at size 1, the loop ends with size 0 while layout still
        // holds the attempt at 1.
        size = std::max(size, 1);
        break;
    }

    lines_.clear();
    for (const Span& s : layout.spans)
        lines_.push_back(
            {eng::Utf8::encode(std::u32string_view(chars).substr(s.begin, s.end - s.begin)), s.width});
    printedSize_ = layout.size;
    printedFontSize_ = size;
    overflowCount_ = static_cast<int>(chars.size() - std::min(layout.consumed, chars.size()));

    resizing_ = true;
    if (overflow_ == Overflow::ResizeFreely)
        setDimensions(static_cast<int>(std::ceil(printedSize_.x)),
                      static_cast<int>(std::ceil(printedSize_.y)));
    else if (overflow_ == Overflow::ResizeHeight)
        setDimensions(width(), static_cast<int>(std::ceil(printedSize_.y)));
    resizing_ = false;
}

void Label::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("text", text_);
    v("fontSize", fontSize_);
    v("overflow", overflow_);
    v("alignment", alignment_);
    v("spacingX", spacingX_);
    v("spacingY", spacingY_);
    v("maxLineCount", maxLineCount_);
}

} // namespace ui
