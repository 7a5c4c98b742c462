// What an action answers: success with its own payload fields, or a refusal with a server code. The
// server adds "user_info" and "app_info" and wraps it in the envelope.
#pragma once

#include "engine/json/Json.h"

#include <string>

namespace quiz::server {

class Reply {
public:
    bool result = true;
    std::string code;
    eng::Json payload = eng::Json::object();

    static Reply ok(eng::Json payload = eng::Json::object()) {
        Reply r;
        r.payload = std::move(payload);
        return r;
    }
    static Reply refuse(std::string code) {
        Reply r;
        r.result = false;
        r.code = std::move(code);
        return r;
    }
};

} // namespace quiz::server
