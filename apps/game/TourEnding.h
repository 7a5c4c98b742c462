// The last stretch of the tour, from the hub with the world operable (every first-time guide done) to
// the game's quit: the failures armed through the server's test controls (the connecting mask under a
// held query, the time-out popup and its Retry, a challenge start refused for want of coins), the head
// icon switched from the header, the settings dialog's leave to the title and back to the hub, and the
// back key's exit popup answered Yes, which quits the game.
//
// The steps refer to the kit only, never to this object, so that a temporary's steps stay sound.
#pragma once

#include "apps/game/RoadKit.h"
#include "apps/game/RoadStep.h"

#include <string>
#include <vector>

class MenuWorld;

namespace quiz {

class TourEnding {
public:
    // The query held for the connecting mask: the mask shows past its spinner's delay and its picture
    // is taken while the hold lasts.
    static constexpr double kMaskHoldSeconds = 1.5;
    // A hold well past the client's time-out, whatever the pace of the frames: the client gives up on
    // its own clock, the retry is not held, so the hold's length costs the run nothing.
    static constexpr double kTimeOutHoldSeconds = 30;
    // The server's code for a challenge start without the coins for its ticket.
    static constexpr const char* kNoCoinCode = "game_challenge_new_2";

    explicit TourEnding(RoadKit& kit) : kit_(kit) {}

    std::vector<RoadStep> steps();
    // The settings dialog from the hub's bar, Leave: the title, a tap at its prompt (its fades skipped),
    // the hub again through the loader, and its header checked against the account.
    static std::vector<RoadStep> leaveAndReturn(RoadKit& kit);

private:
    void connecting();
    void networkError();
    void refusal();
    void headIcon();
    void settingsLeave();
    void exitGame();

    void add(RoadStep step) { road_.push_back(std::move(step)); }
    RoadStep armFailure(std::string what, eng::Json failure) const;
    // Arms a hold of the action's next request, then taps the world's button that asks it.
    void holdThenTap(std::string hold, const char* action, double seconds, std::string button,
                     eng::Ref<eng::Object> MenuWorld::*field);

    RoadKit& kit_;
    std::vector<RoadStep> road_;
};

} // namespace quiz
