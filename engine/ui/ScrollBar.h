// A scroll bar: a value from 0 (top or left) to 1 (bottom or right) and the share of the content
// that is visible. With a foreground widget placed over a background widget, it moves and sizes the
// foreground to show them.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace ui {

class ScrollBar : public eng::Component {
    ENG_COMPONENT(ScrollBar, eng::Component)
public:
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    eng::Ref<Widget> background;
    eng::Ref<Widget> foreground;
    std::vector<EventDelegate> onChange;

    float value() const { return value_; }
    void setValue(float value);
    float barSize() const { return barSize_; }
    void setBarSize(float size);

    void visitFields(eng::FieldVisitor& v) override;

private:
    void placeForeground();

    float value_ = 0;
    float barSize_ = 1;
};

} // namespace ui
