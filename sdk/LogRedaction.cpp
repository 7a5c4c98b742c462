#include "sdk/LogRedaction.h"

namespace {

constexpr size_t kShown = 4;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

eng::Json redactString(const std::string& text) {
    // A string may itself hold JSON (an answer's payload is encoded twice).
    eng::Json::Parsed inner = eng::Json::parse(text);
    if (inner.outcome == eng::Json::Parsed::Outcome::NoValue ||
        !(inner.value.isObject() || inner.value.isArray()))
        return eng::Json(text);
    return eng::Json(LogRedaction::redact(inner.value).dump());
}

} // namespace

bool LogRedaction::isSecretKey(std::string_view key) {
    return key == "token" || key == "access_token" || key == "gameToken" || key == "device_id" ||
           key == "hash";
}

std::string LogRedaction::mask(std::string_view secret) {
    if (secret.size() <= 2 * kShown) return std::string(kEllipsis);
    return std::string(secret.substr(0, kShown)) + std::string(kEllipsis);
}

eng::Json LogRedaction::redact(const eng::Json& value) {
    if (value.isString()) return redactString(value.asString());
    if (value.isArray()) {
        eng::Json out = eng::Json::array();
        for (const eng::Json& item : value.items()) out.push_back(redact(item));
        return out;
    }
    if (!value.isObject()) return value;
    eng::Json out = eng::Json::object();
    for (const auto& [key, member] : value.members()) {
        if (isSecretKey(key) && member.isString())
            out.set(key, mask(member.asString()));
        else
            out.set(key, redact(member));
    }
    return out;
}

std::string LogRedaction::redactText(std::string_view text) {
    eng::Json::Parsed parsed = eng::Json::parse(text);
    if (parsed.outcome == eng::Json::Parsed::Outcome::NoValue) return std::string(text);
    return redact(parsed.value).dump();
}
