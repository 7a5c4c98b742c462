// Reads the form of a POST, URL-encoded or multipart, as the decoded (name, value) pairs exactly as they
// arrived. A form is refused as a whole when it is too large, of another encoding, or names a field
// twice (which value would the hash be over?).
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace httplib {
struct Request;
}

namespace quiz::server {

class FormReader {
public:
    using Fields = std::map<std::string, std::string>;

    // Far above any request the game makes; a larger body is refused, not read into the database.
    static constexpr size_t MAX_BODY_BYTES = 64 * 1024;

    static std::optional<Fields> read(const httplib::Request& request);
    static std::optional<Fields> readUrlEncoded(const std::string& body);
};

} // namespace quiz::server
