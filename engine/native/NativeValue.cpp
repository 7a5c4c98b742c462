/*
 * Typed reads and a text form for the boxed variant. A read succeeds only on the exact alternative
 * asked for, and describe() visits whichever alternative is held.
 */
#include "engine/native/NativeValue.h"

#include <cstdio>

namespace eng {

bool NativeValue::asBool(bool fallback) const {
    const bool* v = std::get_if<bool>(&value_);
    return v ? *v : fallback;
}

// No conversion between kinds: a value boxed as int64_t, double or bool gives the fallback here,
// even when it would fit an int.
int NativeValue::asInt(int fallback) const {
    const int* v = std::get_if<int>(&value_);
    return v ? *v : fallback;
}

std::string NativeValue::asString(const std::string& fallback) const {
    const std::string* v = std::get_if<std::string>(&value_);
    return v ? *v : fallback;
}

namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

struct Describe {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(int v) const { return std::to_string(v); }
    // The suffix keeps an int64_t 12 ("12L") apart from an int 12 ("12") in the text.
    std::string operator()(int64_t v) const { return std::to_string(v) + "L"; }
    std::string operator()(double v) const {
        char buf[32];
        // Up to 15 significant digits without trailing zeros: 0.1 gives "0.1", and 2.0 gives "2",
        // which reads like an int.
        std::snprintf(buf, sizeof buf, "%.15g", v);
        return buf;
    }
    std::string operator()(const std::string& v) const { return quoted(v); }
    std::string operator()(const NativeValue::StringArray& v) const {
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + quoted(v[i]);
        return out + "]";
    }
    std::string operator()(const NativeValue::Handle& v) const { return "<" + v.name + ">"; }
};

} // namespace

std::string NativeValue::describe() const { return std::visit(Describe{}, value_); }

} // namespace eng
