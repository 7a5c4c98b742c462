// "GamePlay": the quiz screen. A header with the clock, the score, the answer counts and the fever gauge;
// the book with its clipped list of equation rows and the marker; the two answer buttons; the countdown
// and game-end overlays; the settings dialog and the start guide.
#pragma once

namespace eng {
class Engine;
}

namespace quiz {

class GamePlayScene {
public:
    static constexpr const char* kSceneName = "GamePlay";

    static void build(eng::Engine& engine);
};

} // namespace quiz
