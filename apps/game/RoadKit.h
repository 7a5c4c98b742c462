// What the steps of a road use: the engine, the player's pointer, the quiz player with the report of the
// game it played last, and the conditions a player can see (a scene settled after the loader, a widget
// shown, a guide waiting for a press).
#pragma once

#include "apps/game/QuizPlayer.h"
#include "apps/game/RoadStep.h"
#include "apps/game/ScreenPointer.h"
#include "gameplay/GuidesInfo.h"

#include <string>

namespace quiz {

class RoadKit {
public:
    // A guide waits this long before a press may end it.
    static constexpr float kGuidePressDelay = 2.0f;

    explicit RoadKit(eng::Engine& engine);

    eng::Engine& engine;
    ScreenPointer pointer;
    QuizPlayer quiz;
    QuizPlayer::Report lastGame;

    // The scene is current and the loader is done with it: no load under way, no loading view left.
    bool sceneSettled(const std::string& scene) const;
    static bool shown(const eng::Object* object);
    // The guide shows and has waited long enough for a press to end it.
    static bool guideWaitsForPress(GuidesInfo::GuidesType type);

    // Steps the roads share.
    RoadStep tapWhen(std::string name, std::function<bool()> until, std::function<const eng::Object*()> target);
    RoadStep pressGuide(GuidesInfo::GuidesType type);
    // Plays the quiz scene's game to its end, as the quiz player does; the report goes to lastGame.
    RoadStep playQuiz(std::string name, QuizPlayer::Options options);
};

} // namespace quiz
