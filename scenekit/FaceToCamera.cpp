#include "scenekit/FaceToCamera.h"

#include "engine/core/Object.h"
#include "menus/GameMenu.h"
#include "menus/MenuWorld.h"

#include <cmath>

void FaceToCamera::start() {
    if (GameMenu::Instance()) rotateRate = std::abs(transform().position().z) / 50;
}

void FaceToCamera::lateUpdate() {
    GameMenu* menu = GameMenu::Instance();
    if (!menu) return;
    const MenuWorld* world = menu->menuWorld.get();
    const eng::Object* worldObj = world ? world->worldObj.get() : nullptr;
    if (!worldObj) return;
    // The yaw reads back in [0, 360): a tilt to the left must stay negative before it is scaled.
    const float yaw = eng::math::signedAngle(worldObj->transform().eulerAngles().y);
    const eng::Vec3 own = transform().eulerAngles();
    transform().setEulerAngles({own.x, yaw * rotateRate, own.z});
}
