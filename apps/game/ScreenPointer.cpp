#include "apps/game/ScreenPointer.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace quiz {

std::optional<eng::Vec2> ScreenPointer::pointOf(const eng::Object& target) {
    const ui::UICamera* ui = ui::UICamera::forObject(target);
    const eng::Camera* camera = ui ? ui->camera() : nullptr;
    if (!camera) return std::nullopt;
    eng::Vec3 world = target.transform().position();
    if (const auto* box = target.getComponent<eng::BoxCollider>())
        world = target.transform().transformPoint(box->center);
    else if (const auto* widget = target.getComponent<ui::Widget>())
        world = widget->worldCenter();
    const eng::Vec3 s = camera->worldToScreenPoint(world);
    return eng::Vec2(s.x, s.y);
}

bool ScreenPointer::tap(const eng::Object& target) {
    const std::optional<eng::Vec2> point = pointOf(target);
    if (!point) {
        eng::Log::write("pointer: no camera sees " + target.name() + ", not tapped");
        return false;
    }
    tap(*point);
    return true;
}

void ScreenPointer::tap(eng::Vec2 screen) {
    eng::Input& input = engine_.input();
    if (engine_.platform().isTouchPlatform()) {
        input.touchDown(0, screen);
        input.touchUp(0);
    } else {
        input.mouseMove(screen);
        input.mouseDown(0);
        input.mouseUp(0);
    }
}

} // namespace quiz
