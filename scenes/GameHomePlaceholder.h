// "GameHome" until the title screen comes: a UI root and the player's name, so that the end of the
// start-up can be seen.
#pragma once

namespace eng {
class Engine;
}

namespace quiz {

class GameHomePlaceholder {
public:
    static void build(eng::Engine& engine);
};

} // namespace quiz
