/*
 * Boots an engine against scripted answers, logs in, loads the menu scene and hands the hub over
 * once its state has been checked. The answers go into the transport before the engine is made and
 * the guide records are set before the scene loads. A failed check returns an empty hub, so
 * callers test the engine pointer.
 */
#include "bench/support/HubAtRest.h"

#include "bench/support/ScriptedLogin.h"
#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Builder.h"
#include "engine/ui/Label.h"
#include "gameplay/GuidesInfo.h"
#include "menus/GameMenu.h"
#include "menus/MenuWorld.h"
#include "toolkit/GimmickDetector.h"

#include <string>

namespace quiz::bench {

namespace {
constexpr float kDt = 1.0f / 60;
constexpr const char* kNoHeartClock = "--:--"; // what the heart clock shows when it does not run
} // namespace

HubAtRest HubAtRest::open(int level) {
    HubAtRest hub;
    hub.web = scriptedLogin(R"({"uid":"u-1","name":"Mika","level":)" + std::to_string(level) +
                            R"(,"coin":120,"diamond":9,"heart":3,"next_heart":86400})");
    hub.answer(Networking::ACTION_SYLA_INFO,
               R"({"base":5,"level":40,"exp":20000000,"uncollect_exp":3000,"next_reward_time":86400})");
    eng::EngineConfig config;
    config.transport = hub.web;
    hub.engine = std::make_unique<eng::Engine>(config);
    eng::Engine& engine = *hub.engine;
    for (int type = 0; type < GuidesInfo::GUIDE_COUNT; ++type)
        engine.prefs().setInt(GuidesInfo::RecordKey(static_cast<GuidesInfo::GuidesType>(type)), 1);
    ui::Builder::root(engine); // the connecting mask stands under it
    Networking::Login(nullptr, "");
    // Waits at most 600 frames, ten seconds of game time; the menu scene is loaded only after the
    // login is through.
    if (!engine.runUntil([] { return Networking::IsLogin(); }, 600, 30, kDt)) return {};
    engine.loadScene(CONST::SCENE_MENU);
    engine.runFor(3);
    GameMenu* menu = GameMenu::Instance();
    const MenuWorld* world = menu ? menu->menuWorld.get() : nullptr;
    // The run above has a fixed length and reports nothing, so the outcome is checked here: the
    // world must be the current menu, in its main state and unlocked.
    if (!world || menu->Current() != world || world->state() != MenuWorld::WORLD_MAIN || menu->isLocked())
        return {};
    if (!menu->heartRecoveryTimeLabel || menu->heartRecoveryTimeLabel->text() == kNoHeartClock) return {};
    return hub;
}

HubAtRest HubAtRest::openWithTheHeroinePanel() {
    HubAtRest hub = open(MenuWorld::SYLA_OPEN_LEVEL);
    if (!hub.engine) return {};
    MenuWorld* world = GameMenu::Instance()->menuWorld.get();
    world->onGameModeSelected(world->btnBattleObj.get());
    if (!hub.stepUntil([&] { return world->state() == MenuWorld::WORLD_SYLA; })) return {};
    hub.engine->runFor(1);
    const bool countdown = world->sylaRewardTimeLabel && world->sylaRewardTimeLabel->object().activeInHierarchy();
    const bool armed = world->gimmickDetector && world->gimmickDetector->object().activeInHierarchy();
    // The hub moves out when all three conditions hold; otherwise the local one, engine included,
    // is destroyed on return.
    return countdown && armed && !GameMenu::Instance()->isLocked() ? std::move(hub) : HubAtRest{};
}

// The transport is shared with the engine, so an answer added here also reaches an engine that is
// already running.
void HubAtRest::answer(const char* action, const std::string& payload) const {
    web->answerAlways(eng::FakeTransport::action(action), eng::FakeTransport::Answer::ok(success(payload)));
}

bool HubAtRest::stepUntil(const std::function<bool()>& done, float seconds) const {
    // The time limit becomes a frame count, 10 s being about 600 frames; the cast drops any
    // fraction.
    return engine->runUntil(done, static_cast<int>(seconds / kDt), 30, kDt);
}

} // namespace quiz::bench
