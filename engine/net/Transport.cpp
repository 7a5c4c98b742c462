/*
 * The part of sending that transports share: post() and get() build the request, hand it to the
 * transport's start() and return it to the caller, and statusError() words HTTP failures.
 */
#include "engine/net/Transport.h"

#include <array>
#include <utility>

namespace eng {

namespace {

// Fallback phrases for statuses that came without one. A status not in the table still gets text:
// 418 becomes "418 HTTP Error".
std::string_view standardReason(int status) {
    static constexpr std::array<std::pair<int, std::string_view>, 22> reasons{{
        {300, "Multiple Choices"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {303, "See Other"},
        {304, "Not Modified"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {408, "Request Timeout"},
        {409, "Conflict"},
        {413, "Content Too Large"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
        {505, "HTTP Version Not Supported"},
    }};
    for (const auto& [code, reason] : reasons)
        if (code == status) return reason;
    return "HTTP Error";
}

} // namespace

std::shared_ptr<WebRequest> Transport::post(const std::string& url, WebForm form) {
    auto request = std::make_shared<WebRequest>(url, WebRequest::Method::Post, std::move(form));
    // start() may finish the request before it returns, so callers should check isDone() rather
    // than expect a running transfer.
    start(request);
    return request;
}

std::shared_ptr<WebRequest> Transport::get(const std::string& url) {
    auto request = std::make_shared<WebRequest>(url, WebRequest::Method::Get);
    start(request);
    return request;
}

std::string Transport::statusError(int status, std::string_view reason) {
    // The server's own phrase wins; the table is used only when that is empty.
    if (reason.empty()) reason = standardReason(status);
    return std::to_string(status) + " " + std::string(reason);
}

} // namespace eng
