// Where web requests go. The engine owns one and calls poll() once per frame, in the phase that
// delivers completed transfers; requests change state only there.
#pragma once

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Transport {
public:
    virtual ~Transport() = default;

    std::shared_ptr<WebRequest> post(const std::string& url, WebForm form);
    std::shared_ptr<WebRequest> get(const std::string& url);

    // Moves every running transfer on without waiting, and publishes progress and results.
    virtual void poll() = 0;
    // Transfers started and neither done nor disposed.
    virtual std::size_t inFlight() const = 0;

    // The error text of an HTTP status outside 2xx, e.g. "500 Internal Server Error". The reason is
    // the server's own phrase when it sent one.
    static std::string statusError(int status, std::string_view reason = {});
    static bool isSuccess(int status) { return status >= 200 && status < 300; }

protected:
    // Takes a new request and starts its transfer. It may finish the request at once (refused).
    virtual void start(const std::shared_ptr<WebRequest>& request) = 0;

    static void setProgress(WebRequest& request, float progress) { request.setProgress(progress); }
    static void finish(WebRequest& request, int status, std::string body, std::string error) {
        request.finish(status, std::move(body), std::move(error));
    }
};

} // namespace eng
