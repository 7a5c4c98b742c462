/*
 * Looks a method up by name in the target's class info at each call and invokes it with the
 * optional object argument.
 */
#include "engine/ui/EventDelegate.h"

#include "engine/core/Log.h"
#include "engine/scene/FieldVisitor.h"

namespace ui {

void EventDelegate::execute() const {
    eng::Component* c = target.get();
    if (!c || c->destroyed() || method.empty()) return;
    const auto* m = c->classInfo().find(method);
    if (!m) return;
    const eng::Arg arg = argument ? eng::Arg(argument) : eng::Arg();
    // An argument that does not fit is logged, and the remaining delegates still run.
    if (!m->call(c, arg))
        eng::Log::write("UI event " + method + " on " + c->object().name() + ": argument of kind " +
                        arg.kindName() + " does not fit " + c->classInfo().name());
}

void EventDelegate::executeAll(const std::vector<EventDelegate>& delegates) {
    if (delegates.empty()) return;
    // The copy holds references, so a component destroyed by an earlier delegate is still skipped
    // by execute.
    const std::vector<EventDelegate> copy = delegates;
    for (const EventDelegate& d : copy) d.execute();
}

void EventDelegate::visitFields(eng::FieldVisitor& v) {
    v("target", target);
    v("method", method);
    v("argument", argument);
}

} // namespace ui
