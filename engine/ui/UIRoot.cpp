/*
 * Scales a UI tree to a fixed layout height and lists its visible widgets back to front. The scale
 * is set on awake and again whenever setManualHeight is called; drawList gathers and sorts afresh
 * on each call, so there is no cached order to keep up to date.
 */
#include "engine/ui/UIRoot.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace ui {

void UIRoot::setManualHeight(int height) {
    manualHeight_ = std::max(height, 1);
    applyScale();
}

void UIRoot::applyScale() {
    // A height visited straight into the field skips the setter's clamp, hence the second one;
    // 1280 gives 0.0015625.
    const float s = 2.0f * kCameraSize / static_cast<float>(std::max(manualHeight_, 1));
    transform().setLocalScale({s, s, s});
}

void UIRoot::awake() {
    object().setUiRoot(true);
    applyScale();
}

void UIRoot::onDestroy() { object().setUiRoot(false); }

std::vector<UIRoot*> UIRoot::list() { return eng::Engine::current().findAllActive<UIRoot>(); }

UIRoot* UIRoot::first() { return eng::Engine::current().findFirstActive<UIRoot>(); }

std::vector<Widget*> UIRoot::drawList() const {
    struct Entry {
        int panelDepth;
        Widget* widget;
    };
    std::vector<Entry> entries;
    for (Widget* w : object().getComponentsInChildren<Widget>(false)) {
        if (!w->isVisible()) continue;
        const Panel* p = w->panel();
        entries.push_back({p ? p->depth() : 0, w});
    }
    // Stable, so widgets of equal depths keep the order they were gathered in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        return a.widget->depth() < b.widget->depth();
    });
    std::vector<Widget*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.widget);
    return out;
}

void UIRoot::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("manualHeight", manualHeight_);
}

} // namespace ui
