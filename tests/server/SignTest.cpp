// The weekly sign-in: today once, a re-sign of an earlier day for coins and a re-sign, none for today or
// a later day, and a new week on Monday.
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class SignTest : public ServerFixture {
protected:
    // The clock control is an HTTP request, so the server must be up before it is set. Today is
    // then day 3, with days 1 and 2 behind it.
    void SetUp() override {
        ServerFixture::SetUp();
        setClock(WEDNESDAY);
    }
    static eng::Json day(int d) { return GameClient::object({{"day", d}}); }
    static std::vector<int> days(const GameClient::Answer& a, const char* key) {
        std::vector<int> out;
        for (const auto& d : a.payloadMember(key)->items()) out.push_back(d.asInt());
        return out;
    }
};

TEST_F(SignTest, TodayIsSignedOnceWithItsReward) {
    GameClient d = loggedIn();
    auto info = d.send("sign_info");
    EXPECT_EQ(info.payloadMember("today_day")->asInt(), 3);
    EXPECT_EQ(days(info, "unsigned_day"), (std::vector<int>{1, 2}));
    EXPECT_TRUE(days(info, "signed_day").empty());
    EXPECT_TRUE(info.appInfo().find("today_can_sign")->asBool());
    // The rewards are indexed from 0, so day 3 has index 2.
    const auto& reward = server->game().content().signRewards[2];
    ASSERT_EQ(reward.type, "heart");
    auto signedToday = d.send("sign_sign", day(3));
    ASSERT_TRUE(signedToday.result) << signedToday.body;
    // The reward comes on top of the 5 hearts a new account has; the sum is not cut at the limit
    // of 5.
    EXPECT_EQ(signedToday.userInfo().find("heart")->asInt(), 5 + reward.value);
    EXPECT_FALSE(signedToday.appInfo().find("today_can_sign")->asBool());
    std::string after = stateSnapshot(d) + accountsSnapshot();
    // Day 3 is signed already, day 2 is past and day 4 is still to come; all three get the same
    // refusal.
    for (int other : {3, 2, 4}) EXPECT_EQ(d.send("sign_sign", day(other)).code, "sign_sign_1") << other;
    EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), after);
    EXPECT_EQ(days(d.send("sign_info"), "signed_day"), (std::vector<int>{3}));
}

TEST_F(SignTest, AnEarlierDayIsReSignedForCoinsAndAReSign) {
    // Without a uid the values go to accounts made later, so this has to come before the login
    // that registers the device.
    profile(GameClient::object({{"coin", 10000}}));
    GameClient d = loggedIn();
    int resigns = d.send("sign_info").payloadMember("can_resign_count")->asInt();
    ASSERT_EQ(resigns, 2);
    const auto& monday = server->game().content().signRewards[0];
    auto a = d.send("sign_resign", day(1));
    ASSERT_TRUE(a.result) << a.body;
    // A re-sign costs 5000 coins. Monday's reward only shows in this sum if it is paid in coins:
    // with another type 5000 remain.
    EXPECT_EQ(a.userInfo().find("coin")->asInt(), 10000 - 5000 + (monday.type == "coin" ? monday.value : 0));
    auto info = d.send("sign_info");
    EXPECT_EQ(info.payloadMember("can_resign_count")->asInt(), 1);
    EXPECT_EQ(days(info, "unsigned_day"), (std::vector<int>{2}));
    EXPECT_EQ(days(info, "signed_day"), (std::vector<int>{1}));
    EXPECT_TRUE(info.appInfo().find("today_can_sign")->asBool()) << "today is still to sign";
}

TEST_F(SignTest, AReSignNeedsAnEarlierUnsignedDayThenAReSignAndTheCoins) {
    // Friday is day 5, so day 3 is an earlier, unsigned day, and with enough coins only the
    // used-up re-signs can refuse it.
    constexpr int64_t friday = WEDNESDAY + 2 * 86400;
    struct Case {
        const char* why;
        int64_t now;
        // Both re-signs of the week are gone after two entries here, as in the Friday case.
        std::vector<int> resigned; // re-signed before
        int coin;
        int day;
        const char* code;
    } cases[] = {
        {"today", WEDNESDAY, {}, 10000, 3, "sign_resign_2"},
        {"a later day", WEDNESDAY, {}, 10000, 5, "sign_resign_2"},
        {"day 0", WEDNESDAY, {}, 10000, 0, "sign_resign_2"},
        {"an already signed day", WEDNESDAY, {1}, 10000, 1, "sign_resign_2"},
        {"one coin short", WEDNESDAY, {}, 4999, 2, "sign_resign_1"},
        {"no re-sign left", friday, {1, 2}, 10000, 3, "sign_resign_1"},
    };
    for (const auto& c : cases) {
        // After the reset the next account is 10001 again, with no signed day and both re-signs,
        // so no case depends on the one before.
        server->game().reset();
        setClock(c.now);
        // Enough for the earlier re-signs at 5000 each; the coins under test are put into the
        // finished account afterwards.
        profile(GameClient::object({{"coin", 100000}}));
        GameClient d = loggedIn();
        for (int earlier : c.resigned) ASSERT_TRUE(d.send("sign_resign", day(earlier)).result) << c.why;
        profile(GameClient::object({{"coin", c.coin}}), 10001);
        // Taken after the preparation, so that a difference can only come from the refused
        // re-sign.
        std::string before = stateSnapshot(d) + accountsSnapshot();
        EXPECT_EQ(d.send("sign_resign", day(c.day)).code, c.code) << c.why;
        EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before) << c.why;
    }
}

TEST_F(SignTest, MondayStartsANewWeek) {
    profile(GameClient::object({{"coin", 100000}}));
    GameClient d = loggedIn();
    ASSERT_TRUE(d.send("sign_sign", day(3)).result);
    ASSERT_TRUE(d.send("sign_resign", day(1)).result);
    // Wednesday noon to Sunday, then Monday.
    for (int i = 0; i < 4; ++i) {
        advanceClock(86400);
        ASSERT_TRUE(d.loginWithToken().result);
    }
    auto sunday = d.send("sign_info");
    EXPECT_EQ(sunday.payloadMember("today_day")->asInt(), 7);
    EXPECT_EQ(days(sunday, "signed_day"), (std::vector<int>{1, 3}));
    // One of the two re-signs was used on Wednesday, and the days since have not brought it back.
    EXPECT_EQ(sunday.payloadMember("can_resign_count")->asInt(), 1);
    advanceClock(86400);
    ASSERT_TRUE(d.loginWithToken().result);
    auto monday = d.send("sign_info");
    EXPECT_EQ(monday.payloadMember("today_day")->asInt(), 1);
    EXPECT_TRUE(days(monday, "signed_day").empty());
    // Monday has no earlier day in its week, and today itself is not listed as unsigned.
    EXPECT_TRUE(days(monday, "unsigned_day").empty());
    EXPECT_EQ(monday.payloadMember("can_resign_count")->asInt(), 2);
    EXPECT_TRUE(monday.appInfo().find("today_can_sign")->asBool());
}

} // namespace
} // namespace quiz::test
