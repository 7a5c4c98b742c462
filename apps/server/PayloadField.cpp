/*
 * Reads fields out of a JSON payload and reports both a missing field and one of the wrong type as
 * nullopt, so a handler needs a single check. Integers go through integerValue(), which hands text
 * on to decimal().
 */
#include "apps/server/PayloadField.h"

#include <charconv>
#include <cmath>

namespace quiz::server {

std::optional<int64_t> PayloadField::decimal(std::string_view text) {
    int64_t value = 0;
    // from_chars skips no spaces and takes no plus sign, and it stops at the first foreign
    // character. Comparing `end` with the end of the text therefore refuses "12a", which would
    // otherwise read as 12; a number too large for 64 bits sets `ec`.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int64_t> PayloadField::integerValue(const eng::Json* v) {
    if (!v) return std::nullopt;
    if (v->isInt() || v->isLong()) return v->asLong();
    if (!v->isString()) return std::nullopt;
    return decimal(v->asString());
}

std::optional<int64_t> PayloadField::integer(const eng::Json& payload, std::string_view key) {
    return integerValue(payload.find(key));
}

std::optional<double> PayloadField::number(const eng::Json& payload, std::string_view key) {
    const eng::Json* v = payload.find(key);
    if (!v) return std::nullopt;
    double value = 0;
    if (v->isNumber()) {
        value = v->asDouble();
    } else if (v->isString()) {
        std::string text = v->asString();
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // from_chars also accepts texts such as "inf" and "nan", which must not reach a handler's
    // arithmetic.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> PayloadField::boolean(const eng::Json& payload, std::string_view key) {
    const eng::Json* v = payload.find(key);
    if (!v || !v->isBool()) return std::nullopt;
    return v->asBool();
}

std::optional<std::string> PayloadField::text(const eng::Json& payload, std::string_view key) {
    const eng::Json* v = payload.find(key);
    if (!v || !v->isString()) return std::nullopt;
    return v->asString();
}

// The number 7 and the text "7" give the same id. A text is returned unchanged, even when empty,
// so a caller that needs content checks for that itself.
std::optional<std::string> PayloadField::id(const eng::Json& payload, std::string_view key) {
    const eng::Json* v = payload.find(key);
    if (!v) return std::nullopt;
    if (v->isString()) return v->asString();
    if (v->isInt() || v->isLong()) return std::to_string(v->asLong());
    return std::nullopt;
}

} // namespace quiz::server
