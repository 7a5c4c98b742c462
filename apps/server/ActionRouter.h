// Actions by name. Each group of actions installs its handlers here; the server looks the action up,
// checks the session when the route asks for one, and runs the handler.
#pragma once

#include "apps/server/ActionContext.h"
#include "apps/server/Reply.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quiz::server {

class ActionRouter {
public:
    // Open routes identify the account themselves (registration, login); every other action needs a
    // live "access_token".
    enum class Access { Open, Session };
    using Handler = std::function<Reply(ActionContext&)>;
    struct Route {
        Access access = Access::Session;
        Handler handler;
    };

    // A second route of the same name replaces the first.
    void add(std::string action, Access access, Handler handler);
    const Route* find(std::string_view action) const;
    size_t size() const { return routes_.size(); }

private:
    std::map<std::string, Route, std::less<>> routes_;
};

} // namespace quiz::server
