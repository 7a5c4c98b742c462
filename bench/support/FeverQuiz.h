// The quiz in fever, for the benchmarks of the quiz screen: survival on the shipped table with a fever
// drain of 0, so that fever, once on, stays; right answers a frame apart until fever is on and the
// ring has scrolled, then two seconds for the rows to settle (the gauge pulsing, the clock rewritten
// every frame, no press).
#pragma once

#include "engine/core/Engine.h"

#include <memory>

class GamePlay;

namespace quiz::bench {

class FeverQuiz {
public:
    // No engine when fever did not come.
    static FeverQuiz open();

    // A new engine on the table without fever drain.
    static std::unique_ptr<eng::Engine> newEngine();
    // Survival loaded, past its countdown.
    static GamePlay* startSurvival(eng::Engine& engine);
    // The right answer to the question in focus.
    static void answerRight(GamePlay& play);

    std::unique_ptr<eng::Engine> engine;
    GamePlay* play = nullptr;
};

} // namespace quiz::bench
