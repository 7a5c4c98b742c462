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

int widgetDepthOf(const eng::Object& o) {
    if (const Widget* w = o.getComponent<Widget>()) return w->depth();
    // A bare collider sorts with the widgets drawn on it.
    bool any = false;
    int depth = 0;
    for (const Widget* w : o.getComponentsInChildren<Widget>(false)) {
        depth = any ? std::max(depth, w->depth()) : w->depth();
        any = true;
    }
    return depth;
}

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
    bool found = false;
    HitOrder best;
    for (const eng::Collider* c : r->object().getComponentsInChildren<eng::Collider>(false)) {
        eng::Collider::Hit h;
        if (!c->raycast(ray, reach, &h) || !insideClipping(c->object(), h.point)) continue;
        const Panel* p = c->object().getComponentInParent<Panel>();
        const HitOrder order{p ? p->depth() : 0, widgetDepthOf(c->object()), h.distance};
        // Equal rank: the later one in the tree is drawn over the earlier.
        if (found && best.above(order)) continue;
        best = order;
        hit = {&c->object(), h.point, h.distance};
        found = true;
    }
    return found;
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
