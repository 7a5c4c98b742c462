// What the steps of a road use: the engine, the player's pointer, the quiz player with the report of the
// game it played last, and the conditions a player can see (a scene settled after the loader, a widget
// shown, a guide waiting for a press).
#pragma once

#include "apps/game/QuizPlayer.h"
#include "apps/game/RoadStep.h"
#include "apps/game/ScreenPointer.h"
#include "gameplay/GuidesInfo.h"

#include <memory>
#include <string>
#include <vector>

namespace quiz {

class RoadKit {
public:
    // The points of the roads a host checks against the server's account: a game started (hearts, and
    // the coins the boosters cost) and a results panel done (coins, experience, level).
    static constexpr const char* kAfterStart = "after the start";
    static constexpr const char* kAfterReward = "after the reward";
    // Stage select's child list after the second game (its stages' marks and stars).
    static constexpr const char* kChildList = "the child list after the second game";
    // The time-attack panel's ranking (the player's row and time).
    static constexpr const char* kTimeAttackRanking = "the time-attack ranking";

    // A guide waits this long before a press may end it.
    static constexpr float kGuidePressDelay = 2.0f;

    explicit RoadKit(eng::Engine& engine);

    eng::Engine& engine;
    ScreenPointer pointer;
    QuizPlayer quiz;
    QuizPlayer::Report lastGame;

    // The host's check of a named point of the road against what it knows beside the game (the server's
    // account): "" when it holds. Without one every check holds.
    std::function<std::string(const std::string& checkpoint)> verify;

    // Keeps what a road's steps refer to for as long as the kit lives.
    void keep(std::shared_ptr<void> state) { kept_.push_back(std::move(state)); }

    // The scene is current and the loader is done with it: no load under way, no loading view left.
    bool sceneSettled(const std::string& scene) const;
    static bool shown(const eng::Object* object);
    // The guide shows and has waited long enough for a press to end it (a guide with a listener).
    static bool guideWaitsForPress(GuidesInfo::GuidesType type);

    // Steps the roads share.
    static RoadStep waitFor(std::string name, std::function<bool()> until);
    static RoadStep withPicture(RoadStep step, std::string screen,
                                std::function<std::vector<const ui::Widget*>()> widgets);
    // A fresh start up to the hub: the splash skipped once fully shown (the login runs behind it), the
    // title tapped while it fades in and then at its prompt (its picture), the hub loaded through the
    // loader.
    std::vector<RoadStep> opening();
    RoadStep tapWhen(std::string name, std::function<bool()> until,
                     std::function<const eng::Object*()> target);
    RoadStep pressGuide(GuidesInfo::GuidesType type);
    // Waits until the host's check of the point holds (it may take the header's count-up to settle).
    RoadStep checkpoint(std::string name);
    // Plays the quiz scene's game, as the quiz player does, to its end or until `pause` holds; the report
    // goes to lastGame. A step that goes on with the game under way passes newGame false.
    RoadStep playQuiz(std::string name, QuizPlayer::Options options, std::function<bool()> pause = {},
                      bool newGame = true);
    // What the quiz player made of the last game, for failure messages.
    std::string gameReport() const;

private:
    std::vector<std::shared_ptr<void>> kept_;
};

} // namespace quiz
