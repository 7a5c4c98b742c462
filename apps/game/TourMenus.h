// The menus as the tour visits them, from the world at rest and back to it between them, in the order a
// player finds them: each menu's road (its stretch from the hub) and what the tour does there beyond it
// (on the heroine's panel a potion given, the gauge collected and the reward taken; a mail's prize
// claimed; a diamond product bought), the header checked after every charge and reward.
//
// The steps refer to the kit only, never to this object.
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
    // Home on the bar, and the world at rest.
    void backToWorld(const std::string& from);
    // The header against the server's account, after a page's own charge and reward (the wheel's spin).
    void headerChecked();
    // On the heroine's panel: the first potion, the gauge's collection, the reward.
    void heroine();
    // The prize of the first mail that holds one claimed.
    void mailPrize();
    // The first diamond product bought.
    void diamondBought();

    RoadKit& kit_;
    std::vector<RoadStep> road_;
};

} // namespace quiz
