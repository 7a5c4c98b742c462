/*
 * Drives the hub scene: the world screen is pushed first, and the sub-menus and results go on top
 * of it as levels. Bar buttons arrive in one handler, which acts according to the sub-menu on top,
 * while clicks in the world start a mode. A ranked mode runs through a chain of named callbacks:
 * query, mode popup, ticket check, start request, scene change. isWorldAnimating is the lock they
 * share: it is taken before something that ends later, makes clicks and the back key do nothing
 * meanwhile, and has to be released on each path that stays in the hub.
 */
#include "menus/GameMenu.h"

#include "actions/CCActionTween.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "menus/MenuBehaviour.h"
#include "menus/MenuSetting.h"
#include "menus/MenuWorld.h"
#include "gameplay/PopupModeInfo.h"
#include "gameplay/GuidesInfo.h"
#include "toolkit/GAudio.h"

#include <algorithm>

namespace {

constexpr float kUnlockDelay = 1; // after stage select was pushed, while it drops in

GameSystem& sys() { return *GameSystem::Sys(); }

} // namespace

// What tells the three ranked modes apart on their way from the world to the game.
struct GameMenu::RankedMode {
    int mode;
    // Both requests take a listener and the name of the method that gets the answer. The four
    // strings below are such names, so each must also be bound in bindMethods().
    void (*query)(Networking::Listener, const std::string&);
    void (*newGame)(Networking::Listener, const std::string&);
    const char* infoReceive;
    const char* select;
    const char* coinNotEnough;
    const char* newGameAnswer;
};

GameMenu::GameMenu() = default;

// The counterpart of the Fill() call in awake(): Instance() looks the hub up through GameMenuHub,
// which has to let go of it here.
GameMenu::~GameMenu() { GameMenuHub::Release(*this); }

// Null when there is no hub or when the registered one is of another type, so callers have to
// check.
GameMenu* GameMenu::Instance() { return dynamic_cast<GameMenu*>(GameMenuHub::Instance()); }

// Network answers, popups, timers and the settings dialog reach the hub by these strings. A
// handler that is named in rankedMode() but not bound here could not be found by its name.
void GameMenu::bindMethods(eng::ClassInfo& c) {
    c.bind("onMenuButtonClicked", &GameMenu::onMenuButtonClicked);
    c.bind("onExitGame", &GameMenu::onExitGame);
    c.bind("onMenuSettingBack", &GameMenu::onMenuSettingBack);
    c.bind("onDelaySetWorldAnimating", &GameMenu::onDelaySetWorldAnimating);
    c.bind("onStageRecoedReceive", &GameMenu::onStageRecoedReceive);
    c.bind("onMenuWorldChangedEnd", &GameMenu::onMenuWorldChangedEnd);
    c.bind("onSylaInfoReceive", &GameMenu::onSylaInfoReceive);
    c.bind("onChallengeInfoReceive", &GameMenu::onChallengeInfoReceive);
    c.bind("onTimeAttackInfoReceive", &GameMenu::onTimeAttackInfoReceive);
    c.bind("onSurvivalInfoReceive", &GameMenu::onSurvivalInfoReceive);
    c.bind("onChallengeSelect", &GameMenu::onChallengeSelect);
    c.bind("onTimeAttackSelect", &GameMenu::onTimeAttackSelect);
    c.bind("onSurvivalSelect", &GameMenu::onSurvivalSelect);
    c.bind("onChallengeCoinNotEnough", &GameMenu::onChallengeCoinNotEnough);
    c.bind("onTimeAttackCoinNotEnough", &GameMenu::onTimeAttackCoinNotEnough);
    c.bind("onSurvivalCoinNotEnough", &GameMenu::onSurvivalCoinNotEnough);
    c.bind("onChallengeNewGame", &GameMenu::onChallengeNewGame);
    c.bind("onTimeAttackNewGame", &GameMenu::onTimeAttackNewGame);
    c.bind("onSurvivalNewGame", &GameMenu::onSurvivalNewGame);
    c.bind("onSetHeadIconClient", &GameMenu::onSetHeadIconClient);
    c.bind("onNoticeItemDisable", &GameMenu::onNoticeItemDisable);
    // resetValueLabel is overloaded, and the cast picks the version without parameters for callers
    // that use the name.
    c.bind("resetValueLabel", static_cast<void (GameMenu::*)()>(&GameMenu::resetValueLabel));
    c.bind("refreshEntertainment", &GameMenu::refreshEntertainment);
    c.bind("updateDiamondStamp", &GameMenu::updateDiamondStamp);
    c.bind("updateCoinStamp", &GameMenu::updateCoinStamp);
    c.bind("fadeHeartValue", &GameMenu::fadeHeartValue);
}

void GameMenu::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("menuSetting", menuSetting, R);
    // The screens from here to menuEntertainment are not marked Required. A scene may leave them
    // empty, so the code tests each one before using it.
    v("menuWorld", menuWorld);
    v("popupModeInfo", popupModeInfo);
    v("menuStage", menuStage);
    v("menuResult", menuResult);
    v("menuCommunity", menuCommunity);
    v("menuMission", menuMission);
    v("menuShop", menuShop);
    v("menuEntertainment", menuEntertainment);
    v("btnHeadIconObj", btnHeadIconObj, R);
    v("btnMenuSettingObj", btnMenuSettingObj, R);
    v("btnMenuHomeObj", btnMenuHomeObj, R);
    v("btnMenuEntertainmentObj", btnMenuEntertainmentObj, R);
    v("btnMenuShopObj", btnMenuShopObj, R);
    v("btnMenuMissionObj", btnMenuMissionObj, R);
    v("btnMenuCommunityObj", btnMenuCommunityObj, R);
    v("headIconSprites", headIconSprites, R);
    v("headIconRenderer", headIconRenderer, R);
    v("playerNameLabel", playerNameLabel, R);
    v("diamondLabel", diamondLabel, R);
    v("coinLabel", coinLabel, R);
    v("levelLabel", levelLabel, R);
    v("expLabel", expLabel, R);
    v("heartLabel", heartLabel, R);
    v("heartRecoveryTimeLabel", heartRecoveryTimeLabel, R);
    v("expSprite", expSprite, R);
    v("heartSprite", heartSprite, R);
    v("heartLineRenderer", heartLineRenderer, R);
    v("entertainmentLabel", entertainmentLabel, R);
    v("shopLabel", shopLabel, R);
    v("missionLabel", missionLabel, R);
    v("communityLabel", communityLabel, R);
    v("communityNumberObj", communityNumberObj, R);
    v("missionNumberObj", missionNumberObj, R);
    v("shopNumberObj", shopNumberObj, R);
    v("entertainmentNumberWidget", entertainmentNumberWidget, R);
    v("communityNumberLabel", communityNumberLabel, R);
    v("missionNumberLabel", missionNumberLabel, R);
    v("shopNumberLabel", shopNumberLabel, R);
    v("entertainmentNumberLabel", entertainmentNumberLabel, R);
    v("noticeItem", noticeItem, R);
}

// ---- life ----

void GameMenu::awake() {
    // Makes the scene's notice row the first entry of the emptied list and hides it until there is
    // something to show.
    GameMenuHub::Fill(object(), *this);
    noticeItemList.clear();
    noticeDataList.clear();
    if (StructNoticeItem* row = noticeItem.get()) {
        noticeItemList.emplace_back(row);
        row->object().setActive(false);
    }
}

// With a login the hub pushes itself on the driver. Without one nothing is set up here, because
// the scene is going to be loaded again.
void GameMenu::start() {
    if (Networking::IsLogin())
        Driver()->Next(this, false);
    else
        GameLoading::LoadLevel(CONST::SCENE_MENU); // the loader logs in and comes back
}

// Sets up the bar and the labels, then builds the stack from below: the world first, then the
// results if a game has just been played.
void GameMenu::onLevelInitialize() {
    bindButtons();
    placeHeartLine();
    resetValueLabel(false);
    if (ui::Label* name = playerNameLabel.get()) name->setText(Networking::GetPlayerName());
    placeHeadIconRenderer();
    setHeadIcon(sys().useingHeadIcon());
    isWorldAnimating = false;
    // Forgets any earlier stage answer, so the first stage click in this scene asks the server
    // again and later ones can go straight in.
    sys().stageQueried(false);
    // The sub-menus are hidden before the first push, so that one left active in the scene does
    // not show over the world.
    for (MenuBehaviour* menu : subMenus()) menu->object().setActive(false);
    if (MenuWorld* world = menuWorld.get()) {
        world->object().setActive(true);
        Next(world, false);
    }
    if (sys().gamePlayedToResultFlag) {
        // Cleared before use, so the results come up once and not again on the next visit to the
        // hub.
        sys().gamePlayedToResultFlag = false;
        if (MenuBehaviour* result = menuResult.get())
            Next(result, false);
        else
            eng::Log::write("GameMenu: no results menu in this scene");
    } else {
        // The guide starts only on a visit that does not come from a finished game, so it does not
        // compete with the results.
        GuidesInfo::StartGuide(GuidesInfo::StageStart, nullptr, {});
    }
    GAudio::playBGM(CONST::BGM_MENU);
}

// All seven buttons share one handler, which tells them apart by comparing the object. A button
// missing from the scene is skipped.
void GameMenu::bindButtons() {
    for (const eng::Ref<eng::Object>& button :
         {btnMenuSettingObj, btnMenuHomeObj, btnMenuEntertainmentObj, btnMenuShopObj, btnMenuMissionObj,
          btnMenuCommunityObj, btnHeadIconObj})
        if (button) ui::ClickListener::get(*button).setOnClick(this, &GameMenu::onMenuButtonClicked);
}

void GameMenu::onLevelStart() { frameStep(); }

void GameMenu::onLevelUpdate() { frameStep(); }

// Run from onLevelStart() as well as onLevelUpdate(), so the starting call does the same work as
// later ones.
void GameMenu::frameStep() {
    const float deltaTime = eng::Time::deltaTime();
    updateNotices(deltaTime);
    updateEntertainmentBadge(deltaTime);
    updateBackKey();
}

// Coming back to the world from another level frees the hub, even if the timer set in
// onStageRecoedReceive() has not fired yet. The first push has no previous level and is ignored.
void GameMenu::onChildLevelChanged(GLevel* from, GLevel* to) {
    if (from && to && to == menuWorld.get()) isWorldAnimating = false;
}

// ---- the sub-menu slots ----

std::vector<MenuBehaviour*> GameMenu::subMenus() const {
    // Gathers the filled slots. A new sub-menu has to be added here, or it is neither hidden at
    // the start nor recognised by currentSubMenu(). The world is not in the list.
    std::vector<MenuBehaviour*> menus;
    for (const eng::Ref<MenuBehaviour>& slot :
         {menuStage, menuResult, menuCommunity, menuMission, menuShop, menuEntertainment})
        if (MenuBehaviour* menu = slot.get()) menus.push_back(menu);
    return menus;
}

// Null means that no sub-menu is on top; the bar handlers take that as being in the world.
MenuBehaviour* GameMenu::currentSubMenu() const {
    GLevel* top = Current();
    for (MenuBehaviour* menu : subMenus())
        if (menu == top) return menu;
    return nullptr;
}

// ---- the bottom bar ----

void GameMenu::onMenuButtonClicked(eng::Object* btnObj) {
    // Drops clicks while a launch, a world change or the exit question is under way.
    if (isWorldAnimating || !btnObj) return;
    MenuBehaviour* another = currentSubMenu();
    // Settings and the head icon work over a sub-menu too, without asking whether it is operable.
    if (btnObj == btnMenuSettingObj.get()) {
        if (MenuSetting* dialog = menuSetting.get())
            dialog->OpenMenu(&object(), "onMenuSettingBack", "resetValueLabel");
    } else if (btnObj == btnHeadIconObj.get()) {
        GAudio::playSFX(CONST::SFX_BTN_WEAK);
        // Toggles between the two icons; a stored value that is neither of them goes to the
        // default.
        setHeadIcon(sys().useingHeadIcon() == CONST::HEAD_DEFAULT ? CONST::HEAD_NETWORK : CONST::HEAD_DEFAULT);
    } else if (btnObj == btnMenuHomeObj.get()) {
        onBarHomeButton(another);
    } else {
        onBarMenuButton(btnObj, another);
    }
}

// With no sub-menu open, home is left to the world screen. Otherwise the open sub-menu must be
// operable; it is told to go back first, and the world is told after it.
void GameMenu::onBarHomeButton(MenuBehaviour* another) {
    MenuWorld* world = menuWorld.get();
    if (!another) {
        if (world) world->onWorldBackHome();
        return;
    }
    if (!another->isMenuOperable()) return;
    GAudio::playSFX(CONST::SFX_BTN_STRONG);
    another->backMenuHome();
    if (world) world->onSubMenuBackHome();
    GuidesInfo::EndGuide(GuidesInfo::BackMain);
}

// Four cases: nothing open pushes the target, a busy sub-menu ignores the press, the open menu's
// own button goes to onSelfMenuPressed(), and another button switches over. The busy test comes
// before the comparison, so it covers a menu's own button as well.
void GameMenu::onBarMenuButton(const eng::Object* btnObj, MenuBehaviour* another) {
    const eng::Ref<MenuBehaviour>* slot = barSlot(btnObj);
    if (!slot) return;
    MenuBehaviour* target = slot->get();
    if (!target) {
        // The button exists but its slot is empty, so the press is logged and changes nothing.
        eng::Log::write("GameMenu: the " + btnObj->name() + " menu is not in this scene");
        return;
    }
    if (!another) {
        GAudio::playSFX(CONST::SFX_BTN_STRONG);
        Next(target, false);
    } else if (!another->isMenuOperable()) {
        return;
    } else if (another == target) {
        target->onSelfMenuPressed();
    } else {
        GAudio::playSFX(CONST::SFX_BTN_STRONG);
        // With missions open and the shop pressed, the shop first learns that it follows missions,
        // and then missions is handed the shop to go to.
        target->onComeFromAnotherMenu(another);
        another->gotoAnotherMenu(target);
    }
}

// Returns the slot and not the menu, so the caller can tell an unknown button (null) from a known
// one whose menu is not there (a slot that is empty).
const eng::Ref<MenuBehaviour>* GameMenu::barSlot(const eng::Object* btnObj) const {
    if (btnObj == btnMenuEntertainmentObj.get()) return &menuEntertainment;
    if (btnObj == btnMenuShopObj.get()) return &menuShop;
    if (btnObj == btnMenuMissionObj.get()) return &menuMission;
    if (btnObj == btnMenuCommunityObj.get()) return &menuCommunity;
    return nullptr;
}

// ---- the mode launch ----

void GameMenu::onReceiveMenuWorldClick(int selectGameMode) {
    if (isWorldAnimating) return;
    GameSystem& s = sys();
    // Stored at once, even for a mode that goes no further here. The item flags are cleared with
    // it, so that choices made for an earlier game do not carry over.
    s.gameMode = selectGameMode;
    s.usingItemTimeBonus = false;
    s.usingItemTimePunish = false;
    s.usingItemComboDouble = false;
    s.usingItemFeverPro = false;
    s.usingItemDiffHalf = false;
    // Modes above the survival one are only recorded: no sound, no lock and no request.
    if (selectGameMode > MODE_SURVIVAL) return;
    GAudio::playSFX(CONST::SFX_BTN_STRONG);
    // Taken before the request goes out. The answer comes later, and a second click in between
    // would start a second launch.
    isWorldAnimating = true;
    if (selectGameMode == MODE_STAGE) {
        GuidesInfo::EndGuide(GuidesInfo::StageStart);
        // A stage list already received in this scene is used again by calling the handler as if
        // the answer had just come.
        if (s.stageQueried())
            onStageRecoedReceive(true);
        else
            Networking::QueryStage(&object(), "onStageRecoedReceive");
        return;
    }
    if (selectGameMode == MODE_SYLA) {
        GuidesInfo::EndGuide(GuidesInfo::SylaMain);
        Networking::QuerySylaInfo(&object(), "onSylaInfoReceive");
        return;
    }
    // Stage and Syla returned above, so null here means a value that the table does not know, and
    // the lock just taken is given back.
    const RankedMode* ranked = rankedMode(selectGameMode);
    if (!ranked) {
        eng::Log::write("GameMenu: no game mode " + std::to_string(selectGameMode));
        unlock();
        return;
    }
    ranked->query(&object(), ranked->infoReceive);
}

// Records the result first: after a failure the flag is false, so the next click asks the server
// again instead of opening an empty list.
void GameMenu::onStageRecoedReceive(bool success) {
    sys().stageQueried(success);
    MenuBehaviour* stage = menuStage.get();
    if (!success || !stage) {
        if (success) eng::Log::write("GameMenu: no stage select in this scene");
        isWorldAnimating = false;
        return;
    }
    // Entered from the world (stage select's TYPE_FROM_WORLD, 0): by name, so that the hub needs only the
    // sub-menu base of whatever fills the slot.
    stage->object().sendMessage("setMenuType", 0);
    Next(stage, false);
    // The push returns before the menu has settled, so the lock is released by a timer and not
    // here.
    invoke("onDelaySetWorldAnimating", kUnlockDelay);
}

void GameMenu::onDelaySetWorldAnimating() { isWorldAnimating = false; }

// ---- the heroine's panel ----

void GameMenu::onSylaInfoReceive(bool success) {
    // On success the lock stays on through the change of world, and onMenuWorldChangedEnd() ends
    // it. A failed request or an absent world ends it at once.
    MenuWorld* world = menuWorld.get();
    if (!success || !world) {
        if (success) eng::Log::write("GameMenu: no world screen in this scene");
        unlock();
        return;
    }
    world->changeWorld(MenuWorld::WORLD_SYLA, &object(), "onMenuWorldChangedEnd");
}

// The way back from the heroine's panel. It needs no request, but it takes the same lock and ends
// in the same callback as the way in.
void GameMenu::onReceiveMenuWorldSylaClick() {
    if (isWorldAnimating) return;
    MenuWorld* world = menuWorld.get();
    if (!world) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    isWorldAnimating = true;
    world->changeWorld(MenuWorld::WORLD_MAIN, &object(), "onMenuWorldChangedEnd");
}

void GameMenu::onMenuWorldChangedEnd() { unlock(); }

// ---- the ranked modes: query, mode popup, ticket check, start request, scene change ----

const GameMenu::RankedMode* GameMenu::rankedMode(int mode) {
    // One row per ranked mode. A further mode needs a row here, its own handlers and their
    // bindings; other modes give null.
    static const RankedMode modes[] = {
        {MODE_CHALLENGE, &Networking::QueryChallenge, &Networking::NewChallenge, "onChallengeInfoReceive",
         "onChallengeSelect", "onChallengeCoinNotEnough", "onChallengeNewGame"},
        {MODE_TIME_ATTACK, &Networking::QueryTimeAttack, &Networking::NewTimeAttack, "onTimeAttackInfoReceive",
         "onTimeAttackSelect", "onTimeAttackCoinNotEnough", "onTimeAttackNewGame"},
        {MODE_SURVIVAL, &Networking::QuerySurvival, &Networking::NewSurvival, "onSurvivalInfoReceive",
         "onSurvivalSelect", "onSurvivalCoinNotEnough", "onSurvivalNewGame"},
    };
    for (const RankedMode& m : modes)
        if (m.mode == mode) return &m;
    return nullptr;
}

// The answers do not say which mode they belong to, so each mode has its own bound handlers that
// add it and pass on to the shared code.
void GameMenu::onChallengeInfoReceive(bool success) { onRankedInfoReceive(MODE_CHALLENGE, success); }
void GameMenu::onTimeAttackInfoReceive(bool success) { onRankedInfoReceive(MODE_TIME_ATTACK, success); }
void GameMenu::onSurvivalInfoReceive(bool success) { onRankedInfoReceive(MODE_SURVIVAL, success); }
void GameMenu::onChallengeSelect(int selection) { onRankedSelect(MODE_CHALLENGE, selection); }
void GameMenu::onTimeAttackSelect(int selection) { onRankedSelect(MODE_TIME_ATTACK, selection); }
void GameMenu::onSurvivalSelect(int selection) { onRankedSelect(MODE_SURVIVAL, selection); }
// The notice has a single button, so its answer is ignored and closing it just ends the launch.
void GameMenu::onChallengeCoinNotEnough(int /*selection*/) { unlock(); }
void GameMenu::onTimeAttackCoinNotEnough(int /*selection*/) { unlock(); }
void GameMenu::onSurvivalCoinNotEnough(int /*selection*/) { unlock(); }
// The mode is dropped here because the last step is the same for all three;
// onReceiveMenuWorldClick() has already stored it in gameMode.
void GameMenu::onChallengeNewGame(bool success) { onRankedNewGame(success); }
void GameMenu::onTimeAttackNewGame(bool success) { onRankedNewGame(success); }
void GameMenu::onSurvivalNewGame(bool success) { onRankedNewGame(success); }

void GameMenu::onRankedInfoReceive(int mode, bool success) {
    PopupModeInfo* popup = popupModeInfo.get();
    if (!success || !popup) {
        // Logged only when the request succeeded, so the log shows an absent popup and not an
        // ordinary failed query.
        if (success) eng::Log::write("GameMenu: no mode popup in this scene");
        unlock();
        return;
    }
    // The lookup cannot give null, since the three callers pass only modes that have a row.
    popup->open(mode, &object(), rankedMode(mode)->select);
}

// Anything but play gives up the launch. Otherwise the ticket is checked here, and if it can be
// paid the start request goes out with the lock still held.
void GameMenu::onRankedSelect(int mode, int selection) {
    if (selection != PopupModeInfo::ANSWER_PLAY) {
        unlock();
        return;
    }
    const RankedMode* ranked = rankedMode(mode);
    const GameSystem& s = sys();
    // Exactly enough coins will do: at a cost of 100, 100 coins and 1 heart pass, while 99 coins
    // or 0 hearts lead to the notice.
    if (s.coin() >= s.gameTicketCost && s.heart() > 0) {
        ranked->newGame(&object(), ranked->newGameAnswer);
        return;
    }
    MenuPopup::Menu()->open(s.getText(CONST::TEXT_NO_COIN_OR_HEART), {s.getText(CONST::TEXT_BTN_OK)}, &object(),
                            ranked->coinNotEnough);
}

// The game scene is loaded only after the server accepted the start. The lock is not released on
// success, so the hub takes no clicks while the scene changes.
void GameMenu::onRankedNewGame(bool success) {
    if (!success) {
        unlock();
        return;
    }
    resetCoinLabel(true);
    resetHeartLabel(true);
    GameLoading::LoadLevel(CONST::SCENE_GAME);
}

// ---- back key, exit and settings ----

void GameMenu::updateBackKey() {
    // The lock and a showing guide both swallow the key, so back cannot leave a screen halfway
    // through a launch or a guide.
    if (!GameSystem::AndroidBackKey() || isWorldAnimating || GuidesInfo::IsAnyGuideShowing()) return;
    // The dialog answers the key itself: one press must not also leave the screen beneath.
    const MenuSetting* dialog = menuSetting.get();
    if (dialog && dialog->object().activeSelf()) return;
    GLevel* top = Current();
    if (!top) return;
    // What back means is up to the level on top, which gets the message by name; the hub itself
    // does not pop anything here.
    top->object().broadcastMessage("onAndroidBackKeyPressed");
}

void GameMenu::onHomeAndroidBackClicked() {
    if (isWorldAnimating) return;
    MenuPopup* popup = MenuPopup::Menu(); // without one (logged there) the hub must not stay locked
    if (!popup) return;
    GAudio::playSFX(CONST::SFX_BTN_WEAK);
    // Held while the question is open and given back by onExitGame() if the player stays.
    isWorldAnimating = true;
    const GameSystem& s = sys();
    popup->open(s.getText(CONST::TEXT_EXIT_GAME),
                            {s.getText(CONST::TEXT_BTN_YES), s.getText(CONST::TEXT_BTN_NO)}, &object(),
                            "onExitGame");
}

// 0 is the first button, yes. Each other answer must release the lock, or the hub would stay deaf
// to clicks.
void GameMenu::onExitGame(int selection) {
    if (selection == 0)
        engine().platform().quit();
    else
        isWorldAnimating = false;
}

// Only leaving matters here; other answers keep the hub as it is. The lock then covers the time
// until the title scene is loaded.
void GameMenu::onMenuSettingBack(int selection) {
    if (selection != MenuSetting::SELECT_LEAVE) return;
    isWorldAnimating = true;
    GameLoading::LoadLevel(CONST::SCENE_HOME);
}
