/*
 * Turns a tap on an object into queued input: the object's screen point is found first, and
 * nothing is queued when there is none.
 */
#include "apps/game/ScreenPointer.h"

#include "engine/ui/UICamera.h"

namespace quiz {

bool ScreenPointer::tap(const eng::Object& target) {
    const std::optional<eng::Vec2> point = ui::UICamera::screenPointOf(target);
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
        // The button calls carry no position, so the move must come first for the press to land on
        // the target.
        input.mouseMove(screen);
        input.mouseDown(0);
        input.mouseUp(0);
    }
}

} // namespace quiz
