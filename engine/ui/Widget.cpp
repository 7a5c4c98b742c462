/*
 * Keeps a widget's rectangle, collider and anchored layout in step, and works out whether and how
 * strongly it shows. Size changes from the setters and from the anchors meet in setDimensions,
 * which resizes the collider and then tells subclasses. Anchors are resolved through targetSides
 * in the parent's space and turned into a local position and size by updateAnchors. That layout
 * first runs in start; after it, enabling the widget, setAnchor and, in OnUpdate mode, each update
 * run it again.
 */
#include "engine/ui/Widget.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <cmath>

namespace ui {

using eng::Vec2;
using eng::Vec3;

namespace {
constexpr int kAnchorChainLimit = 8;
}

void Widget::Anchor::visitFields(eng::FieldVisitor& v) {
    v("kind", kind);
    v("target", target);
    v("relative", relative);
    v("absolute", absolute);
}

float Widget::finalAlpha() const {
    float a = color_.a;
    // Only the nearest widget above is asked, since its own result already covers the rest: 0.5
    // under 0.8 under 0.5 gives 0.2.
    for (eng::Object* o = object().parent(); o; o = o->parent())
        if (const Widget* w = o->getComponent<Widget>()) return a * w->finalAlpha();
    return a;
}

void Widget::setDimensions(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size stops here, so anchors laid out every frame do not trigger a collider
    // resize and onDimensionsChanged each time.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (autoResizeBoxCollider_) resizeCollider();
    onDimensionsChanged();
}

Vec2 Widget::pivotOffset() const {
    const int p = static_cast<int>(pivot_);
    // Pivot lists its values row by row from the top, so p % 3 is the column and p / 3 the row:
    // Right is 5, giving (1, 0.5). Reordering the enum breaks this.
    return {(p % 3) * 0.5f, 1.0f - (p / 3) * 0.5f};
}

void Widget::setAutoResizeBoxCollider(bool on) {
    autoResizeBoxCollider_ = on;
    if (on) resizeCollider();
}

void Widget::resizeCollider() {
    auto* box = object().getComponent<eng::BoxCollider>();
    if (!box) return;
    const eng::Rect r = localRect();
    box->size = Vec3(r.width, r.height, 0); // flat, in the widget's plane
    box->center = Vec3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, box->center.z);
}

eng::Rect Widget::localRect() const {
    const Vec2 p = pivotOffset();
    const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    return {-p.x * w, -p.y * h, w, h};
}

std::array<Vec3, 4> Widget::worldCorners() const {
    const eng::Rect r = localRect();
    const eng::Transform& t = transform();
    return {t.transformPoint({r.x, r.y, 0}), t.transformPoint({r.x, r.y + r.height, 0}),
            t.transformPoint({r.x + r.width, r.y + r.height, 0}), t.transformPoint({r.x + r.width, r.y, 0})};
}

Vec3 Widget::worldCenter() const {
    const eng::Rect r = localRect();
    return transform().transformPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
}

Panel* Widget::panel() const { return object().getComponentInParent<Panel>(); }

bool Widget::isVisible() const {
    if (!enabled() || !object().activeInHierarchy() || finalAlpha() < 0.001f) return false;
    // Each panel up the tree must overlap the widget, not only the nearest one that panel()
    // returns.
    for (const eng::Object* o = &object(); o; o = o->parent())
        if (const Panel* p = o->getComponent<Panel>(); p && !p->overlaps(*this)) return false;
    return true;
}

// ---- anchors ----

void Widget::setAnchor(eng::Object* target, int left, int bottom, int right, int top) {
    const Anchor::Kind kind = target ? Anchor::Kind::Target : Anchor::Kind::Screen;
    leftAnchor = {kind, target, 0, left};
    bottomAnchor = {kind, target, 0, bottom};
    // Insets point inwards, so right and top are negated: 10 becomes -10 from the far edge.
    rightAnchor = {kind, target, 1, -right};
    topAnchor = {kind, target, 1, -top};
    if (started_) updateAnchors();
}

bool Widget::isAnchored() const {
    return leftAnchor.kind != Anchor::Kind::None || rightAnchor.kind != Anchor::Kind::None ||
           bottomAnchor.kind != Anchor::Kind::None || topAnchor.kind != Anchor::Kind::None;
}

void Widget::resetAnchors() {
    for (Anchor* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor})
        if (a->kind == Anchor::Kind::Target && !a->target) a->kind = Anchor::Kind::None;
}

void Widget::updateAnchors() { updateAnchors(0); }

bool Widget::targetSides(const Anchor& a, float sides[4]) const {
    std::array<Vec3, 4> corners;
    if (a.kind == Anchor::Kind::Screen) {
        const UICamera* ui = UICamera::forObject(object());
        const eng::Camera* cam = ui ? ui->camera() : nullptr;
        if (!cam) return false;
        // The widget's own depth from the camera puts the screen corners in its plane, so the
        // edges are measured where the widget lies.
        const float d = cam->worldToScreenPoint(transform().position()).z;
        corners = {cam->viewportToWorldPoint({0, 0, d}), cam->viewportToWorldPoint({0, 1, d}),
                   cam->viewportToWorldPoint({1, 1, d}), cam->viewportToWorldPoint({1, 0, d})};
    } else if (eng::Object* t = a.target.get()) {
        if (const Widget* w = t->getComponent<Widget>())
            corners = w->worldCorners();
        else if (const Panel* p = t->getComponent<Panel>(); p && p->hasClipping())
            corners = p->worldClipCorners();
        else
            corners.fill(t->transform().position());
    } else {
        return false;
    }
    // The corners' bounding box in the parent's space is taken, so a rotated target still yields
    // upright sides; without a parent, world space serves.
    const eng::Transform* parent = transform().parent();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const Vec3& c : corners) {
        const Vec3 p = parent ? parent->inverseTransformPoint(c) : c;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    sides[0] = minX;
    sides[1] = minY;
    sides[2] = maxX;
    sides[3] = maxY;
    return true;
}

void Widget::updateAnchors(int guard) {
    // Ends the recursion when anchors form a loop, such as two widgets anchored to each other;
    // calls with guard 0 to 8 do work.
    if (guard > kAnchorChainLimit) return;
    for (const Anchor* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor})
        if (a->kind == Anchor::Kind::Target && a->target)
            if (Widget* w = a->target->getComponent<Widget>(); w && w != this && w->isAnchored())
                w->updateAnchors(guard + 1);

    auto side = [&](const Anchor& a, int lo, float& out) {
        float s[4];
        if (a.kind == Anchor::Kind::None || !targetSides(a, s)) return false;
        // s holds left, bottom, right, top, so lo + 2 is the opposite side: from -100 to 100,
        // relative 1 and absolute -10 give 90.
        out = eng::math::lerpUnclamped(s[lo], s[lo + 2], a.relative) + static_cast<float>(a.absolute);
        return true;
    };
    const Vec3 scale = transform().localScale();
    Vec3 pos = transform().localPosition();
    int w = width_, h = height_;
    const Vec2 pv = pivotOffset();
    float l = 0, r = 0, b = 0, t = 0;
    // An axis is laid out only when both its sides resolve; otherwise its size and position stay.
    // With l 10, r 210, scale 1 and a centre pivot, w is 200 and pos.x 110.
    if (side(leftAnchor, 0, l) && side(rightAnchor, 0, r)) {
        w = static_cast<int>(std::lround(scale.x != 0 ? (r - l) / scale.x : 0));
        pos.x = l + pv.x * (r - l);
    }
    if (side(bottomAnchor, 1, b) && side(topAnchor, 1, t)) {
        h = static_cast<int>(std::lround(scale.y != 0 ? (t - b) / scale.y : 0));
        pos.y = b + pv.y * (t - b);
    }
    transform().setLocalPosition(pos);
    setDimensions(w, h);
}

// ---- lifecycle ----

void Widget::awake() {
    if (autoResizeBoxCollider_) resizeCollider();
}

void Widget::start() {
    started_ = true;
    if (autoResizeBoxCollider_) resizeCollider(); // the collider may have come after the widget
    if (isAnchored()) updateAnchors();
}

void Widget::onEnable() {
    // Before start this is skipped, since start lays the anchors out itself.
    if (started_ && isAnchored()) updateAnchors();
}

void Widget::update() {
    if (anchorUpdate == AnchorUpdate::OnUpdate && isAnchored()) updateAnchors();
}

void Widget::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("color", color_);
    v("width", width_);
    v("height", height_);
    v("depth", depth_);
    v("pivot", pivot_);
    v("autoResizeBoxCollider", autoResizeBoxCollider_);
    v("leftAnchor", leftAnchor);
    v("rightAnchor", rightAnchor);
    v("bottomAnchor", bottomAnchor);
    v("topAnchor", topAnchor);
    v("anchorUpdate", anchorUpdate);
}

} // namespace ui
