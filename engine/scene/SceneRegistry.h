// Scenes and object templates are code: builder functions registered by scene name or template
// path ("GameMenu", "Prefabs/MenuPopup"). The engine runs a builder inside a batch, so that every
// field is set before the first hook runs.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;
class Object;

class SceneRegistry {
public:
    using SceneBuilder = std::function<void(Engine&)>;
    using TemplateBuilder = std::function<Object*(Engine&)>;

    static void addScene(std::string name, SceneBuilder builder);
    static void addTemplate(std::string path, TemplateBuilder builder);
    // Forgets a scene (tests that put a stand-in of their own under a name and take it away again).
    static void removeScene(std::string_view name);
    static const SceneBuilder* scene(std::string_view name);
    static const TemplateBuilder* templateAt(std::string_view path);
    static std::vector<std::string> sceneNames();
    static std::vector<std::string> templatePaths();

    // Registers at static initialisation.
    struct Scene {
        Scene(std::string name, SceneBuilder b) { addScene(std::move(name), std::move(b)); }
    };
    struct Template {
        Template(std::string path, TemplateBuilder b) { addTemplate(std::move(path), std::move(b)); }
    };
};

} // namespace eng
