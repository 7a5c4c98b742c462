// The listener of the server client's replies in its tests: onReply(bool) for requests, onLogin() for the
// login, which replies without argument.
#pragma once

#include "engine/core/Engine.h"

#include <optional>
#include <vector>

namespace quiz::test {

class NetworkingReplies : public eng::Component {
    ENG_COMPONENT(NetworkingReplies, eng::Component)
public:
    // One entry per reply; none for the login's reply.
    std::vector<std::optional<bool>> answers;

    static void bindMethods(eng::ClassInfo& c) {
        c.bind("onReply", &NetworkingReplies::onReply);
        c.bind("onLogin", &NetworkingReplies::onLogin);
    }
    void onReply(bool success) { answers.push_back(success); }
    void onLogin() { answers.push_back(std::nullopt); }
};

} // namespace quiz::test
