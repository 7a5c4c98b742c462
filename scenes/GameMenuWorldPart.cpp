// The world part of "GameMenu": the world screen in a root of its own, seen through a perspective
// camera, and the ranked-mode popup in the flat root. The world's camera draws first and is asked for
// presses last, so everything of the flat root (header, bar, sub menus, dialogs, popups) lies above it.
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Builder.h"
#include "menus/GameMenu.h"
#include "menus/MenuWorld.h"
#include "scenes/GameMenuParts.h"
#include "gameplay/PopupModeInfo.h"
#include "scenes/PopupModeInfoBuilder.h"
#include "scenes/SylaPanelBuilder.h"

#include <cmath>
#include <string>

namespace quiz {

namespace {

const eng::Color kWhite{1, 1, 1, 1};
// At this distance a vertical field of 2 atan(640 / distance) shows the 1280 layout units of the screen,
// so that the world at rest looks as the flat layout does.
constexpr float kEyeDistance = 825;
constexpr float kHalfScreen = 640;
// The root scales the layout to world units of 2 / 1280; the planes hold the world at rest and in the
// heroine's view on any screen height.
constexpr float kNearPlane = 0.05f;
constexpr float kFarPlane = 10;
constexpr float kWorldCameraDepth = 0; // below the flat camera's 1

enum Depth { BACK = 0, BODY = 1, FACE = 2, TEXT = 3, BADGE = 4, BADGE_TEXT = 5, SHUTTER = 6, FLASH = 7 };

eng::Object* node(eng::Object* parent, std::string name, eng::Vec3 position = {0, 0, 0}) {
    eng::Object* o = parent->engine().createObject(std::move(name), parent);
    o->setLayer(parent->layer());
    o->transform().setLocalPosition(position);
    return o;
}

ui::Label* caption(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, int depth = TEXT) {
    ui::Label* l = ui::Builder::label(parent, std::move(name), position, size, kWhite, {}, 30);
    l->setDepth(depth);
    return l;
}

eng::Object* button(eng::Object* parent, std::string name, std::string sprite, eng::Vec2 position, eng::Vec2 size) {
    return &ui::Builder::button(parent, std::move(name), std::move(sprite), position, size, BODY)->object();
}

eng::Object* worldCamera(ui::UIRoot& root) {
    eng::Object* camObj = root.object().find("Camera");
    auto* cam = camObj->getComponent<eng::Camera>();
    cam->orthographic = false;
    cam->fieldOfView = 2 * std::atan(kHalfScreen / kEyeDistance) * eng::math::kRad2Deg;
    cam->nearClipPlane = kNearPlane;
    cam->farClipPlane = kFarPlane;
    cam->depth = kWorldCameraDepth;
    cam->clearFlags = eng::Camera::ClearFlags::SolidColor;
    camObj->transform().setLocalPosition({0, 0, -kEyeDistance});
    return camObj;
}

void modeButtons(eng::Object* world, MenuWorld& w) {
    w.btnStageObj = button(world, "BtnStage", "world_btn_stage", {0, 330}, {420, 150});
    w.stageModeLabel = caption(w.btnStageObj.get(), "Label", {0, 0}, {400, 60});
    constexpr eng::Vec2 kSize{250, 150};
    w.btnChallengeObj = button(world, "BtnChallenge", "world_btn_challenge", {-140, 140}, kSize);
    w.chellangeModeLabel = caption(w.btnChallengeObj.get(), "Label", {0, 0}, {230, 60});
    w.btnTimeObj = button(world, "BtnTime", "world_btn_time", {140, 140}, kSize);
    w.timeModeLabel = caption(w.btnTimeObj.get(), "Label", {0, 0}, {230, 60});
    w.btnSurvivalObj = button(world, "BtnSurvival", "world_btn_survival", {140, -60}, kSize);
    w.survivalModeLabel = caption(w.btnSurvivalObj.get(), "Label", {0, 0}, {230, 60});

    eng::Object* syla = button(world, "BtnSyla", "world_btn_syla", {-140, -60}, kSize);
    w.btnBattleObj = syla;
    ui::Sprite* locked = ui::Builder::sprite(syla, "Lock", "world_syla_lock", {0, 0}, kSize, FACE);
    w.sylaLockObj = &locked->object();
    w.sylaLockLabel = caption(w.sylaLockObj.get(), "Label", {0, 0}, {230, 60});
    ui::Sprite* unlocked = ui::Builder::sprite(syla, "Unlock", "world_syla_unlock", {0, 0}, kSize, FACE);
    w.sylaUnlockObj = &unlocked->object();
    w.sylaUnlockLabel = caption(w.sylaUnlockObj.get(), "Label", {0, 0}, {230, 60});
    w.sylaUnlockObj->setActive(false); // the world's refresh picks the face
    // The badge's label carries its back, so that hiding the label hides the whole badge.
    w.sylaNumberLabel = caption(syla, "Badge", {100, 60}, {86, 36}, BADGE_TEXT);
    ui::Builder::sprite(&w.sylaNumberLabel->object(), "BadgeBack", "menu_badge", {0, 0}, {90, 40}, BADGE);
}

// A shutter hinged at a screen edge: its object sits on the hinge, its leaf reaches inward.
eng::Object* shutter(eng::Object* parent, std::string name, float hingeX, float leafX) {
    eng::Object* hinge = node(parent, std::move(name), {hingeX, 0, 0});
    ui::Builder::sprite(hinge, "Leaf", "world_shutter", {leafX, 0}, {90, 1280}, SHUTTER);
    return hinge;
}

void heroinePanel(eng::Object* parent, MenuWorld& w, eng::Camera* camera) {
    eng::Object* panel = node(parent, "SylaPrincess");
    w.sylaPrincessObj = panel;
    w.sylaPrincessRotateObj = node(panel, "SylaRotate");
    ui::Builder::sprite(w.sylaPrincessRotateObj.get(), "SylaBack", "syla_back", {0, 0}, {720, 1280}, BACK);
    eng::Object* titleBG = &ui::Builder::sprite(panel, "SylaTitleBG", "syla_title_back", {0, 440}, {720, 120}, BODY)->object();
    w.sylaTitleBGObj = titleBG;
    eng::Object* titleItem = &ui::Builder::sprite(panel, "SylaTitleItem", "syla_title", {-120, 440}, {380, 90}, FACE)->object();
    w.sylaTitleItemObj = titleItem;
    w.sylaGearObj = &ui::Builder::sprite(titleItem, "SylaGear", "menu_gear", {-190, 0}, {90, 90}, TEXT)->object();
    w.btnBackObj = button(panel, "BtnBack", "menu_btn_back", {270, 440}, {140, 80});
    w.btnSylaRewardObj = button(panel, "BtnSylaReward", "syla_btn_reward", {220, 250}, {200, 120});
    eng::Ref<eng::Object>* potions[] = {&w.btnSylaPotion01Obj, &w.btnSylaPotion02Obj, &w.btnSylaPotion03Obj,
                                        &w.btnSylaPotion04Obj};
    for (int i = 0; i < 4; ++i)
        *potions[i] = button(panel, "BtnSylaPotion0" + std::to_string(i + 1), "syla_btn_potion",
                             {-270, 250.0f - 130.0f * static_cast<float>(i)}, {120, 120});
    SylaPanelBuilder::build(panel, w, camera);
    panel->setActive(false);
}

} // namespace

void GameMenuParts::world(GameMenuPart& part) {
    ui::UIRoot* root = ui::Builder::root(part.engine, part.root.manualHeight(), "World Root");
    eng::Object* rootObject = &root->object();
    eng::Object* levelObject = node(rootObject, "MenuWorld");
    auto* w = levelObject->addComponent<MenuWorld>();
    w->perspectiveCameraObj = worldCamera(*root);

    eng::Object* world = node(levelObject, "World");
    w->worldObj = world;
    ui::Builder::sprite(world, "WorldBack", "world_back", {0, 0}, {720, 1280}, BACK);
    modeButtons(world, *w);

    w->leftWindowObj = shutter(levelObject, "LeftWindow", -360, 45);
    w->rightWindowObj = shutter(levelObject, "RightWindow", 360, -45);
    heroinePanel(levelObject, *w, w->perspectiveCameraObj->getComponent<eng::Camera>());
    ui::Sprite* flash = ui::Builder::sprite(levelObject, "Reflect", "world_reflect", {0, 0}, {720, 1280}, FLASH);
    w->reflectSprite = flash;
    flash->object().setActive(false);

    part.hub.menuWorld = w;
    part.hub.popupModeInfo = PopupModeInfoBuilder::build(&part.root.object());
    part.guides.push_back(GuidesInfo::SylaMain);
    part.guides.push_back(GuidesInfo::SylaPlay);
}

} // namespace quiz
