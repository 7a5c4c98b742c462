// The scene the program opens until the game's own scenes exist: the widget toolkit on show. Labels
// in Chinese and English, filled sprites (one moving), a clipped list that scrolls by dragging its
// rows, and a button that counts its clicks.
#pragma once

namespace eng {
class Engine;
}

namespace quiz {

class ToolkitDemo {
public:
    static constexpr const char* kSceneName = "ToolkitDemo";

    static void build(eng::Engine& engine);
};

} // namespace quiz
