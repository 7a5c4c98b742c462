/*
 * Reads a whole file and parses it, checking the size first so that a huge file is never loaded.
 */
#include "apps/server/JsonFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quiz::server {
namespace {

// 16 shifted left by 20 bits is 16777216 bytes, or 16 MiB; a file of exactly this size still
// passes.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

} // namespace

std::optional<eng::Json> JsonFile::readObject(const std::string& path, std::string& error) {
    std::error_code ec;
    // With an error code, a missing file is reported through `error` instead of thrown.
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "cannot read " + path + ": " + ec.message();
        return std::nullopt;
    }
    if (size > kMaxFileBytes) {
        error = path + " is too large";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = eng::Json::parse(text.str());
    if (parsed.outcome != eng::Json::Parsed::Outcome::Object) {
        error = path + " is not a JSON object: " + parsed.error;
        return std::nullopt;
    }
    return std::move(parsed.value);
}

} // namespace quiz::server
