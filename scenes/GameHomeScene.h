// "GameHome": the title screen. A tilted scene root holds the intro's groups (the sky, the stage with the
// heroine's five figures, the ribbon), the rank badges, the title in its two languages, the tap prompt,
// the bubbles and the three costume hints; the touch area and the mask lie outside the tilt.
#pragma once

namespace eng {
class Engine;
}

namespace quiz {

class GameHomeScene {
public:
    static constexpr const char* kSceneName = "GameHome";

    static void build(eng::Engine& engine);
};

} // namespace quiz
