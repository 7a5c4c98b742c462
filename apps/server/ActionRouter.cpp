/*
 * Keeps one handler per action name; find() returns a pointer into the map, or null for an unknown
 * name.
 */
#include "apps/server/ActionRouter.h"

namespace quiz::server {

void ActionRouter::add(std::string action, Access access, Handler handler) {
    routes_[std::move(action)] = Route{access, std::move(handler)};
}

const ActionRouter::Route* ActionRouter::find(std::string_view action) const {
    auto it = routes_.find(action);
    return it == routes_.end() ? nullptr : &it->second;
}

} // namespace quiz::server
