// A bare TCP connection to the local server, for tests that must hold a connection open, idle, or
// send a request only in part, the way a slow or hostile client would.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quiz::test {

class RawConnection {
public:
    explicit RawConnection(int port);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool connected() const { return fd_ >= 0; }
    bool send(std::string_view bytes);
    // One whole HTTP answer (headers and a Content-Length body), or "" when none came within `wait`.
    std::string readAnswer(std::chrono::milliseconds wait = std::chrono::milliseconds(2000));
    // True when the server closes the connection within `wait` (anything it sends first is read).
    bool closedWithin(std::chrono::milliseconds wait);

private:
    // Bytes that arrived within the wait: > 0 read, 0 closed by the peer, < 0 nothing (or an error).
    long receive(std::chrono::steady_clock::time_point deadline);

    int fd_ = -1;
    std::string received_;
};

} // namespace quiz::test
