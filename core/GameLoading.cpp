/*
 * Runs a scene change as a small state machine on the kept loader object. Two things move it on:
 * callbacks, bound by name, at the end of action sequences and network queries, and update(),
 * which takes the loss of the view as the sign that a new scene has replaced the old one.
 * loadState tells update() which of the two arrivals it sees, the intermediate scene or the
 * target. nextScene stays replaceable until onNextLevel passes it to the engine.
 */
#include "core/GameLoading.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCDestroy.h"
#include "actions/CCEaseBack.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/Networking.h"
#include "core/StructLoading.h"
#include "engine/core/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "toolkit/GAudio.h"

namespace {

constexpr float kFrameWait = 0.016f; // one frame, so that the view is drawn before it moves
constexpr float kMaskFadeTime = 0.4f;
constexpr float kPictureScaleTime = 0.5f;
constexpr float kMusicFadeTime = 0.4f;

void setScale(const eng::Ref<eng::Object>& o, float scale) {
    if (o) o->transform().setLocalScale({scale, scale, scale});
}

std::shared_ptr<CCActionInterval> fadeMask(const StructLoading& view, float from, float to) {
    return CCActionWidget::FadeWidget(kMaskFadeTime, view.maskSprite.get(), from, to);
}

} // namespace

eng::Singleton<GameLoading> GameLoading::single{"_GameLoading", eng::Singleton<GameLoading>::Kept};

GameLoading& GameLoading::Instance() { return single.get(); }

void GameLoading::LoadLevel(std::string nextScene) {
    GameLoading& loader = Instance();
    loader.nextScene = std::move(nextScene);
    // A load already under way picks the new target up when it gets there.
    if (loader.loadState == STATE_FADE_IN || loader.loadState == STATE_LOADING) return;
    // Also reached in STATE_FADE_OUT: the earlier target has already gone to the engine by then,
    // so a new target needs a whole new load.
    loader.load();
}

void GameLoading::load() {
    // A view is still here when the last load's fade-out has not finished; it is reset and used
    // again instead of putting a second one on top.
    StructLoading* view = loadingObj.get();
    if (view) {
        view->resetValue();
    } else if (!(view = createView())) {
        // Without a view there is nothing to fade: the scene changes all the same.
        engine().loadScene(nextScene);
        return;
    }
    if (view->imageObj) {
        // A fade-out still running from the last load would destroy the view under this one.
        CocosAction::StopAllActions(view->imageObj.get());
        // The picture stays hidden while the mask fades in; it is shown by the view made in the
        // intermediate scene.
        view->imageObj->setActive(false);
    }
    if (view->maskSprite) {
        view->maskSprite->object().setActive(true);
        view->maskSprite->setAlpha(0);
    }
    loadState = STATE_FADE_IN;

    GAudio::stopBGM(kMusicFadeTime);
    GAudio::stopAllLoopSFX();

    // Runs on the loader's own object, so stopping the picture's actions does not cancel it.
    CocosAction::RunAction(&object(),
                           CCSequence::create({CCDelayTime::create(kFrameWait), fadeMask(*view, 0, 1),
                                               CCCallFunc::create(&object(), "onFadeInEnd")}));
}

StructLoading* GameLoading::createView() {
    ui::UIRoot* root = ui::UIRoot::first();
    eng::Object* o = engine().instantiate(CONST::PREFAB_STRUCT_LODING, root ? &root->object() : nullptr);
    StructLoading* view = o ? o->getComponent<StructLoading>() : nullptr;
    if (!view) {
        eng::Log::write(std::string("GameLoading: the template \"") + CONST::PREFAB_STRUCT_LODING +
                        "\" gives no loading view");
        // An instance without the component would stay in the scene with nothing holding it, so it
        // is removed before giving up.
        if (o) engine().destroy(o);
        return nullptr;
    }
    o->transform().setLocalPosition({0, 0, 0});
    o->transform().setLocalScale({1, 1, 1});
    view->resetValue();
    // Filling loadingObj also makes update() return early until this view goes in its turn.
    loadingObj = view;
    return view;
}

void GameLoading::onFadeInEnd() {
    loadState = STATE_LOADING;
    engine().loadScene(CONST::SCENE_LOADING);
}

void GameLoading::update() {
    // While the view exists, the scene it belongs to has not been replaced yet. In STATE_NONE and
    // STATE_FADE_IN a missing view needs no answer.
    if (loadingObj) return;
    if (loadState == STATE_LOADING)
        onViewGoneLoading();
    else if (loadState == STATE_FADE_OUT)
        onViewGoneFadeOut();
}

// In the intermediate scene: the old scene's resources can go, and the picture pops in.
void GameLoading::onViewGoneLoading() {
    engine().resources().unloadUnused();
    StructLoading* view = createView();
    // Without a picture there is no sequence to end in onDelayNext, so the load is carried on by
    // hand.
    if (!view || !view->imageObj) return onDelayNext();
    setScale(view->imageObj, 0);
    CocosAction::RunAction(view->imageObj.get(),
                           CCSequence::create({CCDelayTime::create(kFrameWait),
                                               CCEaseBackOut::create(CCScaleTo::create(kPictureScaleTime, 1)),
                                               CCCallFunc::create(&object(), "onDelayNext")}));
}

// In the target scene: the picture pops out, then the mask fades away with the view.
void GameLoading::onViewGoneFadeOut() {
    StructLoading* view = createView();
    // Set before the view is checked, so that update() does not come back here when no view could
    // be made, and a LoadLevel from now on starts a full load.
    loadState = STATE_NONE;
    if (!view || !view->imageObj) return;
    // The new view's mask begins opaque, the value the fade below starts from, so the target scene
    // stays covered while the picture shrinks.
    if (view->maskSprite) view->maskSprite->setAlpha(1);
    // Must run on the picture: load() cancels a running fade-out by stopping the actions of that
    // object. The last step destroys the whole view, which update() ignores in STATE_NONE.
    CocosAction::RunAction(view->imageObj.get(),
                           CCSequence::create({CCDelayTime::create(kFrameWait),
                                               CCEaseBackIn::create(CCScaleTo::create(kPictureScaleTime, 0)),
                                               CCDelayTime::create(kFrameWait), fadeMask(*view, 1, 0),
                                               CCDestroy::create(&view->object())}));
}

void GameLoading::onDelayNext() {
    // Both ways lead to onDelayNext2: at once when the account is logged in, otherwise as the
    // login's callback.
    if (Networking::IsLogin()) return onDelayNext2();
    Networking::Login(&object(), "onDelayNext2");
}

void GameLoading::onDelayNext2() {
    // The target is looked at here, after the login, so a LoadLevel made during the login still
    // decides whether the queries run. One made during the queries changes just the scene that is
    // loaded at their end.
    if (nextScene != CONST::SCENE_MENU) return onNextLevel();
    // The hub shows fresh periods and missions on every visit.
    Networking::ResetLoadingOptimize();
    Networking::QueryDailyInfo(&object(), "onDailyInfoReceive");
}

// The three queries run one after another, each callback starting the next. The result flag is
// ignored in all of them, so a failed query does not hold up the scene change.
void GameLoading::onDailyInfoReceive(bool) {
    Networking::QueryAchieveInfo(&object(), "onAchieveInfoReceive");
}

void GameLoading::onAchieveInfoReceive(bool) {
    Networking::QueryRankingDuration(&object(), "onRankingDurationReceive");
}

void GameLoading::onRankingDurationReceive(bool) { onNextLevel(); }

void GameLoading::onNextLevel() {
    // update() acts on this state when the intermediate scene's view is gone, that is, once the
    // target has taken over.
    loadState = STATE_FADE_OUT;
    engine().loadScene(nextScene);
}

void GameLoading::onDelayMaskFadeOut() {
    StructLoading* view = loadingObj.get();
    if (!view) return;
    CocosAction::RunAction(&view->object(),
                           CCSequence::create({fadeMask(*view, 1, 0), CCDestroy::create(&view->object())}));
}

void GameLoading::bindMethods(eng::ClassInfo& c) {
    c.bind("onFadeInEnd", &GameLoading::onFadeInEnd);
    c.bind("onDelayNext", &GameLoading::onDelayNext);
    c.bind("onDelayNext2", &GameLoading::onDelayNext2);
    c.bind("onDailyInfoReceive", &GameLoading::onDailyInfoReceive);
    c.bind("onAchieveInfoReceive", &GameLoading::onAchieveInfoReceive);
    c.bind("onRankingDurationReceive", &GameLoading::onRankingDurationReceive);
    c.bind("onNextLevel", &GameLoading::onNextLevel);
    c.bind("onDelayMaskFadeOut", &GameLoading::onDelayMaskFadeOut);
}
