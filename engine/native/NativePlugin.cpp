#include "engine/native/NativePlugin.h"

#include "engine/core/Engine.h"
#include "engine/native/FakePlugin.h"

namespace eng {

namespace {

// Each engine has its own plug-in, so a new engine (a new test, a second run) starts without one.
struct InstalledPlugin {
    std::shared_ptr<NativePlugin> plugin;
};

} // namespace

NativePlugin* NativePlugin::current() {
    Engine* engine = Engine::currentOrNull();
    if (!engine || engine->platform().kind != PlatformKind::Android) return nullptr;
    auto& slot = engine->service<InstalledPlugin>();
    if (!slot.plugin) slot.plugin = std::make_shared<FakePlugin>();
    return slot.plugin.get();
}

void NativePlugin::install(std::shared_ptr<NativePlugin> plugin) {
    if (Engine* engine = Engine::currentOrNull())
        engine->service<InstalledPlugin>().plugin = std::move(plugin);
}

} // namespace eng
