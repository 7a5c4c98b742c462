// Reads loosely typed answer values (a number may come as decimal text). Each converter gives the
// type's zero for a missing value, the converted value for a usable one, and nothing, after a log line,
// for a value of another type or a text that does not parse: the caller then keeps what it had.
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>

class ValueConverter {
public:
    static std::optional<int> toInt(const eng::Json* value);
    static std::optional<int64_t> toLong(const eng::Json* value);
    static std::optional<float> toFloat(const eng::Json* value);
    // True only for the boolean true or the text "true".
    static std::optional<bool> toBool(const eng::Json* value);
    // Numbers become decimal text.
    static std::optional<std::string> toString(const eng::Json* value);

    // The same readings without the log line (nothing for a value of another type or a text that does
    // not parse), for callers that write their own.
    static std::optional<int64_t> readLong(const eng::Json* value);
    static std::optional<float> readFloat(const eng::Json* value);
    static std::optional<std::string> readString(const eng::Json* value);

    // A value as it reads in a log line: a string without quotes, anything else as JSON.
    static std::string describe(const eng::Json& value);
};
