/*
 * Drives the fill of the sprite on its own object as a triangle wave over the engine's time.
 */
#include "apps/game/DemoGauge.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Sprite.h"

#include <cmath>

namespace quiz {

void DemoGauge::update() {
    ui::Sprite* sprite = object().getComponent<ui::Sprite>();
    if (!sprite || period <= 0) return;
    const double phase = std::fmod(eng::Time::time(), static_cast<double>(period)) / period;
    // With period 4, time 1 gives phase 0.25 and fill 0.5, time 2 gives 1, and time 3 gives 0.5
    // again.
    sprite->setFillAmount(static_cast<float>(1 - std::fabs(2 * phase - 1)));
}

void DemoGauge::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("period", period);
}

} // namespace quiz
