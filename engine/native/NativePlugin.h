// The native plug-in as the game reaches it: static methods of named classes, called by method name
// with boxed arguments, and static fields read by name. It answers asynchronous work later, as one
// string sent to a method of a named scene object (Engine::postToNamed).
//
// Only Android has one. This stand-in has no device behind it, so an Android engine gets a FakePlugin
// unless a test installs its own; every other platform has none.
#pragma once

#include "engine/native/NativeValue.h"

#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class NativePlugin {
public:
    virtual ~NativePlugin() = default;

    // The result is none for a method without one.
    virtual NativeValue callStatic(std::string_view className, std::string_view method,
                                   std::vector<NativeValue> args) = 0;
    virtual NativeValue getStatic(std::string_view className, std::string_view field) = 0;

    // The current engine's plug-in; null off Android or with no engine.
    static NativePlugin* current();
    // Gives the current engine this plug-in (replacing the one it had).
    static void install(std::shared_ptr<NativePlugin> plugin);
};

} // namespace eng
