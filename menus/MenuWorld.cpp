/*
 * Runs the world screen of the hub: it passes the mode buttons on to GameMenu, tilts the scene
 * with the phone and changes between the world and the Syla panel. changeWorld stores a listener
 * and a callback, then starts a chain of animations in which each step calls the next by its bound
 * name; the last step calls the listener. worldState guards the input: clicks count only in
 * WORLD_MAIN or WORLD_SYLA, and WORLD_ANIMATING covers both the change and the wait for a lobby
 * message. The positions that the moves return to are read once in onLevelInitialize, before
 * anything has moved.
 */
#include "menus/MenuWorld.h"

#include "actions/CCActionWidget.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCEaseBack.h"
#include "actions/CCEaseRateAction.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRotateTo.h"
#include "actions/CCSequence.h"
#include "actions/CCSetActive.h"
#include "actions/CCSpawn.h"
#include "actions/CocosAction.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "menus/GameMenu.h"
#include "gameplay/GuidesInfo.h"
#include "sdk/Tamberlyn2.h"
#include "toolkit/GAudio.h"

namespace {

using Action = std::shared_ptr<CCFiniteTimeAction>;

constexpr float kShutterAngle = 75;
constexpr float kShutterTime = 0.4f;
constexpr float kAfterShutter = 0.1f;
constexpr eng::Vec3 kWorldAway{0, -100, -1300};
constexpr float kWorldMoveTime = 0.5f;
constexpr float kFlashDelay = 0.3f;
constexpr float kFlashTime = 0.4f;
constexpr float kFlashHold = 0.1f;
constexpr float kPanelMoveTime = 0.4f;
constexpr float kTitleItemTime = 0.5f;
constexpr float kGearTime = 0.2f;
constexpr float kGearAngle = -120;
constexpr float kEaseRate = 2;
constexpr eng::Vec3 kTitleBGRise{0, 200, 0};
constexpr eng::Vec3 kTitleItemSlide{720, 0, 0};
constexpr eng::Vec3 kRewardSlide{200, 0, 0};
constexpr eng::Vec3 kPotionSlide{-200, 0, 0};
constexpr float kLobbyPopupDelay = 0.5f;
constexpr float kLayoutHeight = 1280;
constexpr float kPerspectiveStep = 320;
// Share of the remaining angle covered by each call: from 0 toward 3 degrees the first call gives
// 0.3, the second 0.57. The speed therefore follows the frame rate.
constexpr float kTiltEase = 0.1f;
constexpr float kAccelerationEase = 0.5f;
constexpr float kWorldTiltX = 3, kWorldTiltY = 8;
constexpr size_t kLobbyMessageFields = 3; // a usable message has more
// Indexing this field is valid only after the size has been found greater than
// kLobbyMessageFields.
constexpr size_t kLobbyKindField = 3;
constexpr const char* kNoLobbyKind = "purchaseDiscount";

GameSystem& sys() { return *GameSystem::Sys(); }

// A missing object gives the zero vector, so the origins can be read without testing each
// reference.
eng::Vec3 localPosition(const eng::Ref<eng::Object>& o) {
    return o ? o->transform().localPosition() : eng::Vec3(0, 0, 0);
}

void setActive(const eng::Ref<eng::Object>& o, bool active) {
    if (o) o->setActive(active);
}

// Eases a transform's local rotation toward target x and y angles, z kept at 0.
void tiltToward(eng::Object* o, float x, float y) {
    // lerpAngle goes the short way round: an angle read back as 357 eases toward 3 through 0,
    // where a plain lerp would swing through 180.
    if (!o) return;
    const eng::Vec3 now = o->transform().localEulerAngles();
    o->transform().setLocalEulerAngles(
        {eng::math::lerpAngle(now.x, x, kTiltEase), eng::math::lerpAngle(now.y, y, kTiltEase), 0});
}

// The back ease carries the shutter a little past its angle before it settles.
Action rotateTo(float y) { return CCEaseBackOut::create(CCRotateTo::create(kShutterTime, 0, y, 0)); }

Action easeOut(std::shared_ptr<CCActionInterval> inner) { return CCEaseOut::create(std::move(inner), kEaseRate); }

// A panel button's move: back to its origin on the way in, out by its slide on the way out.
std::shared_ptr<CCActionInterval> panelMove(bool toOrigin, eng::Vec3 origin, eng::Vec3 slide) {
    // The way in is absolute and ends at the origin wherever the button stands; the way out is
    // relative to its current place.
    if (toOrigin) return CCMoveTo::create(kPanelMoveTime, origin);
    return CCMoveBy::create(kPanelMoveTime, slide);
}

} // namespace

// The animation steps, the delayed call and the answers of the popup and the lobby request find
// their methods by these strings. A renamed method keeps working only if the string here and the
// one at the place that uses it still agree.
void MenuWorld::bindMethods(eng::ClassInfo& c) {
    c.bind("onGameModeSelected", &MenuWorld::onGameModeSelected);
    c.bind("onSylaPrincessButtonClicked", &MenuWorld::onSylaPrincessButtonClicked);
    c.bind("onAndroidBackKeyPressed", &MenuWorld::onAndroidBackKeyPressed);
    c.bind("onWorldStateChanged", &MenuWorld::onWorldStateChanged);
    // The bound name differs from the method: setPerspective takes a plain vector, while the call
    // by name hands over a shared Perspective.
    c.bind("setPerspective", &MenuWorld::setPerspectiveByName);
    c.bind("playSFX", &MenuWorld::playSFX);
    c.bind("onLobbyPopupMessage", &MenuWorld::onLobbyPopupMessage);
    c.bind("onDelayLobbyPopupMessage", &MenuWorld::onDelayLobbyPopupMessage);
    c.bind("onLobbyPopupMessageEnd", &MenuWorld::onLobbyPopupMessageEnd);
    c.bind("onWindowOpened", &MenuWorld::onWindowOpened);
    c.bind("onStateChangeToSyla", &MenuWorld::onStateChangeToSyla);
    c.bind("sylaPrincessUIIn", &MenuWorld::sylaPrincessUIIn);
    c.bind("onSylaPrincessUIIn01", &MenuWorld::onSylaPrincessUIIn01);
    c.bind("onSylaPrincessUIIn02", &MenuWorld::onSylaPrincessUIIn02);
    c.bind("onSylaPrincessIn", &MenuWorld::onSylaPrincessIn);
    c.bind("sylaPrincessUIOut", &MenuWorld::sylaPrincessUIOut);
    c.bind("onSylaPrincessUIOut01", &MenuWorld::onSylaPrincessUIOut01);
    c.bind("onSylaPrincessUIOut02", &MenuWorld::onSylaPrincessUIOut02);
    c.bind("onSylaPrincessExit", &MenuWorld::onSylaPrincessExit);
    c.bind("onSylaPrincessBack", &MenuWorld::onSylaPrincessBack);
    c.bind("onWorldMoveHome", &MenuWorld::onWorldMoveHome);
    panelBindMethods(c);
}

// The fields listed here are all passed as Required, yet the methods below still test many of the
// references before use.
void MenuWorld::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("perspectiveCameraObj", perspectiveCameraObj, R);
    v("worldObj", worldObj, R);
    v("sylaPrincessObj", sylaPrincessObj, R);
    v("sylaPrincessRotateObj", sylaPrincessRotateObj, R);
    v("btnStageObj", btnStageObj, R);
    v("btnChallengeObj", btnChallengeObj, R);
    v("btnTimeObj", btnTimeObj, R);
    v("btnBattleObj", btnBattleObj, R);
    v("btnSurvivalObj", btnSurvivalObj, R);
    v("btnBackObj", btnBackObj, R);
    v("stageModeLabel", stageModeLabel, R);
    v("chellangeModeLabel", chellangeModeLabel, R);
    v("timeModeLabel", timeModeLabel, R);
    v("survivalModeLabel", survivalModeLabel, R);
    v("sylaLockLabel", sylaLockLabel, R);
    v("sylaUnlockLabel", sylaUnlockLabel, R);
    v("sylaLockObj", sylaLockObj, R);
    v("sylaUnlockObj", sylaUnlockObj, R);
    v("sylaNumberLabel", sylaNumberLabel, R);
    v("leftWindowObj", leftWindowObj, R);
    v("rightWindowObj", rightWindowObj, R);
    v("reflectSprite", reflectSprite, R);
    v("sylaTitleItemObj", sylaTitleItemObj, R);
    v("sylaTitleBGObj", sylaTitleBGObj, R);
    v("sylaGearObj", sylaGearObj, R);
    v("btnSylaRewardObj", btnSylaRewardObj, R);
    v("btnSylaPotion01Obj", btnSylaPotion01Obj, R);
    v("btnSylaPotion02Obj", btnSylaPotion02Obj, R);
    v("btnSylaPotion03Obj", btnSylaPotion03Obj, R);
    v("btnSylaPotion04Obj", btnSylaPotion04Obj, R);
    panelVisitFields(v);
}

// ---- life ----

void MenuWorld::onLevelInitialize() {
    // Has to be read before setPerspective moves the camera, because that method computes its
    // position from this origin.
    perspectiveOrigin = localPosition(perspectiveCameraObj);
    setPerspective(PERSPECTIVE_MAIN);
    // The mode buttons share one handler, which tells them apart by comparing object pointers. The
    // back, reward and potion buttons below share another.
    for (const eng::Ref<eng::Object>& b : {btnStageObj, btnChallengeObj, btnTimeObj, btnBattleObj, btnSurvivalObj})
        if (b) ui::ClickListener::get(*b).setOnClick(this, &MenuWorld::onGameModeSelected);
    for (const eng::Ref<eng::Object>& b : {btnBackObj, btnSylaRewardObj, btnSylaPotion01Obj, btnSylaPotion02Obj,
                                           btnSylaPotion03Obj, btnSylaPotion04Obj})
        if (b) ui::ClickListener::get(*b).setOnClick(this, &MenuWorld::onSylaPrincessButtonClicked);
    // The resting places as laid out in the scene. The animations place things relative to them
    // and return to them, so reading them after a move would shift the whole panel.
    worldOrigin = localPosition(worldObj);
    sylaPrincessOrigin = localPosition(sylaPrincessObj);
    sylaTitleItemOrigin = localPosition(sylaTitleItemObj);
    sylaTitleBGOrigin = localPosition(sylaTitleBGObj);
    btnSylaRewardOrigin = localPosition(btnSylaRewardObj);
    btnSylaPotion01Origin = localPosition(btnSylaPotion01Obj);
    btnSylaPotion02Origin = localPosition(btnSylaPotion02Obj);
    btnSylaPotion03Origin = localPosition(btnSylaPotion03Obj);
    btnSylaPotion04Origin = localPosition(btnSylaPotion04Obj);
    sylaRewardButton = btnSylaRewardObj ? btnSylaRewardObj->getComponent<ui::Button>() : nullptr;
    panelInitialize();
}

// Puts the screen back to the world with the panel's pieces hidden and input open, whatever state
// the last visit ended in.
void MenuWorld::onLevelAdded() {
    object().setActive(true);
    setActive(worldObj, true);
    setActive(sylaPrincessObj, false);
    setActive(sylaTitleItemObj, false);
    setActive(sylaTitleBGObj, false);
    setActive(sylaGearObj, false);
    if (reflectSprite) reflectSprite->object().setActive(false);
    panelHideEffects();
    worldState = WORLD_MAIN;
    emotionWinkTimeCount = 0;
    emotionWinkNextTime = eng::Random::Range(5.0f, 10.0f);
}

void MenuWorld::onLevelStart() {
    // Read before StartGuide below, so it tells whether a guide was already up and not whether
    // this call started one.
    const bool guideShowing = GuidesInfo::IsAnyGuideShowing();
    // StartGuide comes last in the condition, so it runs only when the level is reached, the world
    // is showing and no other guide is up. If it starts one, the lobby message is not asked for on
    // this start.
    if (sys().level() >= SYLA_OPEN_LEVEL && worldState == WORLD_MAIN && !guideShowing &&
        GuidesInfo::StartGuide(GuidesInfo::SylaMain, nullptr, {}))
        return;
    // offerwallPopupFlag is set when the request goes out and keeps a later start from sending it
    // again.
    if (guideShowing || offerwallPopupFlag || worldState != WORLD_MAIN) return;
    askLobbyMessage();
}

void MenuWorld::onLevelUpdate() { panelLevelUpdate(); }

void MenuWorld::update() {
    Super::update();
    tilt();
}

// ---- the world ----

void MenuWorld::setPerspective(eng::Vec3 p) {
    // The camera shifts with the layout height. At 1280 k is 0 and it stays at its origin; at 960
    // k is (1280 - 960) / 320 = 1. With an origin z of -1000 and p.z of 600, the shift is then
    // |1000 - 600| = 400 and z becomes -600. A height above 1280 makes k negative and shifts the
    // other way.
    if (!perspectiveCameraObj) return;
    const ui::UIRoot* root = ui::UIRoot::first();
    const float h = root ? static_cast<float>(root->manualHeight()) : kLayoutHeight;
    const eng::Vec3 o = perspectiveOrigin;
    const float k = (kLayoutHeight - h) / kPerspectiveStep;
    const eng::Vec3 d{k * std::abs(-o.x - p.x), k * std::abs(-o.y - p.y), k * std::abs(-o.z - p.z)};
    // Set from the stored origin and not from the current position, so repeated calls do not add
    // up.
    perspectiveCameraObj->transform().setLocalPosition(o + d);
}

// The form used from an action sequence, where the vector travels as a shared pointer. A null one
// is logged and the camera stays where it is.
void MenuWorld::setPerspectiveByName(std::shared_ptr<Perspective> perspective) {
    if (!perspective) {
        eng::Log::write("MenuWorld: setPerspective without a perspective");
        return;
    }
    setPerspective(perspective->value);
}

// Kept as designed: off the phones the accelerations stay 0, which tilts the world as a phone lying flat.
void MenuWorld::tilt() {
    const eng::PlatformKind kind = engine().platform().kind;
    if (kind == eng::PlatformKind::Android || kind == eng::PlatformKind::IPhone) {
        const eng::Vec3 a = engine().input().acceleration();
        // Halves the distance to the new reading on each call to smooth out sensor noise: from 0
        // with a steady 0.4 it gives 0.2, then 0.3.
        accelerationX = eng::math::lerp(accelerationX, a.x, kAccelerationEase);
        accelerationY = eng::math::lerp(accelerationY, a.y, kAccelerationEase);
    }
    // Turns the acceleration into a factor between the two angle limits. A y of -1 gives 0 and the
    // world's x angle -3, -0.5 gives 0 degrees and 0 gives +3. An x of 0 is the middle, no turn;
    // 0.25 gives 0.75 and so 4 of the 8 degrees.
    const float tx = eng::math::inverseLerp(-1, 0, accelerationY);
    const float ty = eng::math::inverseLerp(-0.5f, 0.5f, accelerationX);
    tiltToward(worldObj.get(), eng::math::lerp(-kWorldTiltX, kWorldTiltX, tx),
               eng::math::lerp(-kWorldTiltY, kWorldTiltY, ty));
    // The panel uses the same two factors with its own angle limits, so both scenes lean together.
    tiltToward(sylaPrincessRotateObj.get(), eng::math::lerp(sylaMinAngle.x, sylaMaxAngle.x, tx),
               eng::math::lerp(sylaMinAngle.y, sylaMaxAngle.y, ty));
    // The reward button is refreshed from here, once per frame through update, so leaving out the
    // tilt would also stop that refresh.
    panelRefreshRewardButton();
}

void MenuWorld::refreshValue() {
    const GameSystem& s = sys();
    // Each pair holds a pointer to the label's reference, so the table copies no references. The
    // locked and unlocked Syla captions share one text.
    const std::pair<const eng::Ref<ui::Label>*, const char*> captions[] = {
        {&stageModeLabel, CONST::TEXT_MODE_STAGE},      {&chellangeModeLabel, CONST::TEXT_MODE_CHELLANGE},
        {&timeModeLabel, CONST::TEXT_MODE_TIME},        {&survivalModeLabel, CONST::TEXT_MODE_SURVIVAL},
        {&sylaLockLabel, CONST::TEXT_SYLA_PRINCESS},    {&sylaUnlockLabel, CONST::TEXT_SYLA_PRINCESS},
    };
    for (const auto& [label, key] : captions)
        if (ui::Label* l = label->get()) l->setText(s.getText(key));
    const bool open = s.level() >= SYLA_OPEN_LEVEL;
    setActive(sylaLockObj, !open);
    setActive(sylaUnlockObj, open);
    if (ui::Label* badge = sylaNumberLabel.get()) {
        // The badge shows once gameSylaNextReward has come down to 0 or below; its text is written
        // only then.
        const bool ready = s.gameSylaNextReward <= 0;
        badge->object().setActive(ready);
        if (ready) badge->setText("NEW!!");
    }
    // The level gate for this button is set here, on both the button and its collider, because
    // onGameModeSelected does not test the level itself.
    if (eng::Object* b = btnBattleObj.get()) {
        if (auto* button = b->getComponent<ui::Button>()) button->setEnabled(open);
        if (auto* box = b->getComponent<eng::BoxCollider>()) box->setEnabled(open);
    }
    panelRefreshValue();
}

void MenuWorld::onGameModeSelected(eng::Object* btnObj) {
    if (worldState != WORLD_MAIN || !btnObj) return;
    // -1 stands for no known button. A button reference that is not set cannot match, because
    // btnObj is not null here.
    int mode = -1;
    if (btnObj == btnStageObj.get()) mode = GameMenu::MODE_STAGE;
    if (btnObj == btnChallengeObj.get()) mode = GameMenu::MODE_CHALLENGE;
    if (btnObj == btnTimeObj.get()) mode = GameMenu::MODE_TIME_ATTACK;
    if (btnObj == btnBattleObj.get()) mode = GameMenu::MODE_SYLA;
    if (btnObj == btnSurvivalObj.get()) mode = GameMenu::MODE_SURVIVAL;
    GameMenu* hub = GameMenu::Instance();
    if (mode < 0 || !hub) return;
    // worldState stays as it is: the hub decides what the chosen mode leads to.
    hub->onReceiveMenuWorldClick(mode);
}

// The key follows the screen: on the world it goes to the hub, on the panel it acts as the panel's
// back button, and during an animation it does nothing.
void MenuWorld::onAndroidBackKeyPressed() {
    if (worldState == WORLD_MAIN) {
        if (GameMenu* hub = GameMenu::Instance()) hub->onHomeAndroidBackClicked();
    } else if (worldState == WORLD_SYLA) {
        onSylaPrincessButtonClicked(btnBackObj.get());
    }
}

// Takes the route of a real click, so it has no effect unless the panel is open and taking input.
void MenuWorld::onWorldBackHome() { onSylaPrincessButtonClicked(btnBackObj.get()); }

// Returns from the panel to the world in one step, without animations and without calling the
// stored listener. It undoes what the way in left behind: the world moved off and hidden, the
// shutters turned, the camera in the panel's perspective.
void MenuWorld::onSubMenuBackHome() {
    if (worldState != WORLD_SYLA) return;
    if (eng::Object* w = worldObj.get()) {
        w->setActive(true);
        w->transform().setLocalPosition(worldOrigin);
    }
    setActive(sylaPrincessObj, false);
    setActive(sylaTitleItemObj, false);
    setActive(sylaTitleBGObj, false);
    setActive(sylaGearObj, false);
    for (const eng::Ref<eng::Object>& shutter : {leftWindowObj, rightWindowObj})
        if (shutter) shutter->transform().setLocalEulerAngles({0, 0, 0});
    setPerspective(PERSPECTIVE_MAIN);
    worldState = WORLD_MAIN;
}

// Lets an action sequence change the state as one of its steps, as onSylaPrincessBack does.
void MenuWorld::onWorldStateChanged(int state) { worldState = state; }

void MenuWorld::playSFX(std::string sfx) { GAudio::playSFX(sfx); }

void MenuWorld::onSylaPrincessButtonClicked(eng::Object* btnObj) {
    if (worldState != WORLD_SYLA || !btnObj) return;
    // Back only informs the hub; the way out starts when changeWorld is called with a state other
    // than WORLD_SYLA.
    if (btnObj == btnBackObj.get()) {
        if (GameMenu* hub = GameMenu::Instance()) hub->onReceiveMenuWorldSylaClick();
        return;
    }
    panelButtonClicked(btnObj);
}

// ---- the lobby message ----

void MenuWorld::askLobbyMessage() {
    offerwallPopupFlag = true;
    // Input stays shut until the answer has been dealt with. Both ways out, no message to show or
    // the popup closed, have to set WORLD_MAIN again.
    worldState = WORLD_ANIMATING;
    Tamberlyn2::GetLobbyPopupMessage(&object(), "onLobbyPopupMessage", sys().gameHasPlayed);
}

void MenuWorld::onLobbyPopupMessage(eng::Arg::StringList message) {
    // The size is tested first so that index 3 exists. Three strings or fewer mean no message;
    // with four, the text at index 0 is shown unless the kind at index 3 is kNoLobbyKind.
    if (message.size() > kLobbyMessageFields && message[kLobbyKindField] != kNoLobbyKind) {
        lobbyMessage = std::move(message[0]);
        // worldState remains WORLD_ANIMATING during this half second, so no mode can be chosen
        // just before the popup opens.
        invoke("onDelayLobbyPopupMessage", kLobbyPopupDelay);
        return;
    }
    worldState = WORLD_MAIN;
}

void MenuWorld::onDelayLobbyPopupMessage() {
    const GameSystem& s = sys();
    // The order of the buttons matters: OK is selection 0, the value onLobbyPopupMessageEnd tests
    // for.
    MenuPopup::Menu()->open(lobbyMessage, {s.getText(CONST::TEXT_BTN_OK), s.getText(CONST::TEXT_BTN_CANCEL)},
                            &object(), "onLobbyPopupMessageEnd");
}

void MenuWorld::onLobbyPopupMessageEnd(int selection) {
    // Only OK confirms the message; the world takes input again after either button.
    if (selection == 0) Networking::ConfirmLobbyPopupMessage();
    worldState = WORLD_MAIN;
}

// ---- the change between the world and the panel ----

void MenuWorld::afterSteps(eng::Object* target, Action action, const std::string& next) {
    // The action plays on the target, but the call at its end goes to this level's own object,
    // where the names are bound.
    CocosAction::RunAction(target, CCSequence::create({std::move(action), CCCallFunc::create(&object(), next)}));
}

// Does nothing when the listener is gone or no callback was given.
void MenuWorld::sendStoredCallback() {
    eng::Object* to = listener.get();
    if (to && !callback.empty()) to->sendMessage(callback);
}

void MenuWorld::changeWorld(int state, eng::Object* changeListener, const std::string& changeCallback) {
    // Tested before anything is stored, so a refused change leaves the state, the listener and the
    // callback as they were. The listener is not called in that case.
    if (!leftWindowObj || !rightWindowObj || !worldObj) {
        eng::Log::write("MenuWorld: changeWorld without its shutters or world");
        return;
    }
    listener = changeListener;
    callback = changeCallback;
    worldState = WORLD_ANIMATING;
    // Any state other than WORLD_SYLA means the way back, which begins with the panel's pieces
    // leaving.
    if (state != WORLD_SYLA) {
        sylaPrincessUIOut("onSylaPrincessExit");
        return;
    }
    leftWindowObj->transform().setLocalEulerAngles({0, 0, 0});
    rightWindowObj->transform().setLocalEulerAngles({0, 0, 0});
    // Both shutters turn for 0.4 s, so only the right one carries the follow-up; with the 0.1 s
    // pause onWindowOpened comes after about 0.5 s.
    CocosAction::RunAction(leftWindowObj.get(), rotateTo(-kShutterAngle));
    afterSteps(rightWindowObj.get(), CCSequence::create({rotateTo(kShutterAngle), CCDelayTime::create(kAfterShutter)}),
               "onWindowOpened");
}

void MenuWorld::onWindowOpened() {
    GAudio::playSFX(CONST::SFX_PRESENT_CLOSE);
    eng::Object* world = worldObj.get();
    ui::Sprite* flash = reflectSprite.get();
    if (!world || !flash) return;
    // The move below is relative, so the world has to start at its origin to end at the right
    // place.
    world->transform().setLocalPosition(worldOrigin);
    if (eng::Object* panel = sylaPrincessObj.get()) panel->transform().setLocalPosition(sylaPrincessOrigin);
    flash->setAlpha(0);
    // The flash starts at 0.3 s, while the world is still moving, and is full at 0.7 s. The spawn
    // lasts as long as its longest part, so onStateChangeToSyla swaps the scenes at that moment,
    // hidden by the flash. After 0.1 s of hold and 0.4 s of fading the panel's pieces come in, at
    // about 1.2 s.
    eng::Object* flashObj = &flash->object();
    moveWorld(CCMoveBy::create(kWorldMoveTime, kWorldAway));
    // The steps run on the level's own object: the world is hidden on the way.
    Action together = CCSpawn::create(
        {CCDelayTime::create(kWorldMoveTime),
         CCSequence::create({CCDelayTime::create(kFlashDelay), CCSetActive::create(flashObj, true),
                             CCActionWidget::FadeWidget(kFlashTime, flash, 0, 1)})});
    CocosAction::RunAction(
        &object(),
        CCSequence::create({together, CCCallFunc::create(&object(), "onStateChangeToSyla"),
                            CCDelayTime::create(kFlashHold), CCActionWidget::FadeWidget(kFlashTime, flash, 1, 0),
                            CCSetActive::create(flashObj, false),
                            CCCallFunc::create(&object(), "sylaPrincessUIIn", std::string("onSylaPrincessIn"))}));
}

void MenuWorld::moveWorld(Action move) {
    if (eng::Object* world = worldObj.get()) CocosAction::RunAction(world, std::move(move));
}

// A named step so that the way back can start the move from its sequence. The sequence does not
// wait for it but runs a delay of the same length.
void MenuWorld::onWorldMoveHome() { moveWorld(CCMoveTo::create(kWorldMoveTime, worldOrigin)); }

// Called while the flash covers the screen, so the swap of world and panel and the jump of the
// camera are not seen.
void MenuWorld::onStateChangeToSyla() {
    setActive(worldObj, false);
    setActive(sylaPrincessObj, true);
    panelShowOnStateChange();
    setPerspective(PERSPECTIVE_SYLA);
}

void MenuWorld::sylaPrincessUIIn(std::string next) {
    eng::Object* titleBG = sylaTitleBGObj.get();
    if (!titleBG) return;
    // The name to call after the last of three steps: title background 0.4 s, title item with the
    // buttons 0.5 s, gear 0.2 s. The way out stores its own name in the same field, so the two
    // chains must not overlap.
    uiNext = std::move(next);
    titleBG->setActive(true);
    // Starts 200 above its place and drops in. Setting the position also clears the shift left by
    // the last way out.
    titleBG->transform().setLocalPosition(sylaTitleBGOrigin + kTitleBGRise);
    afterSteps(titleBG, easeOut(CCMoveTo::create(kPanelMoveTime, sylaTitleBGOrigin)), "onSylaPrincessUIIn01");
}

// Moves the four potions and the reward button, in to their origins or out to the sides. Nothing
// waits for these moves: they take 0.4 s and end within the 0.5 s of the title item that runs
// beside them.
void MenuWorld::potionsTo(bool origins) {
    const std::pair<const eng::Ref<eng::Object>*, const eng::Vec3*> potions[] = {
        {&btnSylaPotion01Obj, &btnSylaPotion01Origin},
        {&btnSylaPotion02Obj, &btnSylaPotion02Origin},
        {&btnSylaPotion03Obj, &btnSylaPotion03Origin},
        {&btnSylaPotion04Obj, &btnSylaPotion04Origin},
    };
    for (const auto& [potion, origin] : potions) {
        eng::Object* o = potion->get();
        if (!o) continue;
        CocosAction::RunAction(o, easeOut(panelMove(origins, *origin, kPotionSlide)));
    }
    if (eng::Object* reward = btnSylaRewardObj.get())
        CocosAction::RunAction(reward, easeOut(panelMove(origins, btnSylaRewardOrigin, kRewardSlide)));
}

void MenuWorld::onSylaPrincessUIIn01() {
    eng::Object* item = sylaTitleItemObj.get();
    if (!item) return;
    potionsTo(true);
    item->setActive(true);
    // The gear stays hidden until the title item has arrived; onSylaPrincessUIIn02 shows it.
    setActive(sylaGearObj, false);
    item->transform().setLocalPosition(sylaTitleItemOrigin + kTitleItemSlide);
    afterSteps(item, CCEaseBackOut::create(CCMoveTo::create(kTitleItemTime, sylaTitleItemOrigin)),
               "onSylaPrincessUIIn02");
}

void MenuWorld::onSylaPrincessUIIn02() {
    eng::Object* gear = sylaGearObj.get();
    if (!gear) return;
    gear->setActive(true);
    // The gear starts turned by -120 degrees and turns to 0; its end calls the name kept in
    // uiNext.
    gear->transform().setLocalEulerAngles({0, 0, kGearAngle});
    afterSteps(gear, CCEaseIn::create(CCRotateTo::create(kGearTime, 0, 0, 0), kEaseRate), uiNext);
}

void MenuWorld::onSylaPrincessIn() {
    // The state is set before the callback goes out, so the listener finds the panel already
    // taking input.
    worldState = WORLD_SYLA;
    GuidesInfo::StartGuide(GuidesInfo::SylaPlay, &object(), {});
    sendStoredCallback();
}

// Plays the entrance backwards: the gear turns away, the title item leaves with the buttons, then
// the title background rises.
void MenuWorld::sylaPrincessUIOut(std::string next) {
    eng::Object* gear = sylaGearObj.get();
    if (!gear) return;
    uiNext = std::move(next);
    afterSteps(gear, easeOut(CCRotateTo::create(kGearTime, 0, 0, kGearAngle)), "onSylaPrincessUIOut01");
}

void MenuWorld::onSylaPrincessUIOut01() {
    eng::Object* item = sylaTitleItemObj.get();
    if (!item) return;
    potionsTo(false);
    // A relative move that leaves the item 720 to the side. The shift does not build up over
    // visits, because the way in places the item afresh.
    afterSteps(item, CCEaseBackIn::create(CCMoveBy::create(kTitleItemTime, kTitleItemSlide)), "onSylaPrincessUIOut02");
}

void MenuWorld::onSylaPrincessUIOut02() {
    eng::Object* titleBG = sylaTitleBGObj.get();
    if (!titleBG) return;
    afterSteps(titleBG, easeOut(CCMoveBy::create(kPanelMoveTime, kTitleBGRise)), uiNext);
}

// The way back, once the panel's pieces are out. The flash fills in 0.4 s and holds 0.1 s; under
// it the world replaces the panel and the camera returns. The world then moves home for 0.5 s
// while the flash fades, and onSylaPrincessBack follows at about 1 s.
void MenuWorld::onSylaPrincessExit() {
    eng::Object* world = worldObj.get();
    ui::Sprite* flash = reflectSprite.get();
    if (!world || !flash) return;
    // Made transparent before the sequence activates it, so no full flash left from before shows
    // for a frame.
    flash->setAlpha(0);
    eng::Object* flashObj = &flash->object();
    // On the world's own level object: the world itself is hidden and shown on the way.
    CocosAction::RunAction(
        &object(),
        CCSequence::create(
            {CCSetActive::create(flashObj, true), CCActionWidget::FadeWidget(kFlashTime, flash, 0, 1),
             CCDelayTime::create(kFlashHold), CCSetActive::create(world, true),
             CCSetActive::create(sylaPrincessObj.get(), false),
             CCCallFunc::create(&object(), "setPerspective", std::make_shared<Perspective>(PERSPECTIVE_MAIN)),
             CCCallFunc::create(&object(), "playSFX", std::string(CONST::SFX_PRESENT_CLOSE)),
             CCCallFunc::create(&object(), "onWorldMoveHome"),
             CCSpawn::create({CCDelayTime::create(kWorldMoveTime), CCActionWidget::FadeWidget(kFlashTime, flash, 1, 0)}),
             CCSetActive::create(flashObj, false), CCCallFunc::create(&object(), "onSylaPrincessBack")}));
}

void MenuWorld::onSylaPrincessBack() {
    CocosAction::RunAction(leftWindowObj.get(), CCEaseBackOut::create(CCRotateTo::create(kShutterTime, 0, 0, 0)));
    // As on the way in, one shutter carries the follow-up for both. The state becomes WORLD_MAIN
    // before the stored callback is called, so the listener finds the world open for input.
    CocosAction::RunAction(rightWindowObj.get(),
                           CCSequence::create({CCEaseBackOut::create(CCRotateTo::create(kShutterTime, 0, 0, 0)),
                                               CCCallFunc::create(&object(), "onWorldStateChanged", WORLD_MAIN),
                                               CCCallFunc::create(listener.get(), callback)}));
}
