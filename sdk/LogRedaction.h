// Keeps secrets out of the SDK's log lines: the values of token, access_token, gameToken, device_id and
// hash are cut to their first characters wherever they stand, also inside JSON text held in a string
// (the payload of an answer). The wire format is untouched; only what is logged is changed.
#pragma once

#include "engine/json/Json.h"

#include <string>
#include <string_view>

class LogRedaction {
public:
    static bool isSecretKey(std::string_view key);
    // "abcd…" for a longer value, "…" for a short one (where four characters would be most of it).
    static std::string mask(std::string_view secret);
    // A copy with every secret value masked, at any depth.
    static eng::Json redact(const eng::Json& value);
    // JSON text with its secrets masked; in text that is no JSON, the quoted values of secret keys.
    static std::string redactText(std::string_view text);
};
