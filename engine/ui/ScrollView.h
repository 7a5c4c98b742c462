// Scrolls the content of the clipping panel on its object. Dragging moves the panel and shifts its
// clip offset the opposite way, so the clip region stays still on screen while the panel's children
// move in world space. The content is the union of the widgets under the panel; it is kept inside its
// bounds: at the top-left when it fits, else covering the whole clip region. Past the bounds a drag
// goes at half speed and springs back on release (MomentumAndSpring), or stops at the edge.
// Positions, bounds and speeds are in the panel's local units.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandler.h"
#include "engine/ui/ScrollBar.h"

namespace ui {

class Panel;

class ScrollView : public eng::Component {
    ENG_COMPONENT(ScrollView, eng::Component)
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Vertical;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float momentumAmount = 35; // 35 keeps the speed of the drag at release
    float springStrength = 13;
    eng::Ref<ScrollBar> horizontalScrollBar;
    eng::Ref<ScrollBar> verticalScrollBar;

    Panel* panel() const;
    // The content's rectangle in the panel's local space (empty at 0, 0 without widgets).
    eng::Rect bounds() const;
    // The shift that would bring the content back inside its bounds; zero when it is.
    eng::Vec2 constrainOffset() const;

    // Content top at the clip region's top (and left at its left).
    void resetPosition();
    // Moves the content to where the scroll bars say.
    void updatePosition();
    void updateScrollbars();
    // 0 = top / left, 1 = bottom / right, on the axes it moves along.
    void setDragAmount(float x, float y, bool updateScrollbars);
    eng::Vec2 dragAmount() const;
    // Shifts the content (the panel and, opposite, its clip offset) by local units.
    void moveContent(eng::Vec2 shift);
    // Brings the content inside its bounds, at once or by the spring; false when it was inside.
    bool restrictWithinBounds(bool instant);

    // From the drag forwarders.
    void press(bool pressed);
    void drag(const EventHandler::Pointer& pointer);
    bool isPressed() const { return pressed_; }
    bool isMoving() const { return springing_ || velocity_ != eng::Vec2(0, 0); }
    eng::Vec2 velocity() const { return velocity_; }

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void lateUpdate() override;

private:
    eng::Vec2 axes() const;
    bool fits() const;

    bool pressed_ = false;
    bool draggedThisFrame_ = false;
    bool springing_ = false;
    eng::Vec2 velocity_{0, 0};
};

} // namespace ui
