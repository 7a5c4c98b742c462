/*
 * Gives Singleton's get() its host object; only a Kept one is exempted from unloading with its
 * scene.
 */
#include "engine/core/Singleton.h"

#include "engine/core/Engine.h"

namespace eng {

Object* SingletonBase::makeObject(const std::string& name, Lifetime lifetime) {
    Engine& engine = Engine::current();
    Object* object = engine.createObject(name);
    if (lifetime == Kept) engine.dontDestroyOnLoad(object);
    return object;
}

} // namespace eng
