// "Prefabs/StructLoading", the loader's view: in a panel above the scene's widgets and below the
// popup, a full-screen opaque mask, the loading picture and the "now loading" label.
#pragma once

namespace eng {
class Engine;
class Object;
} // namespace eng

namespace quiz {

class StructLoadingTemplate {
public:
    static eng::Object* build(eng::Engine& engine);
};

} // namespace quiz
