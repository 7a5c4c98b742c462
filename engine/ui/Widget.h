// The base of everything the UI draws: a rectangle of width x height layout units around its pivot,
// with a colour, a depth that orders drawing and hits inside its panel, and optional anchors that
// lay its sides out against another widget or the screen. A plain Widget draws nothing itself; it
// gives an object a size (drag surfaces, blockers). Its alpha multiplies down the widget tree: a
// widget fades with every widget above it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Fadable.h"

#include <array>

namespace eng {
class BoxCollider;
}

namespace ui {

class Panel;

class Widget : public eng::Component, public eng::Fadable {
    ENG_COMPONENT(Widget, eng::Component)
public:
    enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    // One side's anchor: the side sits at `relative` (0 = the target's left or bottom, 1 = its right
    // or top) of the target plus `absolute` layout units.
    struct Anchor {
        enum class Kind { None, Target, Screen };
        Kind kind = Kind::None;
        eng::Ref<eng::Object> target;
        float relative = 0;
        int absolute = 0;

        void visitFields(eng::FieldVisitor& v);
    };
    enum class AnchorUpdate { OnEnable, OnUpdate };

    eng::Color color() const { return color_; }
    void setColor(eng::Color color) { color_ = color; }
    float alpha() const override { return color_.a; }
    void setAlpha(float alpha) override { color_.a = alpha; }
    // The alpha it is drawn with: its own times that of every widget above it.
    float finalAlpha() const;

    int width() const { return width_; }
    int height() const { return height_; }
    void setWidth(int width) { setDimensions(width, height_); }
    void setHeight(int height) { setDimensions(width_, height); }
    void setDimensions(int width, int height);
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    Pivot pivot() const { return pivot_; }
    void setPivot(Pivot pivot) {
        pivot_ = pivot;
        if (autoResizeBoxCollider_) resizeCollider(); // the rectangle moved around the pivot
    }
    // The pivot as fractions of the size from the bottom-left: (0.5, 0.5) for Center.
    eng::Vec2 pivotOffset() const;

    // The box collider on the object follows the widget's size.
    bool autoResizeBoxCollider() const { return autoResizeBoxCollider_; }
    void setAutoResizeBoxCollider(bool on);
    void resizeCollider();

    Anchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    AnchorUpdate anchorUpdate = AnchorUpdate::OnEnable;
    // All four sides against a widget (or, with null, the screen), `absolute` units inside its edges.
    void setAnchor(eng::Object* target, int left = 0, int bottom = 0, int right = 0, int top = 0);
    bool isAnchored() const;
    // Re-anchor: forget the sides' targets that are gone, so that updateAnchors skips them.
    void resetAnchors();
    // Lays the anchored sides out now (targets first).
    void updateAnchors();

    // The rectangle in local units: x, y its bottom-left corner.
    eng::Rect localRect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<eng::Vec3, 4> worldCorners() const;
    eng::Vec3 worldCenter() const;

    // The nearest panel above (or on) the widget's object; null when none.
    Panel* panel() const;
    // Drawn: active, enabled, not faded out and not wholly outside a clipping panel.
    bool isVisible() const;

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void update() override;
    // The size changed (labels lay their text out again).
    virtual void onDimensionsChanged() {}

private:
    void updateAnchors(int guard);
    // The target's left, bottom, right and top in this widget's parent space.
    bool targetSides(const Anchor& a, float sides[4]) const;

    eng::Color color_;
    int width_ = 100;
    int height_ = 100;
    int depth_ = 0;
    Pivot pivot_ = Pivot::Center;
    bool autoResizeBoxCollider_ = false;
    bool started_ = false;
};

} // namespace ui
