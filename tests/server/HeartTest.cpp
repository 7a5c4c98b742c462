// Hearts recover on the server clock, so that "next_heart" agrees with the client's own countdown.
#include "apps/server/Account.h"
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using server::Account;

TEST(AccountHearts, RecoverOneHeartPerPeriodUpToTheMaximum) {
    struct Case {
        int heart;
        int64_t heartAt;
        int64_t now;
        int expectHeart;
        int expectNext;
    } cases[] = {
        {2, 1600, 1000, 2, 600}, // waiting for the next
        {2, 1600, 1599, 2, 1},   // one second to go
        {2, 1600, 1600, 3, 600}, // arrives on the second
        {2, 1600, 2199, 3, 1},   //
        {2, 1600, 2200, 4, 600}, // two periods
        {2, 1600, 99999, 5, 0},  // long away: full, timer stopped
        {4, 1600, 1600, 5, 0},   // the last heart stops the timer
        {5, 0, 1000, 5, 0},      // full stays full
        {7, 0, 1000, 7, 0},      // above the maximum (bought): no recovery
        {0, 0, 1000, 0, 600},    // below with no timer: the timer starts now
    };
    for (const auto& c : cases) {
        Account a;
        a.heart = c.heart;
        a.heartAt = c.heartAt;
        a.recoverHearts(c.now, 5, 600);
        EXPECT_EQ(a.heart, c.expectHeart) << c.heart << " hearts, next at " << c.heartAt << ", now " << c.now;
        EXPECT_EQ(a.nextHeartSeconds(c.now, 5), c.expectNext) << c.heart << " at " << c.now;
    }
}

class HeartTest : public ServerFixture {};

TEST_F(HeartTest, ALoadedHeartCountRecoversAsTheServerClockMoves) {
    control("POST", "/_fixture/clock", GameClient::object({{"set", int64_t{1736000000}}}));
    GameClient d = loggedIn();
    control("POST", "/_fixture/profile", GameClient::object({{"uid", 10001}, {"heart", 2}}));
    auto hearts = [&d] {
        auto u = d.getInfo().userInfo();
        return std::make_pair(u.find("heart")->asInt(), u.find("next_heart")->asInt());
    };
    EXPECT_EQ(hearts(), std::make_pair(2, 600));
    control("POST", "/_fixture/clock", GameClient::object({{"advance", 450}}));
    EXPECT_EQ(hearts(), std::make_pair(2, 150));
    control("POST", "/_fixture/clock", GameClient::object({{"advance", 150}}));
    EXPECT_EQ(hearts(), std::make_pair(3, 600));
    control("POST", "/_fixture/clock", GameClient::object({{"advance", 3600}}));
    EXPECT_EQ(hearts(), std::make_pair(5, 0));
}

} // namespace
} // namespace quiz::test
