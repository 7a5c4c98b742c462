/*
 * Sends each control as one blocking request through a client made for that call, so no connection
 * state is kept between calls. Both kinds of request end in the same decoding, where a transport
 * error or a status other than 200 becomes a line on stderr and a null answer.
 */
#include "apps/game/ServerControls.h"

#include <cstdio>
#include <httplib.h>

namespace quiz {

namespace {

// "scheme://host:port" of an address, without its path.
std::string originOf(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? url : url.substr(0, path);
}

eng::Json decoded(const httplib::Result& res, const std::string& path) {
    if (!res || res->status != 200) {
        std::fprintf(stderr, "test control %s failed: %s\n", path.c_str(),
                     res ? res->body.c_str() : httplib::to_string(res.error()).c_str());
        return {};
    }
    return eng::Json::parse(res->body).value;
}

} // namespace

ServerControls::ServerControls(std::string server) : origin_(originOf(server)) {}

eng::Json ServerControls::post(const std::string& path, const eng::Json& body) const {
    httplib::Client http(origin_);
    return decoded(http.Post(path, body.dump(), "application/json"), path);
}

eng::Json ServerControls::get(const std::string& path) const {
    httplib::Client http(origin_);
    return decoded(http.Get(path), path);
}

} // namespace quiz
