// "GameLoading", the loader's intermediate scene: only a UI root, for the loading view and the popup.
#pragma once

namespace eng {
class Engine;
}

namespace quiz {

class GameLoadingScene {
public:
    static void build(eng::Engine& engine);
};

} // namespace quiz
