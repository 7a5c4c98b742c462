/*
 * Moves a panel's content by drags, scroll bars, momentum and a spring, all through moveContent().
 * No scroll position is stored: bounds() measures the widgets anew, and shifts are worked out from
 * that and the clip rectangle. press() and drag() set the velocity and flags that lateUpdate()
 * acts on: decay while held, otherwise the spring, otherwise momentum. The scroll bars are written
 * from the result by updateScrollbars() and read back by updatePosition().
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>

namespace ui {

using eng::Vec2;
using eng::Vec3;

namespace {
constexpr float kSettled = 0.01f;      // local units: close enough to snap
constexpr float kStopSpeed = 1.0f;     // local units a second
constexpr float kMomentumDecay = 9.0f; // per second, after release
constexpr float kHoldDecay = 20.0f;    // per second, while held still

// The shift of the content along one axis that keeps it inside: aligned to the start (left, or top)
// when it fits, else the smallest shift that makes it cover the clip span.
float axisOffset(float clipLo, float clipHi, float lo, float hi, bool alignHigh) {
    if (hi - lo <= clipHi - clipLo) return alignHigh ? clipHi - hi : clipLo - lo;
    // The content is longer than the clip span here, so the lower limit stays below the upper one,
    // as std::clamp requires. Clip 0..100 with content 20..220 gives limits -120 and -20, so the
    // shift is -20 and the content starts at 0.
    return std::clamp(0.0f, clipHi - hi, clipLo - lo);
}
} // namespace

Panel* ScrollView::panel() const { return object().getComponent<Panel>(); }

Vec2 ScrollView::axes() const {
    switch (movement) {
    case Movement::Horizontal:
        return {1, 0};
    case Movement::Vertical:
        return {0, 1};
    case Movement::Unrestricted:
        return {1, 1};
    }
    return {0, 0};
}

eng::Rect ScrollView::bounds() const {
    const Panel* p = panel();
    if (!p) return {};
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Widget* w : object().getComponentsInChildren<Widget>(false)) {
        // A widget on the view's own object is not content, and disabled widgets take no room.
        if (&w->object() == &object() || !w->enabled()) continue;
        for (const Vec3& c : w->worldCorners()) {
            const Vec3 l = p->transform().inverseTransformPoint(c);
            minX = std::min(minX, l.x);
            maxX = std::max(maxX, l.x);
            minY = std::min(minY, l.y);
            maxY = std::max(maxY, l.y);
        }
    }
    // The limits are still infinite when no widget was counted; returning them would spoil the
    // sums made with the rectangle.
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 ScrollView::constrainOffset() const {
    const Panel* p = panel();
    if (!p) return {0, 0};
    const eng::Rect clip = p->localClipRect();
    const eng::Rect b = bounds();
    const Vec2 ax = axes();
    return {ax.x * axisOffset(clip.x, clip.x + clip.width, b.x, b.x + b.width, false),
            ax.y * axisOffset(clip.y, clip.y + clip.height, b.y, b.y + b.height, true)};
}

bool ScrollView::fits() const {
    const Panel* p = panel();
    if (!p) return true;
    const eng::Rect clip = p->localClipRect();
    const eng::Rect b = bounds();
    const Vec2 ax = axes();
    return (ax.x == 0 || b.width <= clip.width) && (ax.y == 0 || b.height <= clip.height);
}

void ScrollView::moveContent(Vec2 shift) {
    Panel* p = panel();
    if (!p || shift == Vec2(0, 0)) return;
    eng::Transform& t = transform();
    // The shift is in the panel's units but the position is in its parent's, so the scale converts
    // it: at scale 0.5 a shift of 10 moves the position by 5, while the clip offset changes by the
    // full 10.
    const Vec3 s = t.localScale();
    t.setLocalPosition(t.localPosition() + Vec3(shift.x * s.x, shift.y * s.y, 0));
    p->setClipOffset(p->clipOffset() - shift);
    p->refresh();
}

void ScrollView::setDragAmount(float x, float y, bool bars) {
    const Panel* p = panel();
    if (!p) return;
    const eng::Rect clip = p->localClipRect();
    const eng::Rect b = bounds();
    const Vec2 ax = axes();
    Vec2 shift{0, 0};
    // Amount 0 puts the content's start edge on the clip's, 1 its end edge on the clip's end.
    if (ax.x != 0) {
        const float start = clip.x - b.x, end = (clip.x + clip.width) - (b.x + b.width);
        // The shift is relative to where the content is now. With clip 0..100 and content 0..300,
        // start is 0 and end -200, so x = 0.5 shifts by -100. Content that fits goes to its start
        // whatever x is.
        shift.x = b.width > clip.width ? eng::math::lerpUnclamped(start, end, x) : start;
    }
    if (ax.y != 0) {
        // The start is the top, the high end of y, so start and end swap sides compared with x.
        const float start = (clip.y + clip.height) - (b.y + b.height), end = clip.y - b.y;
        shift.y = b.height > clip.height ? eng::math::lerpUnclamped(start, end, y) : start;
    }
    moveContent(shift);
    if (bars) updateScrollbars();
}

Vec2 ScrollView::dragAmount() const {
    const Panel* p = panel();
    if (!p) return {0, 0};
    const eng::Rect clip = p->localClipRect();
    const eng::Rect b = bounds();
    Vec2 amount{0, 0};
    if (b.width > clip.width) {
        const float start = clip.x - b.x, end = (clip.x + clip.width) - (b.x + b.width);
        // The inverse of setDragAmount(): the amount at which the lerp gives a shift of 0. Clip
        // 0..100 and content -50..250 give start 50 and end -150, so 0.25. The divisor is clip
        // width less content width, not zero inside this test.
        amount.x = eng::math::clamp01(-start / (end - start));
    }
    if (b.height > clip.height) {
        const float start = (clip.y + clip.height) - (b.y + b.height), end = clip.y - b.y;
        amount.y = eng::math::clamp01(-start / (end - start));
    }
    return amount;
}

void ScrollView::resetPosition() {
    velocity_ = {0, 0};
    springing_ = false;
    setDragAmount(0, 0, false);
    updateScrollbars();
}

void ScrollView::updatePosition() {
    const ScrollBar* h = horizontalScrollBar.get();
    const ScrollBar* v = verticalScrollBar.get();
    if (!h && !v) return;
    // A missing bar counts as 0, which puts that axis at its start. The bars are not written back,
    // since their values are the input here.
    setDragAmount(h ? h->value() : 0, v ? v->value() : 0, false);
}

void ScrollView::updateScrollbars() {
    const Panel* p = panel();
    if (!p) return;
    const eng::Rect clip = p->localClipRect();
    const eng::Rect b = bounds();
    // Measured before either bar is set, because setValue() may run onChange listeners.
    const Vec2 amount = dragAmount();
    if (ScrollBar* h = horizontalScrollBar.get()) {
        h->setBarSize(b.width > 0 ? std::min(1.0f, clip.width / b.width) : 1.0f);
        h->setValue(amount.x);
    }
    if (ScrollBar* v = verticalScrollBar.get()) {
        v->setBarSize(b.height > 0 ? std::min(1.0f, clip.height / b.height) : 1.0f);
        v->setValue(amount.y);
    }
}

bool ScrollView::restrictWithinBounds(bool instant) {
    const Vec2 off = constrainOffset();
    // A tiny remainder is applied at once and the velocity is kept, so momentum inside the bounds
    // goes on.
    if (glm::length(off) < kSettled) {
        moveContent(off);
        springing_ = false;
        return false;
    }
    if (instant || dragEffect != DragEffect::MomentumAndSpring) {
        moveContent(off);
        springing_ = false;
        updateScrollbars();
    } else {
        springing_ = true;
    }
    // Past the bounds the momentum ends, whether the content was snapped back or left to the
    // spring.
    velocity_ = {0, 0};
    return true;
}

void ScrollView::press(bool pressed) {
    pressed_ = pressed;
    if (pressed) {
        velocity_ = {0, 0};
        springing_ = false;
        return;
    }
    if (dragEffect == DragEffect::None) velocity_ = {0, 0};
    // At 70 the content leaves at twice the smoothed drag speed, at 0 it stops dead.
    velocity_ *= momentumAmount / 35.0f;
    if (restrictWithinPanel && panel() && panel()->hasClipping())
        restrictWithinBounds(dragEffect == DragEffect::None);
}

void ScrollView::drag(const EventHandler::Pointer& pointer) {
    Panel* p = panel();
    const eng::Camera* cam = pointer.camera;
    if (!p || !cam || (disableDragIfFits && fits())) return;
    // The pointer's movement in the panel's plane, in its local units.
    const float depth = cam->worldToScreenPoint(transform().position()).z;
    // Both pointer positions are unprojected at the panel's depth, so the content keeps up with
    // the pointer under a perspective camera too.
    const Vec3 now = cam->screenToWorldPoint({pointer.position.x, pointer.position.y, depth});
    const Vec2 from = pointer.position - pointer.delta;
    const Vec3 before = cam->screenToWorldPoint({from.x, from.y, depth});
    // Subtracting two transformed points cancels the panel's position and leaves its rotation and
    // scale.
    const Vec3 local =
        p->transform().inverseTransformPoint(now) - p->transform().inverseTransformPoint(before);
    const Vec2 ax = axes();
    Vec2 shift{local.x * ax.x, local.y * ax.y};

    const bool bounded = restrictWithinPanel && p->hasClipping();
    // Tested before the move, so the step that first crosses the edge still goes at full speed.
    if (bounded && dragEffect == DragEffect::MomentumAndSpring && glm::length(constrainOffset()) > kSettled)
        shift *= 0.5f; // past the edge: resist
    moveContent(shift);
    if (bounded && dragEffect != DragEffect::MomentumAndSpring) restrictWithinBounds(true);
    updateScrollbars();

    // The floor of 1/240 s avoids a division by zero and keeps a very short frame from giving a
    // huge speed.
    const float dt = std::max(engine().clock().unscaledDeltaTime, 1.0f / 240.0f);
    // A steady 800 units a second builds up as 400, 600, 700 over the first drags.
    velocity_ = 0.5f * (velocity_ + shift / dt); // smoothed over the last drags
    draggedThisFrame_ = true;
}

void ScrollView::lateUpdate() {
    const float dt = engine().clock().unscaledDeltaTime;
    if (dt <= 0) return;
    if (pressed_) {
        // Holding still before the release drains the momentum: after 0.1 s about 14% is left. The
        // exponential makes this independent of the frame rate.
        if (!draggedThisFrame_) velocity_ *= std::exp(-kHoldDecay * dt);
        draggedThisFrame_ = false;
        return;
    }
    if (springing_) {
        const Vec2 off = constrainOffset();
        if (glm::length(off) < kSettled) {
            moveContent(off);
            springing_ = false;
        } else {
            // Covers a fixed share of the remaining way per unit of time: with strength 13 and a
            // 16 ms frame, about 19%.
            moveContent(off * (1.0f - std::exp(-springStrength * dt)));
        }
        updateScrollbars();
        return;
    }
    if (velocity_ == Vec2(0, 0)) return;
    moveContent(velocity_ * dt);
    velocity_ *= std::exp(-kMomentumDecay * dt);
    if (glm::length(velocity_) < kStopSpeed) velocity_ = {0, 0};
    // If this step crossed the edge, the spring takes over from the next frame, or the content is
    // snapped back now.
    if (restrictWithinPanel && panel() && panel()->hasClipping()) restrictWithinBounds(false);
    updateScrollbars();
}

void ScrollView::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("movement", movement);
    v("dragEffect", dragEffect);
    v("restrictWithinPanel", restrictWithinPanel);
    v("disableDragIfFits", disableDragIfFits);
    v("momentumAmount", momentumAmount);
    v("springStrength", springStrength);
    v("horizontalScrollBar", horizontalScrollBar);
    v("verticalScrollBar", verticalScrollBar);
}

} // namespace ui
