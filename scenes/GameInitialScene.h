// "GameInitial", the first scene: the splash picture over the whole screen, a touch area over it, and
// the start-up controller GameInitial.
#pragma once

namespace eng {
class Engine;
class Texture;
} // namespace eng

namespace quiz {

class GameInitialScene {
public:
    static void build(eng::Engine& engine);
    // The splash picture, painted here: the game ships no logo file.
    static eng::Texture* splashPicture(eng::Engine& engine);
};

} // namespace quiz
