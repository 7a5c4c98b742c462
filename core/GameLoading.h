// The loader every scene change goes through. LoadLevel fades a mask in over the current scene, passes
// through the nearly empty scene "GameLoading" (where unreferenced resources are released), makes sure
// the account is logged in, runs the hub's queries when the target is "GameMenu", loads the target and
// fades the mask out. The loader lives on the kept object "_GameLoading"; its view (a StructLoading made
// from "Prefabs/StructLoading") goes with each scene, and the frame step makes a new one when it is gone.
//
//   GameLoading::LoadLevel(CONST::SCENE_MENU);
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

#include <string>

class StructLoading;

class GameLoading : public eng::Component {
    ENG_COMPONENT(GameLoading, eng::Component)
public:
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_FADE_IN = 1;  // the mask fades in over the old scene
    static constexpr int STATE_LOADING = 2;  // in the intermediate scene: login and queries
    static constexpr int STATE_FADE_OUT = 3; // the target scene is loading or loaded

    std::string nextScene;
    int loadState = STATE_NONE;
    eng::Ref<StructLoading> loadingObj; // the current view; null once its scene is gone

    // The kept loader, made on first use.
    static GameLoading& Instance();
    // Starts a load of the scene. During a fade-in or in the intermediate scene it only replaces the
    // target: the load under way ends in the last one asked for.
    static void LoadLevel(std::string nextScene);

    static void bindMethods(eng::ClassInfo& c);
    void onFadeInEnd();
    void onDelayNext();
    void onDelayNext2();
    void onDailyInfoReceive(bool success);
    void onAchieveInfoReceive(bool success);
    void onRankingDurationReceive(bool success);
    // Enters STATE_FADE_OUT and loads the target.
    void onNextLevel();
    // Fades the mask out in 0.4 s, then destroys the view.
    void onDelayMaskFadeOut();

protected:
    void update() override;

private:
    void load();
    // A new view under the first UI root, re-texted; null when the template gives none.
    StructLoading* createView();
    void onViewGoneLoading();
    void onViewGoneFadeOut();

    static eng::Singleton<GameLoading> single;
};
