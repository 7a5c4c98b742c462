// One-shot failures a test arms for the next request, or for the next request of one action: a server
// code, an HTTP 500, a body that is not JSON, or a hold longer than the client's time-out.
#pragma once

#include "engine/json/Json.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::server {

class ArmedFailures {
public:
    enum class Kind { Code, Http500, NotJson, Hold };
    struct Failure {
        Kind kind = Kind::Code;
        std::string action; // "" for any action
        std::string code;
        bool withUserInfo = true;
        double holdSeconds = 6.0;
    };

    // From {"kind": "code"|"http_500"|"not_json"|"hold", "action", "code", "user_info", "seconds"}.
    static std::optional<Failure> fromJson(const eng::Json& control, std::string& error);

    void arm(Failure failure);
    // The first armed failure for this action or for any action, removed; armed order decides.
    std::optional<Failure> take(std::string_view action);
    void clear();
    size_t size() const;

private:
    mutable std::mutex mutex_;
    std::vector<Failure> armed_;
};

} // namespace quiz::server
