// GameSystem's frame step: real and frame clocks, the touch effect, active time, heart recovery, stage
// staleness and the two countdowns; the local notifications on focus changes; the back-key test.
#include "core/CONST.h"
#include "core/GameMenuHub.h"
#include "core/GameSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "sdk/Tamberlyn2.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr float kIdleAfter = 5;          // seconds of frame time after the last press
constexpr float kEffectInterval = 0.08f; // seconds of real time between touch effects
constexpr float kStageStaleAfter = 120;  // seconds of frame time

} // namespace

GTouch* GameSystem::touch() {
    GTouch* area = touchDetector.get();
    // The camera goes with each scene; the next scene's UI camera takes its place.
    if (area && !area->useCamera)
        if (ui::UICamera* eye = ui::UICamera::first()) area->useCamera = eye->camera();
    return area;
}

eng::ParticleSystem* GameSystem::getTouchParticle() {
    std::erase_if(effectParticleList, [](const eng::Ref<eng::ParticleSystem>& p) { return !p; });
    for (const eng::Ref<eng::ParticleSystem>& p : effectParticleList)
        if (!p->isPlaying()) return p.get();
    ui::UIRoot* root = ui::UIRoot::first();
    eng::Object* made = engine().instantiate(CONST::PREFAB_TOUCH_PARTICLE, root ? &root->object() : nullptr);
    auto* particles = made ? made->getComponent<eng::ParticleSystem>() : nullptr;
    if (!particles) {
        eng::Log::write("GameSystem.getTouchParticle(): the template has no particle system");
        if (made) engine().destroy(made);
        return nullptr;
    }
    made->transform().setLocalScale({1, 1, 1});
    effectParticleList.emplace_back(particles);
    return particles;
}

bool GameSystem::AndroidBackKey() {
    eng::Engine& engine = eng::Engine::current();
    switch (engine.platform().kind) {
    case eng::PlatformKind::Android:
    case eng::PlatformKind::Other: // the desktop: Escape is its back key
        return engine.input().escapeDown();
    case eng::PlatformKind::WindowsEditor:
        return engine.input().mouseButtonDown(1);
    default:
        return false;
    }
}

void GameSystem::update() {
    const double now = eng::Time::realtimeSinceStartup();
    realTimeDelta = static_cast<float>(now - realTimeStamp);
    realTimeStamp = now;
    const float frameTime = eng::Time::deltaTime();
    sleepTimeCount += frameTime;
    effectTimeCount += realTimeDelta;
    touchEffect();
    if (sleepTimeCount < kIdleAfter) activeTimeCount += frameTime;
    recoverHearts();
    stageQueryTimeCount += frameTime;
    if (stageQueryTimeCount >= kStageStaleAfter) {
        stageQueryTimeCount = 0;
        isStageQueried = false;
    }
    countDown(gamePresentCooldown);
    countDown(gameSylaNextReward);
}

void GameSystem::touchEffect() {
    GTouch* area = touch();
    if (!area) return;
    const int state = area->getState();
    if (state == GTouch::TOUCH_PRESS) sleepTimeCount = 0;
    if (effectTimeCount < kEffectInterval || (state != GTouch::TOUCH_PRESS && state != GTouch::TOUCH_DRAG))
        return;
    const eng::Vec3 at = area->getPointerInWorld(0);
    if (at != touchPositionStamp) {
        effectTimeCount = 0;
        if (eng::ParticleSystem* particles = getTouchParticle()) {
            particles->transform().setPosition(at);
            particles->play();
        }
    }
    touchPositionStamp = at;
}

int GameSystem::heartInterval() const { return getSettingInt(CONST::KEY_HEART_TIME) * 60; }

void GameSystem::recoverHearts() {
    const std::shared_ptr<Tamberlyn2::GameData> data = Tamberlyn2::GetGameData();
    if (!data) return;
    data->heartTime -= realTimeDelta;
    bool added = false;
    if (data->heartTime <= 0) {
        // Every interval that has passed adds its heart, and the overshoot counts towards the next:
        // a frame that carries an hour back from the background brings every heart of that hour.
        const int max = maxHeart();
        const float interval = static_cast<float>(heartInterval());
        while (data->heartTime <= 0 && data->heart < max) {
            ++data->heart;
            data->heartTime += interval;
            added = true;
        }
        if (data->heart >= max) data->heartTime = 0;
    }
    if (GameMenuHub* hub = GameMenuHub::Instance()) hub->resetHeartLabel(added);
}

void GameSystem::countDown(float& seconds) const {
    if (seconds <= 0) return;
    seconds -= realTimeDelta;
    if (seconds > 0) return;
    seconds = 0;
    if (GameMenuHub* hub = GameMenuHub::Instance()) hub->resetValueLabel();
}

void GameSystem::onApplicationFocus(bool focus) {
    if (!focus) return scheduleNotifications();
    for (const int id : {NOTIFY_ID_HEART, NOTIFY_ID_PRESENT, NOTIFY_ID_SYLA})
        Tamberlyn2::AndroidCancelNotification(id);
}

void GameSystem::scheduleNotifications() const {
    std::string title;
    const auto notify = [&](int id, const char* text, std::int64_t seconds) {
        if (title.empty()) title = Tamberlyn2::GetAppName();
        Tamberlyn2::AndroidNotification(id, CONST::ANDROID_APP_ICON_ID, title, getText(text), seconds);
    };
    const int missing = maxHeart() - heart();
    // Without a recovery time nothing is on its way back: a "hearts full" now would be untrue.
    if (notifyHeart() && missing > 0 && heartRecovery() > 0) {
        const std::int64_t more = missing > 1 ? missing - 1 : 0;
        notify(NOTIFY_ID_HEART, "TEXT_NOTIFICATION_HEART_MESSAGE",
               static_cast<std::int64_t>(heartRecovery()) + more * heartInterval());
    }
    if (notifyPresent() && gamePresentCooldown > 0)
        notify(NOTIFY_ID_PRESENT, "TEXT_NOTIFICATION_PRESENT_MESSAGE",
               static_cast<std::int64_t>(gamePresentCooldown));
    if (notifySyla() && gameSylaNextReward > 0)
        notify(NOTIFY_ID_SYLA, "TEXT_NOTIFICATION_SYLA_MESSAGE",
               static_cast<std::int64_t>(gameSylaNextReward));
}
