// A JSON object read from a file the server is given (settings, table, content, profiles), with the
// reason in `error` when it cannot be read or is no object.
#pragma once

#include "engine/json/Json.h"

#include <optional>
#include <string>

namespace quiz::server {

class JsonFile {
public:
    static std::optional<eng::Json> readObject(const std::string& path, std::string& error);
};

} // namespace quiz::server
