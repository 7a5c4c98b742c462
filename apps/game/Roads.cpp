#include "apps/game/Roads.h"

#include "engine/core/Log.h"

#include <map>

namespace quiz {

namespace {
std::map<std::string, Roads::Builder, std::less<>>& book() {
    static std::map<std::string, Roads::Builder, std::less<>> roads;
    return roads;
}
} // namespace

void Roads::add(std::string name, Builder builder) {
    if (book().contains(name)) {
        eng::Log::write("roads: a second road named " + name + " is refused");
        return;
    }
    book().emplace(std::move(name), std::move(builder));
}

const Roads::Builder* Roads::find(std::string_view name) {
    const auto it = book().find(name);
    return it == book().end() ? nullptr : &it->second;
}

std::vector<std::string> Roads::names() {
    std::vector<std::string> out;
    for (const auto& [name, builder] : book()) out.push_back(name);
    return out;
}

} // namespace quiz
