// What the engine's own libraries call on it from objects and components: kept out of Engine.h so
// that the public header shows what a game component may use.
#pragma once

#include "engine/core/Engine.h"

namespace eng {

class EngineInternal {
public:
    static void registerComponent(Engine& e, Component* c) { e.registerComponent(c); }
    static void activeChanged(Engine& e, Object* o, bool was) { e.activeChanged(o, was); }
    static void enabledChanged(Engine& e, Component* c) { e.enabledChanged(c); }
    static void addInvoke(Engine& e, Component* c, std::string_view method, float delay) {
        e.addInvoke(c, method, delay);
    }
    static void cancelInvoke(Engine& e, Component* c, std::string_view method) { e.cancelInvoke(c, method); }
    static void addRoutine(Engine& e, Component* c, Routine routine) { e.addRoutine(c, std::move(routine)); }
    static void stopRoutines(Engine& e, Component* c) { e.stopRoutines(c); }
    static void noteUnhandled(Engine& e, std::string_view objectName, std::string_view method) {
        e.noteUnhandled(objectName, method);
    }
    // Runs in each fixed step after the fixed-update hooks, with the step's length: the physics step
    // (bodies, then contacts), installed by engine/physics when its first component wakes.
    static void setFixedStepPass(Engine& e, std::function<void(float)> pass) {
        e.fixedStepPass_ = std::move(pass);
    }
};

} // namespace eng
