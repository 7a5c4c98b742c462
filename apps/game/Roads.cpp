/*
 * Keeps two registries of step builders by name: whole roads, and the stretches that begin on the
 * hub. A plain registration fills only the first; one made from the hub fills both, its whole road
 * being the kit's way to the hub followed by the stretch. Lookups hand out a pointer to the stored
 * builder, null for an unknown name.
 */
#include "apps/game/Roads.h"

#include "engine/core/Log.h"

#include <map>

namespace quiz {

namespace {
using Book = std::map<std::string, Roads::Builder, std::less<>>;

// A function-local static is made at its first use, so entries in other files can register during
// static initialisation in whatever order they run.
Book& book() {
    static Book roads;
    return roads;
}

Book& stretches() {
    static Book roads;
    return roads;
}

const Roads::Builder* lookUp(const Book& in, std::string_view name) {
    const auto it = in.find(name);
    return it == in.end() ? nullptr : &it->second;
}
} // namespace

void Roads::add(std::string name, Builder builder) {
    if (book().contains(name)) {
        eng::Log::write("roads: a second road named " + name + " is refused");
        return;
    }
    book().emplace(std::move(name), std::move(builder));
}

const Roads::Builder* Roads::find(std::string_view name) { return lookUp(book(), name); }

void Roads::addFromHub(std::string name, Builder stretch) {
    // Tested before either map changes, so a refused name cannot attach its stretch to a road
    // registered earlier.
    if (book().contains(name)) {
        eng::Log::write("roads: a second road named " + name + " is refused");
        return;
    }
    stretches().emplace(name, stretch);
    add(std::move(name), [stretch = std::move(stretch)](RoadKit& kit) {
        std::vector<RoadStep> road = kit.toHub();
        for (RoadStep& step : stretch(kit)) road.push_back(std::move(step));
        return road;
    });
}

const Roads::Builder* Roads::stretch(std::string_view name) { return lookUp(stretches(), name); }

std::vector<std::string> Roads::names() {
    std::vector<std::string> out;
    for (const auto& [name, builder] : book()) out.push_back(name);
    return out;
}

} // namespace quiz
