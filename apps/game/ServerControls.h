// The local game server's test controls, under "/_fixture/" on its own port (the server runs with
// --test-controls): a blocking request and its JSON answer. A road uses them where a gate needs the
// server's state changed (a profile loaded, the clock moved, a failure armed); the tests read the
// server's log and accounts through them.
#pragma once

#include "engine/json/Json.h"

#include <string>

namespace quiz {

class ServerControls {
public:
    // `server` is the game server's address, "http://127.0.0.1:PORT/"; the path of each control is
    // taken from the server's root.
    explicit ServerControls(std::string server);

    // The control's answer; null when it failed, with the reason written to stderr.
    eng::Json post(const std::string& path, const eng::Json& body) const;
    eng::Json get(const std::string& path) const;

private:
    std::string origin_; // "http://127.0.0.1:PORT", no path
};

} // namespace quiz
