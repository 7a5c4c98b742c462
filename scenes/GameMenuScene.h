// "GameMenu": the hub. The flat root comes first (so that it is the scene's first UI root and camera);
// under it the hub with its header, bottom bar, badges and notice rows, and one inactive object per
// sub-menu slot, which the parts of GameMenuParts fill; then the settings dialog and the guides above
// them all.
#pragma once

namespace eng {
class Engine;
}

namespace quiz {

class GameMenuScene {
public:
    static constexpr const char* kSceneName = "GameMenu";

    static void build(eng::Engine& engine);
};

} // namespace quiz
