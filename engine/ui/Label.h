// A widget that prints text: UTF-8 with "\n" line breaks, Latin and CJK, laid out with the engine's
// font metrics. Markup is always off: a text from the server or another player is shown exactly as
// given, "[ff0000]" included. By overflow mode the label grows to its text (ResizeFreely), grows in
// height only (ResizeHeight), drops what does not fit and counts it (ClampContent), or shrinks its
// font until everything fits (ShrinkContent).
#pragma once

#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace ui {

class Label : public Widget {
    ENG_COMPONENT(Label, Widget)
public:
    enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
    enum class Alignment { Left, Center, Right };
    struct Line {
        std::string text;
        float width = 0;
    };

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    Overflow overflow() const { return overflow_; }
    void setOverflow(Overflow overflow);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment) { alignment_ = alignment; }
    int spacingX() const { return spacingX_; }
    int spacingY() const { return spacingY_; }
    void setSpacing(int x, int y);
    // 0: as many lines as fit.
    int maxLineCount() const { return maxLineCount_; }
    void setMaxLineCount(int count);

    // The printed text: its lines, their size and the font size used (smaller when shrunk).
    const std::vector<Line>& lines() const { return lines_; }
    eng::Vec2 printedSize() const { return printedSize_; }
    int printedFontSize() const { return printedFontSize_; }
    // Characters (code points, line breaks included) that did not fit a clamped label.
    int overflowCount() const { return overflowCount_; }

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void onDimensionsChanged() override;

private:
    struct Span {
        size_t begin, end, next; // printed [begin, end); the next line starts at next
        float width;
    };
    struct Layout {
        std::vector<Span> spans;
        eng::Vec2 size{0, 0};
        size_t consumed = 0;
    };
    void relayout();
    Layout lay(const std::u32string& chars, int size, float maxWidth, int maxLines) const;
    int linesThatFit(int size) const;

    std::string text_;
    int fontSize_ = 20;
    Overflow overflow_ = Overflow::ShrinkContent;
    Alignment alignment_ = Alignment::Left;
    int spacingX_ = 0;
    int spacingY_ = 0;
    int maxLineCount_ = 0;

    std::vector<Line> lines_;
    eng::Vec2 printedSize_{0, 0};
    int printedFontSize_ = 20;
    int overflowCount_ = 0;
    bool resizing_ = false;
};

} // namespace ui
