// The menus as the tour visits them, from the world at rest and back to it between them, in the order a
// player finds them on the bar: each menu's road (its stretch from the hub) and what the tour does
// there beyond it (a potion given, a prize claimed, a product bought), the header checked after every
// charge and reward.
#pragma once

#include "apps/game/RoadKit.h"
#include "apps/game/RoadStep.h"

#include <string>
#include <vector>

namespace quiz {

class TourMenus {
public:
    // Frames between presses of Home while the world does not come.
    static constexpr int kHomeRepeatFrames = 45;

    explicit TourMenus(RoadKit& kit) : kit_(kit) {}

    std::vector<RoadStep> steps();

private:
    void add(RoadStep step) { road_.push_back(std::move(step)); }
    // The named road's stretch from the hub.
    void stretch(const std::string& road);
    // Home on the bar, and the world at rest. The steps refer to the kit only.
    void backToWorld(const std::string& from);

    RoadKit& kit_;
    std::vector<RoadStep> road_;
};

} // namespace quiz
