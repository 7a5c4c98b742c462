// Connections that stay open: idle kept-alive clients and slow or broken senders hold no worker a new
// client needs, and each is closed after its time-out.
#include "tests/server/RawConnection.h"
#include "tests/server/ServerFixture.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace quiz::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using server::QuizServer;

constexpr const char* kKeptAlive = "GET /nothing HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

class ConnectionTest : public ServerFixture {
protected:
    std::unique_ptr<RawConnection> open() {
        auto c = std::make_unique<RawConnection>(port);
        EXPECT_TRUE(c->connected());
        return c;
    }
    // A connection that had one answer and is kept alive, idle.
    std::unique_ptr<RawConnection> idle() {
        auto c = open();
        EXPECT_TRUE(c->send(kKeptAlive));
        EXPECT_NE(c->readAnswer().find("HTTP/1.1 404"), std::string::npos);
        return c;
    }
};

// What slow or broken clients send before they stall.
std::vector<std::string> stalledRequests() {
    std::string headers = "POST /Numarill/v1/ HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (int i = 0; i < 2000; ++i) headers += "X-Filler-" + std::to_string(i) + ": 1\r\n";
    return {
        "POST /Numarill/v1/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded"
        "\r\nContent-Length: 1000\r\n\r\naction=",            // a declared body that never comes
        "POST /Numarill/v1/ HTTP/1.1\r\nHost: 12",            // headers cut short
        "GET /" + std::string(8192, 'a'),                     // an 8 KB address, unfinished
        "BREW /Numarill/v1/ HTTP/1.1\r\nHost: 127.0.0.1\r\n", // an unknown method
        headers,                                              // thousands of headers
    };
}

TEST_F(ConnectionTest, IdleAndSlowClientsDoNotDelayANewOne) {
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 256; ++i) held.push_back(idle());
    const auto stalled = stalledRequests();
    for (size_t i = 0; i < 32; ++i) {
        held.push_back(open());
        EXPECT_TRUE(held.back()->send(stalled[i % stalled.size()]));
    }
    // Let the server take in the stalled requests' first bytes: they are then open and stalled.
    std::this_thread::sleep_for(200ms);
    GameClient d = device();
    const auto start = Clock::now();
    const auto answer = d.registerAccount();
    const auto took = Clock::now() - start;
    EXPECT_TRUE(answer.result) << answer.body;
    // Before, the new client waited for a worker until a held connection timed out (5 s).
    EXPECT_LT(took, 100ms) << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
}

TEST_F(ConnectionTest, KeptAliveConnectionsServeAgainAndCloseWhenIdleOrStalled) {
    auto kept = idle();
    ASSERT_TRUE(kept->send(kKeptAlive));
    EXPECT_NE(kept->readAnswer().find("HTTP/1.1 404"), std::string::npos) << "a second request is answered";

    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (const std::string& request : stalledRequests()) {
        stalled.push_back(open());
        ASSERT_TRUE(stalled.back()->send(request));
    }
    const auto start = Clock::now();
    const auto idle = std::chrono::seconds(QuizServer::IDLE_SECONDS);
    const auto slack = 1500ms;
    // A stalled request is refused after the read time-out; its connection then closes as an idle one.
    for (size_t i = 0; i < stalled.size(); ++i)
        EXPECT_TRUE(
            stalled[i]->closedWithin(std::chrono::milliseconds(QuizServer::READ_TIMEOUT_MS) + idle + slack))
            << "stalled request " << i;
    EXPECT_TRUE(kept->closedWithin(idle + slack));
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(QuizServer::READ_TIMEOUT_MS) - 200ms)
        << "a stalled request has its time-out to go on";
}

} // namespace
} // namespace quiz::test
