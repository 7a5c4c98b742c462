#include "apps/server/FormReader.h"

#include <httplib.h>

namespace quiz::server {
namespace {

bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

std::optional<FormReader::Fields> FormReader::readUrlEncoded(const std::string& body) {
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    Fields fields;
    for (auto& [name, value] : params)
        if (!fields.emplace(name, value).second) return std::nullopt;
    return fields;
}

std::optional<FormReader::Fields> FormReader::read(const httplib::Request& request) {
    if (request.body.size() > MAX_BODY_BYTES) return std::nullopt;
    if (request.is_multipart_form_data()) {
        // The parts are parsed as they arrive, so their size is counted here.
        Fields fields;
        size_t bytes = 0;
        for (const auto& [name, part] : request.files) {
            bytes += name.size() + part.content.size();
            if (bytes > MAX_BODY_BYTES || !fields.emplace(name, part.content).second) return std::nullopt;
        }
        return fields;
    }
    // The body is read on its own: fields in the address's query string are not part of the form.
    if (startsWith(request.get_header_value("Content-Type"), "application/x-www-form-urlencoded"))
        return readUrlEncoded(request.body);
    return std::nullopt;
}

} // namespace quiz::server
