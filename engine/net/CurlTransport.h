// The real transport: libcurl's multi interface, moved on without waiting from poll(). Several
// transfers run at once. https keeps certificate and host-name checks; plain http is allowed only to
// a loopback host (the local game server); anything else is refused before any connection.
#pragma once

#include "engine/net/Transport.h"

#include <cstddef>
#include <curl/curl.h>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class CurlTransport : public Transport {
public:
    static constexpr std::size_t defaultMaxResponseBytes = 16 * 1024 * 1024;

    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void poll() override;
    std::size_t inFlight() const override;

    // A larger answer fails the request; applies to transfers started afterwards.
    void setMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = bytes; }
    std::size_t maxResponseBytes() const { return maxResponseBytes_; }

    // Why this address may not be fetched; "" when it may.
    static std::string refusal(const std::string& url);

protected:
    void start(const std::shared_ptr<WebRequest>& request) override;

private:
    struct Transfer;

    bool configure(Transfer& transfer);
    void complete(CURL* easy, CURLcode result);
    void dropAbandoned();
    void remove(const Transfer* transfer);

    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::size_t maxResponseBytes_ = defaultMaxResponseBytes;
};

} // namespace eng
