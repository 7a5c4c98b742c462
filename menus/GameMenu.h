// The hub of the menu scene: the root level on which every menu screen sits. Its stack holds the world
// screen at the bottom and at most one sub menu above it. It owns the bottom bar and the head icon
// button, hands a game mode picked on the world screen over to its screen, opens the results of the
// game just played, offers to quit, and broadcasts the back key to its top level. It also carries the
// header (name, head icon, diamonds, coins, level and experience, hearts and their clock), the badges of
// the bar and a queue of toast notices; the core reaches those through the hub seam (GameMenuHub).
//
// The sub-menu slots are filled by the scene; an empty slot is skipped everywhere (its bar button writes
// one log line), so the hub works while some menus are not built yet.
#pragma once

#include "core/GameMenuHub.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "menus/StructNoticeItem.h"
#include "toolkit/GLevel.h"

#include <memory>
#include <string>
#include <vector>

class MenuBehaviour;
class MenuSetting;
class MenuWorld;
class PopupModeInfo;
namespace eng {
class MeshRenderer;
}
namespace ui {
class Label;
class Sprite;
class Widget;
} // namespace ui

class GameMenu : public GLevel, public GameMenuHub {
    ENG_COMPONENT(GameMenu, GLevel)
public:
    static constexpr int MODE_STAGE = 0;
    static constexpr int MODE_CHALLENGE = 1;
    static constexpr int MODE_TIME_ATTACK = 2;
    static constexpr int MODE_SYLA = 3;
    static constexpr int MODE_SURVIVAL = 4;

    // ---- set in the scene: menus ----
    eng::Ref<MenuSetting> menuSetting;
    eng::Ref<MenuWorld> menuWorld; // the world screen, bottom level of the hub
    eng::Ref<PopupModeInfo> popupModeInfo;
    eng::Ref<MenuBehaviour> menuStage, menuResult, menuCommunity, menuMission, menuShop, menuEntertainment;

    // ---- set in the scene: buttons ----
    eng::Ref<eng::Object> btnHeadIconObj;
    eng::Ref<eng::Object> btnMenuSettingObj, btnMenuHomeObj, btnMenuEntertainmentObj, btnMenuShopObj,
        btnMenuMissionObj, btnMenuCommunityObj;

    // ---- set in the scene: header ----
    std::vector<eng::Ref<ui::Sprite>> headIconSprites; // the heroine portraits of ranks 1 to 5
    eng::Ref<eng::MeshRenderer> headIconRenderer;      // the player's own picture
    eng::Ref<ui::Label> playerNameLabel, diamondLabel, coinLabel, levelLabel, expLabel, heartLabel,
        heartRecoveryTimeLabel;
    eng::Ref<ui::Sprite> expSprite, heartSprite;   // filled gauges
    eng::Ref<eng::MeshRenderer> heartLineRenderer; // the liquid line over the heart gauge

    // ---- set in the scene: bar captions and badges ----
    eng::Ref<ui::Label> entertainmentLabel, shopLabel, missionLabel, communityLabel;
    eng::Ref<eng::Object> communityNumberObj, missionNumberObj, shopNumberObj;
    eng::Ref<ui::Widget> entertainmentNumberWidget;
    eng::Ref<ui::Label> communityNumberLabel, missionNumberLabel, shopNumberLabel, entertainmentNumberLabel;

    // ---- set in the scene: notices ----
    eng::Ref<StructNoticeItem> noticeItem; // the template row

    GameMenu();
    ~GameMenu() override;

    // The hub of the loaded menu scene, or null while that scene is not loaded.
    static GameMenu* Instance();

    void onHomeAndroidBackClicked();
    void onReceiveMenuWorldClick(int selectGameMode);
    void onReceiveMenuWorldSylaClick();
    void onMenuButtonClicked(eng::Object* btnObj);

    // ---- header ----
    void scheduleNotice(int iconType, std::string message, float delay) override;
    void resetValueLabel() override;
    void resetValueLabel(bool smooth) override;
    void resetCoinLabel(bool smooth) override;
    void updateDiamondStamp(float value);
    void updateCoinStamp(float value);
    void resetHeartLabel(bool smooth) override;
    void fadeHeartValue(float value);
    void resetExpLabel() override;
    void refreshEntertainment(bool numberFirst);
    bool isEntertainmentHasNumberAndNew() const;
    void setHeadIcon(int iconType);
    void setHeadIconClient();
    void refreshHeadIcon() override;

    // ---- answers by name ----
    void onExitGame(int selection);
    void onMenuSettingBack(int selection);
    void onDelaySetWorldAnimating();
    void onStageRecoedReceive(bool success);
    void onMenuWorldChangedEnd();
    void onSylaInfoReceive(bool success);
    void onChallengeInfoReceive(bool success);
    void onTimeAttackInfoReceive(bool success);
    void onSurvivalInfoReceive(bool success);
    void onChallengeSelect(int selection);
    void onTimeAttackSelect(int selection);
    void onSurvivalSelect(int selection);
    void onChallengeCoinNotEnough(int selection);
    void onTimeAttackCoinNotEnough(int selection);
    void onSurvivalCoinNotEnough(int selection);
    void onChallengeNewGame(bool success);
    void onTimeAttackNewGame(bool success);
    void onSurvivalNewGame(bool success);
    void onSetHeadIconClient(bool success);
    void onNoticeItemDisable(eng::Object* row);

    bool isLocked() const { return isWorldAnimating; }
    const std::vector<eng::Ref<StructNoticeItem>>& noticeRows() const { return noticeItemList; }
    size_t pendingNotices() const { return noticeDataList.size(); }
    float noticeCountdown() const { return noticeCDCount; }
    bool entertainmentShowsNumber() const { return isEntertainmentShowWithNumber; }

    static void bindMethods(eng::ClassInfo& c);
    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void start() override;
    void onLevelInitialize() override;
    void onLevelStart() override;
    void onLevelUpdate() override;
    void onChildLevelChanged(GLevel* from, GLevel* to) override;

private:
    // The six sub-menu slots in the order the header refreshes them.
    std::vector<MenuBehaviour*> subMenus() const;
    MenuBehaviour* currentSubMenu() const;
    const eng::Ref<MenuBehaviour>* barSlot(const eng::Object* btnObj) const;
    void onBarMenuButton(const eng::Object* btnObj, MenuBehaviour* another);
    void onBarHomeButton(MenuBehaviour* another);
    void bindButtons();
    void frameStep();
    void placeHeartLine();
    void placeHeadIconRenderer();
    void updateNotices(float deltaTime);
    void showNextNotice();
    StructNoticeItem* freeNoticeRow();
    void updateEntertainmentBadge(float deltaTime);
    void updateBackKey();
    // ---- the ranked launch ----
    struct RankedMode;
    static const RankedMode* rankedMode(int mode);
    void onRankedInfoReceive(int mode, bool success);
    void onRankedSelect(int mode, int selection);
    void onRankedNewGame(bool success);
    void unlock() { isWorldAnimating = false; }

    bool isWorldAnimating = false;
    std::vector<eng::Ref<StructNoticeItem>> noticeItemList;
    std::vector<StructNoticeItem::Data> noticeDataList;
    float noticeCDCount = 0;
    float entertainmentTimeCount = 0;
    bool isEntertainmentShowWithNumber = false;
    int diamondStamp = 0;
    int coinStamp = 0;
};
