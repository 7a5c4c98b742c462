/*
 * Turns a JSON value that may be absent, null, text or a number into a plain C++ type. Each
 * conversion answers the type's zero for an absent or null value, then picks a reading by the JSON
 * type it finds: text goes through a whole-text parse, floating numbers through a range-checked
 * cut. An empty optional means refusal. The long, float and string conversions wrap a silent
 * reading and add the log line, while the int and bool ones do both themselves. No state is kept
 * between calls.
 */
#include "sdk/ValueConverter.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace {

bool missing(const eng::Json* value) { return !value || value->isNull(); }

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // Blank text has no first character; without this return substr would get npos as its start
    // and throw.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Decimal text as the number type, the whole text or nothing.
template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trimmed(text);
    // from_chars takes a leading minus but not a plus, so "+5" needs its sign removed to read as
    // 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Number out{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing characters: "12" gives 12, while "12abc" and, for an integer,
    // "1.5" give nothing. Numbers out of range come back as an error code.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

// A float cut toward zero, when it fits.
template <class Integer>
std::optional<Integer> truncated(double value) {
    // NaN makes both range comparisons below false and would reach the cast, which is undefined
    // for it.
    if (!std::isfinite(value)) return std::nullopt;
    const double cut = std::trunc(value);
    // The upper bound is the negated minimum, a power of two that a double holds exactly; the
    // 64-bit maximum would round up to it. For a 32-bit int, 2147483647.9 is cut to 2147483647 and
    // kept, while 2147483648 is refused.
    if (cut < static_cast<double>(std::numeric_limits<Integer>::min()) ||
        cut >= -static_cast<double>(std::numeric_limits<Integer>::min()))
        return std::nullopt;
    return static_cast<Integer>(cut);
}

template <class T>
std::optional<T> refuse(const char* type, const eng::Json& value) {
    eng::Log::write(std::string("value is not a correct ") + type +
                    " type = " + ValueConverter::describe(value));
    return std::nullopt;
}

bool isFloating(const eng::Json& v) { return v.isFloat() || v.isDouble(); }

} // namespace

std::string ValueConverter::describe(const eng::Json& value) {
    return value.isString() ? value.asString() : value.dump();
}

std::optional<int> ValueConverter::toInt(const eng::Json* value) {
    if (missing(value)) return 0;
    std::optional<int> out;
    if (value->isString())
        out = parse<int>(value->asString());
    else if (value->isInt())
        out = value->asInt();
    else if (isFloating(*value))
        out = truncated<int>(value->asDouble());
    return out ? out : refuse<int>("int", *value);
}

std::optional<int64_t> ValueConverter::readLong(const eng::Json* value) {
    if (missing(value)) return 0;
    if (value->isString()) return parse<int64_t>(value->asString());
    if (value->isInt() || value->isLong()) return value->asLong();
    if (isFloating(*value)) return truncated<int64_t>(value->asDouble());
    return std::nullopt;
}

std::optional<int64_t> ValueConverter::toLong(const eng::Json* value) {
    auto out = readLong(value);
    // An empty result implies that a value exists, since readLong answers 0 for a missing one, so
    // the dereference never meets a null pointer.
    return out ? out : refuse<int64_t>("long", *value);
}

std::optional<float> ValueConverter::readFloat(const eng::Json* value) {
    if (missing(value)) return 0.0f;
    std::optional<float> out;
    if (value->isString())
        out = parse<float>(value->asString());
    else if (value->isInt() || value->isLong() || isFloating(*value))
        out = value->asFloat();
    // from_chars also accepts "inf" and "nan" as float text; such results are dropped so that
    // callers only get finite numbers.
    if (out && !std::isfinite(*out)) out.reset();
    return out;
}

std::optional<float> ValueConverter::toFloat(const eng::Json* value) {
    auto out = readFloat(value);
    return out ? out : refuse<float>("float", *value);
}

std::optional<bool> ValueConverter::toBool(const eng::Json* value) {
    if (missing(value)) return false;
    // Other text counts as false, not as a refusal, and the match is exact: "True" and " true"
    // give false too.
    if (value->isString()) return value->asString() == "true";
    if (value->isBool()) return value->asBool();
    return refuse<bool>("bool", *value);
}

std::optional<std::string> ValueConverter::readString(const eng::Json* value) {
    if (missing(value)) return std::string();
    if (value->isString()) return value->asString();
    if (value->isInt() || value->isLong()) return std::to_string(value->asLong());
    if (isFloating(*value)) {
        char buffer[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, such as "0.1", which fits in 32 characters. It adds no terminating zero, so the
        // string is built up to the returned end.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value->asFloat()).ptr;
        return std::string(buffer, end);
    }
    return std::nullopt;
}

std::optional<std::string> ValueConverter::toString(const eng::Json* value) {
    auto out = readString(value);
    return out ? out : refuse<std::string>("string", *value);
}
