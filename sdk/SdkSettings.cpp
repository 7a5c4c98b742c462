/*
 * Looks up single settings, reading and parsing the file again on each call. Whole numbers are
 * fetched through the text lookup, so a JSON number and a decimal string take the same path.
 */
#include "sdk/SdkSettings.h"

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/scene/Resources.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace {

eng::Json readSettings() {
    // Without a current engine there is no resource path to resolve, so the caller gets an empty
    // value.
    eng::Engine* engine = eng::Engine::currentOrNull();
    if (!engine) return {};
    // Read directly, not through the resource cache: the cache is the game's to fill and empty.
    const std::string path = engine->resources().resolve("settings.json");
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return eng::Json::parse(text.str()).value;
}

} // namespace

std::string SdkSettings::text(std::string_view key) {
    const eng::Json settings = readSettings();
    const eng::Json* value = settings.find(key);
    if (!value) return {};
    if (value->isString()) return value->asString();
    // Fractional numbers, booleans and nested values do not pass this test and give "".
    if (value->isInt() || value->isLong()) return std::to_string(value->asLong());
    return {};
}

int SdkSettings::integer(std::string_view key, int fallback) {
    const std::string value = text(key);
    int out = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    // The whole text must be consumed: "12a" and "12.5" give the fallback, as does a number too
    // large for int.
    return ec == std::errc() && end == value.data() + value.size() && !value.empty() ? out : fallback;
}
