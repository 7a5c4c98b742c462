// One web transfer as game code sees it. Its state changes only inside Transport::poll(), so it reads
// the same throughout a frame. Shared: the caller and the transport each hold it while it runs.
#pragma once

#include "engine/net/WebForm.h"

#include <cstdint>
#include <span>
#include <string>

namespace eng {

class Transport;

class WebRequest {
public:
    enum class Method { Get, Post };

    WebRequest(std::string url, Method method, WebForm form = {});

    const std::string& url() const { return url_; }
    Method method() const { return method_; }
    const WebForm& form() const { return form_; }

    bool isDone() const { return done_; }
    // Download progress in 0..1; it moves while bytes arrive (even when the size is unknown) and is
    // 1 once done.
    float progress() const { return progress_; }
    // Empty when none. Set for every transport failure and every HTTP status outside 2xx.
    const std::string& error() const { return error_; }
    // The HTTP status; 0 when no answer arrived.
    int status() const { return status_; }
    // The response body; kept for error statuses too.
    const std::string& text() const { return body_; }
    std::span<const std::uint8_t> bytes() const;

    // Cancels a running transfer: from now on nothing about this request changes.
    void dispose() { disposed_ = true; }
    bool isDisposed() const { return disposed_; }

private:
    // Only transports move a request on (see Transport's protected helpers).
    friend class Transport;
    void setProgress(float progress);
    void finish(int status, std::string body, std::string error);

    std::string url_;
    Method method_;
    WebForm form_;
    bool done_ = false;
    bool disposed_ = false;
    float progress_ = 0.0f;
    int status_ = 0;
    std::string error_;
    std::string body_;
};

} // namespace eng
