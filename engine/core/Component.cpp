/*
 * Forwards a component's requests to its object and engine, which hold the timers and routines.
 * The engine is reached through the object, so nearly everything here needs object_ set first; a
 * component not yet attached would dereference null.
 */
#include "engine/core/Component.h"

#include "engine/core/EngineInternal.h"

namespace eng {

Component::~Component() = default;

const ClassInfo& Component::staticClassInfo() {
    static const ClassInfo info("Component", nullptr, nullptr);
    return info;
}

Transform& Component::transform() const { return object_->transform(); }

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
    // Setting the same value again stops here, so the engine hears of real changes only, after the
    // flag holds the new value.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    EngineInternal::enabledChanged(engine(), this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && object_->activeInHierarchy();
}

void Component::invoke(std::string_view method, float delay) {
    EngineInternal::addInvoke(engine(), this, method, delay);
}

void Component::cancelInvoke(std::string_view method) {
    EngineInternal::cancelInvoke(engine(), this, method);
}

void Component::startRoutine(Routine routine) {
    EngineInternal::addRoutine(engine(), this, std::move(routine));
}

void Component::stopAllRoutines() { EngineInternal::stopRoutines(engine(), this); }

} // namespace eng
