/*
 * Keeps scene and template builders in two maps, filled by the add functions and searched by name
 * or path. Registering a name again replaces its builder, and an unknown name gives null.
 */
#include "engine/scene/SceneRegistry.h"

#include <map>

namespace eng {

namespace {
struct Tables {
    std::map<std::string, SceneRegistry::SceneBuilder, std::less<>> scenes;
    std::map<std::string, SceneRegistry::TemplateBuilder, std::less<>> templates;
};
// The tables are made on the first call, so registrations during static initialisation work
// whichever source file is initialised first.
Tables& tables() {
    static Tables t;
    return t;
}
} // namespace

void SceneRegistry::addScene(std::string name, SceneBuilder builder) {
    tables().scenes.insert_or_assign(std::move(name), std::move(builder));
}

void SceneRegistry::addTemplate(std::string path, TemplateBuilder builder) {
    tables().templates.insert_or_assign(std::move(path), std::move(builder));
}

void SceneRegistry::removeScene(std::string_view name) {
    // The lookup takes a string_view without building a string, and the erase then goes by
    // iterator.
    if (auto it = tables().scenes.find(name); it != tables().scenes.end()) tables().scenes.erase(it);
}

// The pointer leads into the map: it survives later additions, but not the removal of that scene.
const SceneRegistry::SceneBuilder* SceneRegistry::scene(std::string_view name) {
    auto it = tables().scenes.find(name);
    return it == tables().scenes.end() ? nullptr : &it->second;
}

const SceneRegistry::TemplateBuilder* SceneRegistry::templateAt(std::string_view path) {
    auto it = tables().templates.find(path);
    return it == tables().templates.end() ? nullptr : &it->second;
}

// Names come out in the map's sorted order, not in order of registration.
std::vector<std::string> SceneRegistry::sceneNames() {
    std::vector<std::string> out;
    for (const auto& [k, v] : tables().scenes) out.push_back(k);
    return out;
}

std::vector<std::string> SceneRegistry::templatePaths() {
    std::vector<std::string> out;
    for (const auto& [k, v] : tables().templates) out.push_back(k);
    return out;
}

} // namespace eng
