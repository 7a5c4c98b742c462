// "ActionExample": the action system's demonstration on its own. A camera looks at two marked
// objects that the demonstration component animates through its three stages.
#pragma once

namespace eng {
class Engine;
}

namespace quiz {

class ActionExampleScene {
public:
    static constexpr const char* kSceneName = "ActionExample";

    static void build(eng::Engine& engine);
};

} // namespace quiz
