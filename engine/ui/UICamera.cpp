#include "engine/ui/UICamera.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <optional>

namespace ui {

namespace {
// A collider's place in the drawing order: what is drawn later is hit first.
struct HitOrder {
    int panelDepth = 0;
    int widgetDepth = 0;
    float distance = 0;

    bool above(const HitOrder& o) const {
        if (panelDepth != o.panelDepth) return panelDepth > o.panelDepth;
        if (widgetDepth != o.widgetDepth) return widgetDepth > o.widgetDepth;
        return distance < o.distance;
    }
};

// The highest depth among the widgets on active objects of a subtree (none: left unset).
void deepestWidget(const eng::Object& o, std::optional<int>& depth) {
    if (!o.activeInHierarchy()) return;
    for (const auto& c : o.components())
        if (const Widget* w = eng::componentAs<const Widget>(c.get()); w && !w->destroyed())
            depth = depth ? std::max(*depth, w->depth()) : w->depth();
    for (const eng::Object* child : o.children()) deepestWidget(*child, depth);
}

int widgetDepthOf(const eng::Object& o) {
    if (const Widget* w = o.getComponent<Widget>()) return w->depth();
    // A bare collider sorts with the widgets drawn on it.
    std::optional<int> depth;
    deepestWidget(o, depth);
    return depth.value_or(0);
}

// The tree's drawing order: whether a comes after b in a depth-first walk (a parent before its
// children, children in order; components of one object in order). Both are in one tree.
bool laterInTree(const eng::Collider& ca, const eng::Collider& cb) {
    const eng::Object* a = &ca.object();
    const eng::Object* b = &cb.object();
    if (a == b) return ca.creationOrder() > cb.creationOrder();
    auto depthOf = [](const eng::Object* o) {
        int d = 0;
        for (; o->parent(); o = o->parent()) ++d;
        return d;
    };
    int da = depthOf(a), db = depthOf(b);
    for (; da > db; --da) {
        if (a->parent() == b) return true; // below b
        a = a->parent();
    }
    for (; db > da; --db) {
        if (b->parent() == a) return false; // below a
        b = b->parent();
    }
    while (a->parent() != b->parent()) {
        a = a->parent();
        b = b->parent();
    }
    if (!a->parent()) return false;
    for (const eng::Object* sibling : a->parent()->children()) {
        if (sibling == b) return true;
        if (sibling == a) return false;
    }
    return false;
}

bool insideTree(const eng::Object& o, const eng::Object& root) { return &o == &root || o.isChildOf(&root); }

bool insideClipping(const eng::Object& o, eng::Vec3 point) {
    for (const eng::Object* p = &o; p; p = p->parent())
        if (const Panel* panel = p->getComponent<Panel>(); panel && !panel->contains(point)) return false;
    return true;
}
} // namespace

eng::Camera* UICamera::camera() const { return object().getComponent<eng::Camera>(); }

UIRoot* UICamera::root() const {
    if (UIRoot* r = object().getComponentInParent<UIRoot>()) return r;
    return UIRoot::first();
}

bool UICamera::raycast(eng::Vec2 screen, Hit& hit) const {
    const eng::Camera* cam = camera();
    const UIRoot* r = root();
    if (!cam || !r || !cam->pixelRect().contains(screen)) return false;
    const eng::Ray ray = cam->screenPointToRay({screen.x, screen.y, 0});
    const float reach = cam->farClipPlane - cam->nearClipPlane;
    // The engine's list of colliders that can be hit; the shape test comes first, as it is cheap and
    // rejects nearly all of them.
    const eng::Collider* bestCollider = nullptr;
    HitOrder best;
    for (const eng::Collider* c : eng::Collider::active(engine())) {
        eng::Collider::Hit h;
        if (!c->raycast(ray, reach, &h) || !insideTree(c->object(), r->object()) ||
            !insideClipping(c->object(), h.point))
            continue;
        const Panel* p = c->object().getComponentInParent<Panel>();
        const HitOrder order{p ? p->depth() : 0, widgetDepthOf(c->object()), h.distance};
        // Equal rank: the later one in the tree is drawn over the earlier.
        if (bestCollider && (best.above(order) || (!order.above(best) && !laterInTree(*c, *bestCollider))))
            continue;
        best = order;
        bestCollider = c;
        hit = {&c->object(), h.point, h.distance};
    }
    return bestCollider != nullptr;
}

std::vector<UICamera*> UICamera::list() { return eng::Engine::current().findAllActive<UICamera>(); }

UICamera* UICamera::first() { return eng::Engine::current().findFirstActive<UICamera>(); }

UICamera* UICamera::forObject(const eng::Object& o) {
    if (const UIRoot* r = o.getComponentInParent<UIRoot>())
        for (UICamera* c : list())
            if (c->root() == r) return c;
    return first();
}

std::optional<eng::Vec2> UICamera::screenPointOf(const eng::Object& target) {
    const UICamera* ui = forObject(target);
    const eng::Camera* camera = ui ? ui->camera() : nullptr;
    if (!camera) return std::nullopt;
    eng::Vec3 world = target.transform().position();
    if (const auto* box = target.getComponent<eng::BoxCollider>())
        world = target.transform().transformPoint(box->center);
    else if (const auto* widget = target.getComponent<Widget>())
        world = widget->worldCenter();
    const eng::Vec3 s = camera->worldToScreenPoint(world);
    return eng::Vec2(s.x, s.y);
}

void UICamera::onEnable() { EventSystem::of(engine()).add(this); }

void UICamera::onDisable() { EventSystem::of(engine()).remove(this); }

void UICamera::update() { EventSystem::of(engine()).update(); }

void UICamera::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("touchDragThreshold", touchDragThreshold);
    v("mouseDragThreshold", mouseDragThreshold);
}

} // namespace ui
