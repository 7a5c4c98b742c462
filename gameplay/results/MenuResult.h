// The results of the game just played: the hub pushes it when it starts after a game. It shows the
// result panel of the mode (a child level), hosts the title banner and the level-up animation the panels
// call, forwards taps to the panel so that they skip its phases, and leaves when the panel is done: to
// stage select in stage mode (after a fresh stage record), back to the world in the ranked modes.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "menus/MenuBehaviour.h"

#include <memory>
#include <string>
#include <vector>

class CCFiniteTimeAction;
class GTouch;
class MenuSetting;
namespace ui {
class Label;
class Widget;
} // namespace ui

class MenuResult : public MenuBehaviour {
    ENG_COMPONENT(MenuResult, MenuBehaviour)
public:
    static constexpr int STATE_ANIMATING = 0;
    static constexpr int STATE_NONE = 1; // operable

    // One row of the ranking excerpt: the row object, its placeholder line (shown while the row is
    // empty) and its three texts.
    struct RankRow {
        eng::Object* contentObj = nullptr;
        eng::Object* lineObj = nullptr;
        ui::Label* rankLabel = nullptr;
        ui::Label* nameLabel = nullptr;
        ui::Label* valueLabel = nullptr;
    };

    // ---- set in the scene ----
    eng::Ref<MenuSetting> menuSetting;
    eng::Ref<MenuBehaviour> menuStage;
    eng::Ref<GLevel> resultStage, resultTimeAttack, resultChallenge, resultSurvival;
    eng::Ref<GTouch> fullscreenTouch;
    eng::Ref<ui::Widget> backgroundObj;
    eng::Ref<eng::Object> clearTitleObj, clearFailedTitleObj;
    eng::Ref<ui::Label> clearTitleLabel, clearFailedTitleLabel;
    eng::Ref<eng::Object> levelUpObj;
    eng::Ref<ui::Widget> lvupMaskSprite;
    eng::Ref<eng::Object> lvupGirlObj;
    std::vector<eng::Ref<eng::Object>> lvupGirlCharaObjs; // the heroine of ranks 1 to 5
    std::vector<eng::Ref<ui::Widget>> levelUpLabels;      // the caption's letters; an empty entry is skipped

    MenuResult() = default;

    bool isMenuOperable() override;
    void backMenuHome() override;
    void gotoAnotherMenu(MenuBehaviour* another) override;
    void onComeFromAnotherMenu(MenuBehaviour* /*another*/) override {}
    void refreshValue() override;

    void onAndroidBackKeyPressed();
    void checkNext();
    void onStageRecoedReceive(bool success);

    // ---- called by the panels ----
    void clearAnimation(bool isSuccess, const std::string& titleKey, eng::Object* listener,
                        const std::string& callback);
    void levelUpAnimation(eng::Object* listener, const std::string& callback);
    bool isLevelUpShowing() const;
    void updateExpUI();
    void updateCoinUI();
    void notifyStateToNormal();
    void playSFX(std::string key);
    void playLoopSFX(std::string key);

    // ---- the panels' count phases ----
    using Step = std::shared_ptr<CCFiniteTimeAction>;
    // Runs on `panel`, tagged `tag`: a wait of `delay` (none at 0), the count sound looping, `steps` one
    // after another, then `next` called on the panel.
    static void RunCountPhase(GLevel& panel, int tag, float delay, std::vector<Step> steps,
                              const std::string& next);
    // The label counting from `from` to `to` in `time`; only the wait when the label is missing.
    static Step CountLabel(float time, ui::Label* label, int from, int to);
    // A skip: the phase of that tag stops, and the count sound with it.
    static void StopCountPhase(GLevel& panel, int tag);
    static void StopCountLoop();

    // Lays out the three rows of a ranked panel around the player's rank (GameSystem's ranking data),
    // moving rows between the three slot positions; a row without an entry shows its placeholder.
    static void ResetRanking(const RankRow& previous, const RankRow& self, const RankRow& next,
                             eng::Vec3 previousOrigin, eng::Vec3 selfOrigin, eng::Vec3 nextOrigin,
                             const std::string& selfValue, bool isTime);

    // ---- answers by name ----
    void delayResult();
    void onResultExitGotoStage();
    void onResultExitGotoWorld();
    void onResultExitGotoWorldEnd();
    void onResultExitGotoAnother();

    int state() const { return animatingState; }
    GLevel* shownResult() const { return resultStamp.get(); }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onLevelInitialize() override;
    void onLevelAdded() override;
    void onLevelUpdate() override;

private:
    bool isSettingShowing() const;
    GLevel* resultOfMode(int gameMode) const;
    void exitResult(const std::string& next);

    int animatingState = STATE_NONE;
    eng::Vec3 lvupGirlOrigin{0, 0, 0};
    eng::Vec3 clearTitleOrigin{0, 0, 0};
    float lvupMaskAlpha = 1;
    eng::Ref<eng::Object> currentResultObj;
    std::string titleKeySuccessStamp, titleKeyFailedStamp;
    eng::Ref<GLevel> resultStamp;
    eng::Ref<MenuBehaviour> anotherMenuStamp;
};
