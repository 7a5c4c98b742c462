/*
 * Holds the guarded state changes of a request: once it is done or disposed, later updates are
 * ignored.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>

namespace eng {

WebRequest::WebRequest(std::string url, Method method, WebForm form)
    : url_(std::move(url)), method_(method), form_(std::move(form)) {}

// A view into the body, not a copy, so it must not outlive the request.
std::span<const std::uint8_t> WebRequest::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

void WebRequest::setProgress(float progress) {
    if (done_ || disposed_) return;
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void WebRequest::finish(int status, std::string body, std::string error) {
    // The first result stands.
    if (done_ || disposed_) return;
    done_ = true;
    progress_ = 1.0f;
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
}

} // namespace eng
