/*
 * Calls the stored click and press handlers with the listener's own object; get looks for a
 * listener before adding one, so repeated calls reach the same handlers.
 */
#include "engine/ui/ClickListener.h"

namespace ui {

ClickListener& ClickListener::get(eng::Object& object) {
    if (auto* l = object.getComponent<ClickListener>()) return *l;
    return *object.addComponent<ClickListener>();
}

void ClickListener::onPointerClick(const Pointer&) {
    // A copy: the handler may replace itself.
    if (const ClickHandler h = onClick_) h(&object());
}

void ClickListener::onPointerPress(const Pointer&, bool pressed) {
    if (const PressHandler h = onPress_) h(&object(), pressed);
}

} // namespace ui
