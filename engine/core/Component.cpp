#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace eng {

Component::~Component() = default;

const ClassInfo& Component::staticClassInfo() {
    static const ClassInfo info("Component", nullptr, nullptr);
    return info;
}

Transform& Component::transform() const { return object_->transform(); }

Engine& Component::engine() const { return object_->engine(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    engine().enabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && !destroyed_ && object_->activeInHierarchy();
}

void Component::invoke(std::string_view method, float delay) { engine().addInvoke(this, method, delay); }

void Component::cancelInvoke(std::string_view method) { engine().cancelInvoke(this, method); }

void Component::startRoutine(Routine routine) { engine().addRoutine(this, std::move(routine)); }

void Component::stopAllRoutines() { engine().stopRoutines(this); }

} // namespace eng
