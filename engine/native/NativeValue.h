// A value crossing to or from the native plug-in, boxed the way the Android side takes it: bool, int,
// long, double, string, string array, or a handle to a native object (an activity).
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class NativeValue {
public:
    // A native object known only by what it is (the plug-in side keeps the object itself).
    struct Handle {
        std::string name;
        bool operator==(const Handle&) const = default;
    };
    using StringArray = std::vector<std::string>;
    using Value = std::variant<std::monostate, bool, int, int64_t, double, std::string, StringArray, Handle>;

    NativeValue() = default;
    NativeValue(bool v) : value_(v) {}
    NativeValue(int v) : value_(v) {}
    NativeValue(int64_t v) : value_(v) {}
    NativeValue(double v) : value_(v) {}
    NativeValue(const char* v) : value_(std::string(v ? v : "")) {}
    NativeValue(std::string v) : value_(std::move(v)) {}
    NativeValue(StringArray v) : value_(std::move(v)) {}
    NativeValue(Handle v) : value_(std::move(v)) {}

    const Value& value() const { return value_; }
    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }

    // Readers give the fallback when the value holds another kind: results are read as the type named.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    std::string asString(const std::string& fallback = {}) const;
    const StringArray* asStringArray() const { return std::get_if<StringArray>(&value_); }

    // For test failures and log lines: "none", "true", "12", "\"text\"", "[\"a\",\"b\"]", "<activity>".
    std::string describe() const;

    bool operator==(const NativeValue&) const = default;

private:
    Value value_;
};

} // namespace eng
