#include "bench/support/EntertainmentHub.h"

#include "bench/support/ScriptedLogin.h"
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Builder.h"
#include "gameplay/GuidesInfo.h"
#include "menus/GameMenu.h"
#include "menus/MenuEntertainment.h"

namespace quiz::bench {

EntertainmentHub openEntertainmentHub() {
    eng::EngineConfig config;
    config.transport = scriptedLogin(R"({"uid":"u-1","name":"Mika","level":3,"coin":120,"heart":5})");
    EntertainmentHub hub{std::make_unique<eng::Engine>(config)};
    eng::Engine& engine = *hub.engine;
    for (int type = 0; type < GuidesInfo::GUIDE_COUNT; ++type)
        engine.prefs().setInt(GuidesInfo::RecordKey(static_cast<GuidesInfo::GuidesType>(type)), 1);
    ui::Builder::root(engine);
    Networking::Login(nullptr, "");
    if (!engine.runUntil([] { return Networking::IsLogin(); }, 600, 30, 1.0f / 60)) return hub;
    engine.loadScene(CONST::SCENE_MENU);
    engine.runFor(3);
    GameMenu* menus = GameMenu::Instance();
    if (!menus) return hub;
    hub.menu = dynamic_cast<MenuEntertainment*>(menus->menuEntertainment.get());
    if (hub.menu) menus->onMenuButtonClicked(menus->btnMenuEntertainmentObj.get());
    engine.runFor(2);
    return hub;
}

} // namespace quiz::bench
