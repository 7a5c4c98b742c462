/*
 * Turns a JSON description into a failure and holds it in a list until a request takes it.
 * fromJson() touches no shared state; the list is read and changed only under the mutex.
 */
#include "apps/server/ArmedFailures.h"

namespace quiz::server {

std::optional<ArmedFailures::Failure> ArmedFailures::fromJson(const eng::Json& control, std::string& error) {
    if (!control.isObject()) {
        error = "a failure is a JSON object";
        return std::nullopt;
    }
    Failure f;
    // A missing kind counts as "code", so an empty object gets past here but is refused below for
    // want of a code.
    std::string kind = control.find("kind") ? control.find("kind")->asString() : "code";
    if (kind == "code")
        f.kind = Kind::Code;
    else if (kind == "http_500")
        f.kind = Kind::Http500;
    else if (kind == "not_json")
        f.kind = Kind::NotJson;
    else if (kind == "hold")
        f.kind = Kind::Hold;
    else {
        error = "unknown failure kind \"" + kind + "\"";
        return std::nullopt;
    }
    if (const eng::Json* action = control.find("action")) f.action = action->asString();
    if (const eng::Json* code = control.find("code")) f.code = code->asString();
    if (const eng::Json* info = control.find("user_info")) f.withUserInfo = info->asBool(true);
    if (const eng::Json* seconds = control.find("seconds")) f.holdSeconds = seconds->asDouble(f.holdSeconds);
    if (f.kind == Kind::Code && f.code.empty()) {
        error = "a code failure needs \"code\"";
        return std::nullopt;
    }
    // Checked for every kind, not just a hold; both ends pass.
    if (f.holdSeconds < 0 || f.holdSeconds > 600) {
        error = "\"seconds\" must be within 0 .. 600";
        return std::nullopt;
    }
    return f;
}

void ArmedFailures::arm(Failure failure) {
    std::lock_guard lock(mutex_);
    armed_.push_back(std::move(failure));
}

std::optional<ArmedFailures::Failure> ArmedFailures::take(std::string_view action) {
    std::lock_guard lock(mutex_);
    for (auto it = armed_.begin(); it != armed_.end(); ++it) {
        // With "login" armed before "", a "rank" request skips the first and takes the second,
        // while a "login" request takes the first.
        if (!it->action.empty() && it->action != action) continue;
        // Moved out before the erase, which destroys the element and invalidates the iterator.
        Failure f = std::move(*it);
        armed_.erase(it);
        return f;
    }
    return std::nullopt;
}

void ArmedFailures::clear() {
    std::lock_guard lock(mutex_);
    armed_.clear();
}

size_t ArmedFailures::size() const {
    std::lock_guard lock(mutex_);
    return armed_.size();
}

} // namespace quiz::server
