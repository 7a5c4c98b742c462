// Typed reads of a request payload's fields. The client sends some numbers as decimal text and others as
// JSON numbers, and not the same way in every action, so a number is accepted in either form. Nothing
// comes back for a field that is missing or of another type; the handler then refuses with "common_2".
#pragma once

#include "engine/json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quiz::server {

class PayloadField {
public:
    // A JSON integer or a decimal integer text.
    static std::optional<int64_t> integer(const eng::Json& payload, std::string_view key);
    // A JSON number or a decimal number text; finite only.
    static std::optional<double> number(const eng::Json& payload, std::string_view key);
    static std::optional<bool> boolean(const eng::Json& payload, std::string_view key);
    static std::optional<std::string> text(const eng::Json& payload, std::string_view key);
    // A text, or a JSON integer as its decimal text (ids).
    static std::optional<std::string> id(const eng::Json& payload, std::string_view key);

    // A JSON integer or a decimal integer text, of a value that may be absent (null).
    static std::optional<int64_t> integerValue(const eng::Json* value);
    // The whole of `text` as a decimal integer.
    static std::optional<int64_t> decimal(std::string_view text);
};

} // namespace quiz::server
