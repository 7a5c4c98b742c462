// A local game server in this process on a free loopback port, with the test controls on, an in-memory
// database, the vectors' hash key, the heart rules 5 hearts / 600 s, the booster prices BOOSTER_PRICES and
// the content and profiles of apps/server/data.
#pragma once

#include "apps/server/QuizServer.h"
#include "tests/server/GameClient.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quiz::test {

class ServerFixture : public ::testing::Test {
public:
    static constexpr const char* HASH_KEY = "TESTKEY0123456789abcdefABCDEF012";
    static constexpr const char* VIP_SKU = "numarill.vip.test";
    static constexpr const char* GAME_ID = "TamberlynTester01";
    // 2025-01-08, a Wednesday, at noon UTC: every day of the week before it can be signed again.
    static constexpr int64_t WEDNESDAY = 1736337600;
    // Coins per booster id, as the shipped table has them.
    static constexpr std::array<int, 8> BOOSTER_PRICES = {300, 300, 200, 200, 500, 500, 400, 800};

    static server::ServerSettings testSettings();

protected:
    void SetUp() override { startServer(":memory:"); }
    void TearDown() override { server.reset(); }

    void startServer(const std::string& database);

    GameClient device(const std::string& deviceId = "DESKTOP-DEV-0001") {
        return GameClient(port, HASH_KEY, deviceId);
    }
    // A device that has registered and logged in with its token.
    GameClient loggedIn(const std::string& deviceId = "DESKTOP-DEV-0001");

    // A test control over HTTP: the decoded JSON answer (null when it is none), status in `status`.
    eng::Json control(const std::string& method, const std::string& path,
                      const eng::Json& body = eng::Json::object(), int* status = nullptr);
    // Every account the server holds (uids from 10001 on), as one comparable text.
    std::string accountsSnapshot();
    // The answers of every action that only reads, for the device's account, as one comparable text: its
    // stages, mails, sign-in, missions, achievements, gift box, wheel, heroine and ranked bests.
    std::string stateSnapshot(GameClient& d);

    void setClock(int64_t seconds) {
        control("POST", "/_fixture/clock", GameClient::object({{"set", seconds}}));
    }
    void advanceClock(int64_t seconds) {
        control("POST", "/_fixture/clock", GameClient::object({{"advance", seconds}}));
    }
    // Loads profile values (and "preset") into the account `uid`, or into new accounts without one.
    void profile(eng::Json values, int64_t uid = 0);
    // A logged-in device whose account starts from the named profile.
    GameClient playerFrom(const std::string& preset, const std::string& deviceId = "DESKTOP-DEV-0001");

    std::unique_ptr<server::QuizServer> server;
    int port = -1;
};

} // namespace quiz::test
