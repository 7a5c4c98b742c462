// The world screen: the bottom level of the hub's stack. A tilting world seen through a perspective
// camera holds the mode buttons between two window shutters; its second state is the heroine's panel.
// The world hands a chosen mode to the hub, asks the SDK once per scene load for a lobby message, and
// plays the change between the world and the panel. Every chained step is a call by name on its own
// object.
//
// The panel's own contents live in MenuWorldPanel.cpp, behind the hooks declared at the end; the world
// code calls them at fixed points and does not change when the panel is filled.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/msg/Arg.h"
#include "engine/msg/Record.h"
#include "toolkit/GLevel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class ParticleSystem;
}
namespace ui {
class Button;
class Label;
class PlayTween;
class Sprite;
class Widget;
} // namespace ui
class GimmickDetector;

class MenuWorld : public GLevel {
    ENG_COMPONENT(MenuWorld, GLevel)
public:
    static constexpr int WORLD_MAIN = 0;      // the world, input open
    static constexpr int WORLD_SYLA = 1;      // the heroine's panel, input open
    static constexpr int WORLD_ANIMATING = 2; // input locked

    static constexpr int EMOTION_WINK = 0;
    static constexpr int EMOTION_SMILE_01 = 1;
    static constexpr int EMOTION_SMILE_02 = 2;
    static constexpr int EMOTION_SHY = 3;

    // The level from which the heroine's button opens.
    static constexpr int SYLA_OPEN_LEVEL = 5;

    // A camera offset boxed for "setPerspective" by name: a message carries no vector.
    struct Perspective : eng::Record {
        explicit Perspective(eng::Vec3 p) : value(p) {}
        eng::Vec3 value;
    };

    eng::Vec2 sylaMinAngle{-8, -3};
    eng::Vec2 sylaMaxAngle{8, 3};
    eng::Vec3 PERSPECTIVE_MAIN{0, 0, 825};
    eng::Vec3 PERSPECTIVE_SYLA{0, -23, 1194};

    // ---- set in the scene ----
    eng::Ref<eng::Object> perspectiveCameraObj;
    eng::Ref<eng::Object> worldObj, sylaPrincessObj, sylaPrincessRotateObj;
    eng::Ref<eng::Object> btnStageObj, btnChallengeObj, btnTimeObj, btnBattleObj, btnSurvivalObj, btnBackObj;
    eng::Ref<ui::Label> stageModeLabel, chellangeModeLabel, timeModeLabel, survivalModeLabel;
    eng::Ref<ui::Label> sylaLockLabel, sylaUnlockLabel;
    eng::Ref<eng::Object> sylaLockObj, sylaUnlockObj;
    eng::Ref<ui::Label> sylaNumberLabel;
    eng::Ref<eng::Object> leftWindowObj, rightWindowObj;
    eng::Ref<ui::Sprite> reflectSprite;
    eng::Ref<eng::Object> sylaTitleItemObj, sylaTitleBGObj, sylaGearObj;
    // The panel's buttons the change animation moves.
    eng::Ref<eng::Object> btnSylaRewardObj;
    eng::Ref<eng::Object> btnSylaPotion01Obj, btnSylaPotion02Obj, btnSylaPotion03Obj, btnSylaPotion04Obj;

    // ---- the heroine panel, set in the scene ----
    static constexpr int kSylaRanks = 5;
    static constexpr int kSylaCostumes = 4;
    std::vector<eng::Ref<eng::Object>> sylaCharaObjs;       // one figure per rank (index rank - 1)
    std::vector<eng::Ref<ui::PlayTween>> sylaCharaEmotions; // ranks 1-5, then the rank-5 costumes 1-3
    std::vector<eng::Ref<ui::Widget>> sylaCharaWidgets;     // the figures' widgets, faded at a rank-up
    std::vector<eng::Ref<eng::Object>> sylaLVUpAnimations;  // each with a play-tween trigger of its own
    std::vector<eng::Ref<eng::ParticleSystem>> sylaLVUpParticles;
    eng::Ref<eng::ParticleSystem> sylaLVUpBigParticle;
    std::vector<eng::Ref<ui::Widget>> sylaGimmickWidgets; // the rank-5 costumes, 0 the plain one
    eng::Ref<GimmickDetector> gimmickDetector;
    eng::Ref<eng::Object> sylaRewardClickObj, sylaRewardClickZHTWObj, sylaRewardClickENUSObj;
    eng::Ref<ui::Label> sylaRewardTimeLabel;
    eng::Ref<ui::Sprite> sylaExpSprite, sylaGageSprite;
    eng::Ref<ui::Label> sylaExpLabel, sylaLevelLabel, sylaMaxLevelLabel, sylaTitleLabel;
    eng::Ref<ui::Label> sylaPotionName01Label, sylaPotionName02Label, sylaPotionName03Label, sylaPotionName04Label;

    MenuWorld() = default;

    void changeWorld(int state, eng::Object* listener, const std::string& callback);
    void setPerspective(eng::Vec3 perspective);
    void refreshValue();
    void onGameModeSelected(eng::Object* btnObj);
    void onAndroidBackKeyPressed();
    void onWorldBackHome();
    void onSubMenuBackHome();
    void onWorldStateChanged(int state);
    void playSFX(std::string sfx);
    void onSylaPrincessButtonClicked(eng::Object* btnObj);

    int state() const { return worldState; }
    float winkNextTime() const { return emotionWinkNextTime; }
    float winkTimeCount() const { return emotionWinkTimeCount; }

    // ---- the heroine panel (MenuWorldPanel.cpp) ----
    void updateSylaValueLabel(bool withPotionAnime);
    // The count-up's receiver: floats are exact only up to 2^24.
    void updateSylaExp(float valueExp);
    // The gauge at rest, from the exact experience.
    void updateSylaExp(std::int64_t valueExp);
    void disableButton(eng::Object* btnObj);
    void onGetSylaReward(bool success);
    void onGetSylaRewardEnd(int selection);
    void onUsePotionFailed(int selection);
    void onUsePotion01(int selection);
    void onUsePotion02(int selection);
    void onUsePotion03(int selection);
    void onUsePotion04(int selection);
    void onSylaCharged(bool success);
    void onSylaLevelUpAnimateEnd();
    void onGimmickChangeEnd();
    bool lobbyMessageAsked() const { return offerwallPopupFlag; }

    // ---- answers and chained steps by name ----
    void setPerspectiveByName(std::shared_ptr<Perspective> perspective);
    void onLobbyPopupMessage(eng::Arg::StringList message);
    void onDelayLobbyPopupMessage();
    void onLobbyPopupMessageEnd(int selection);
    void onWindowOpened();
    void onStateChangeToSyla();
    void sylaPrincessUIIn(std::string next);
    void onSylaPrincessUIIn01();
    void onSylaPrincessUIIn02();
    void onSylaPrincessIn();
    void sylaPrincessUIOut(std::string next);
    void onSylaPrincessUIOut01();
    void onSylaPrincessUIOut02();
    void onSylaPrincessExit();
    void onSylaPrincessBack();
    void onWorldMoveHome();

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onLevelInitialize() override;
    void onLevelAdded() override;
    void onLevelStart() override;
    void onLevelUpdate() override;
    void update() override;

private:
    void tilt();
    void askLobbyMessage();
    void afterSteps(eng::Object* target, std::shared_ptr<class CCFiniteTimeAction> action,
                    const std::string& next);
    void potionsTo(bool origins);
    void moveWorld(std::shared_ptr<class CCFiniteTimeAction> move);
    void sendStoredCallback();

    // ---- the heroine panel's hooks (MenuWorldPanel.cpp) ----
    void panelInitialize();
    void panelHideEffects();
    void panelShowOnStateChange();
    void panelRefreshRewardButton();
    void panelRefreshValue();
    void panelLevelUpdate();
    void panelButtonClicked(eng::Object* btnObj);
    static void panelBindMethods(eng::ClassInfo& c);
    void panelVisitFields(eng::FieldVisitor& v);
    // The panel's helpers.
    int shownRank() const;
    int shownCostume() const;
    int figureTrigger(int rank) const;
    void playEmotion(int trigger, int group);
    void playLevelUp(int rank);
    void hideLevelUp(int rank);
    static void playParticle(eng::ParticleSystem* particle);
    void showOnlyFigure(int rank);
    void showOnlyCostume(int costume);
    void onPotionPressed(int potion);
    void onPotionAnswer(int potion, int selection);
    void sendPotion(int potion);
    void changeCostume(int costume);
    void updateWink();
    void restartWink() { emotionWinkTimeCount = 0; }
    void hidePotions(bool fade);
    void fadeFigure(int rank, float from, float to);

    int worldState = WORLD_MAIN;
    eng::Ref<eng::Object> listener;
    std::string callback;
    std::string lobbyMessage;
    std::string uiNext; // the step after the panel's entry or exit
    eng::Vec3 perspectiveOrigin{0, 0, 0};
    float accelerationX = 0, accelerationY = 0;
    eng::Vec3 worldOrigin{0, 0, 0}, sylaPrincessOrigin{0, 0, 0}, sylaTitleItemOrigin{0, 0, 0},
        sylaTitleBGOrigin{0, 0, 0}, btnSylaRewardOrigin{0, 0, 0};
    eng::Vec3 btnSylaPotion01Origin{0, 0, 0}, btnSylaPotion02Origin{0, 0, 0}, btnSylaPotion03Origin{0, 0, 0},
        btnSylaPotion04Origin{0, 0, 0};
    eng::Ref<ui::Button> sylaRewardButton;
    int sylaRankStamp = 0, sylaLevelStamp = 0;
    std::int64_t sylaExpStamp = 0;
    float emotionWinkTimeCount = 0, emotionWinkNextTime = 0;
    int emotionStamp = 0;
    bool offerwallPopupFlag = false;
};
