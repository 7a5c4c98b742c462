// The ranking menu: this week's periods in the client's form, the lists (at most 100, in order, ties by
// uid) of the ten types, an unknown type, and the avatar pictures of accounts shown with "network".
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace quiz::test {
namespace {

class RankingTest : public ServerFixture {
protected:
    static eng::Json type(const char* t) { return GameClient::object({{"type", t}}); }
};

TEST_F(RankingTest, EveryRankingRunsThisWeekFromMondayToSunday) {
    struct Case {
        int64_t now;
        const char* period;
    } cases[] = {
        {WEDNESDAY, "2025/1/6 00:00:00 ~ 2025/1/12 23:59:59"},
        {1736121600, "2025/1/6 00:00:00 ~ 2025/1/12 23:59:59"},  // Monday 00:00
        {1736726399, "2025/1/6 00:00:00 ~ 2025/1/12 23:59:59"},  // Sunday 23:59:59
        {1735603200, "2024/12/30 00:00:00 ~ 2025/1/5 23:59:59"}, // across the year
    };
    for (const auto& c : cases) {
        setClock(c.now);
        GameClient d = loggedIn("DEVICE-" + std::to_string(c.now));
        auto answer = d.send("game_rank_info");
        const eng::Json& info = *answer.payloadMember("info");
        ASSERT_EQ(info.size(), 10u);
        for (const char* key : {"stage_score", "stage_num", "stage_star", "level", "coin", "diamond",
                                "stage_play_count", "time_attack_time", "survival_score", "challenge_score"})
            EXPECT_EQ(info.find(key) ? info.find(key)->asString() : "", c.period) << key << " at " << c.now;
    }
}

TEST_F(RankingTest, AListHoldsAtMostAHundredInOrderWithTiesByUid) {
    // 110 accounts with coins 100000 .. 100109, above every bot, then one more with the most, and an
    // earlier one raised to it: three equal.
    for (int i = 0; i < 110; ++i) {
        profile(GameClient::object({{"coin", 100000 + i}}));
        loggedIn("DEVICE-" + std::to_string(i));
    }
    profile(GameClient::object({{"coin", 100109}}), 10050);
    GameClient d = loggedIn("DEVICE-LAST");
    auto a = d.send("game_rank_list", type("coin"));
    const eng::Json& rank = *a.payloadMember("rank");
    ASSERT_EQ(rank.size(), 100u);
    double last = 1e18;
    int64_t lastUid = 0;
    for (int n = 1; n <= 100; ++n) {
        const eng::Json* entry = rank.find(std::to_string(n));
        ASSERT_NE(entry, nullptr) << n;
        double value = entry->find("value")->asDouble();
        int64_t uid = std::stoll(entry->find("uid")->asString());
        EXPECT_TRUE(value < last || (value == last && uid > lastUid)) << "entry " << n;
        last = value;
        lastUid = uid;
    }
    EXPECT_EQ(rank.find("1")->find("uid")->asString(), "10050") << "equal coins: the lower uid first";
    EXPECT_EQ(rank.find("2")->find("uid")->asString(), "10110");
}

TEST_F(RankingTest, TheListsMixAccountsAndBotsAndAnUnknownTypeIsEmpty) {
    GameClient d = loggedIn();
    const auto& bots = server->game().content().bots;
    for (const char* t : {"stage_score", "level", "time_attack_time", "challenge_score"}) {
        auto a = d.send("game_rank_list", type(t));
        ASSERT_TRUE(a.result) << t;
        EXPECT_GE(a.payloadMember("rank")->size(), bots.size()) << t;
    }
    auto level = d.send("game_rank_list", type("level"));
    bool mine = false;
    for (const auto& [key, entry] : level.payloadMember("rank")->members())
        mine = mine || entry.find("uid")->asString() == "10001";
    EXPECT_TRUE(mine) << "the account itself is in the level ranking";
    auto unknown = d.send("game_rank_list", type("fastest_fingers"));
    ASSERT_TRUE(unknown.result);
    EXPECT_TRUE(unknown.payloadMember("rank")->isObject());
    EXPECT_EQ(unknown.payloadMember("rank")->size(), 0u);
}

TEST_F(RankingTest, AnAccountShownWithNetworkHasAPictureOnLoopback) {
    profile(GameClient::object({{"level", 90}}));
    GameClient d = loggedIn();
    ASSERT_TRUE(
        d.send("user_set_display_avatar_type", GameClient::object({{"display_avatar_type", "network"}}))
            .result);
    auto a = d.send("game_rank_list", type("level"));
    const eng::Json* top = a.payloadMember("rank")->find("1");
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->find("uid")->asString(), "10001");
    EXPECT_EQ(top->find("display_avatar_type")->asString(), "network");
    std::string url = top->find("avatar_url")->asString();
    EXPECT_EQ(url, "http://127.0.0.1:" + std::to_string(port) + "/avatar/10001.png");
    httplib::Client http("127.0.0.1", port);
    auto res = http.Get("/avatar/10001.png");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->get_header_value("Content-Type"), "image/png");
    EXPECT_EQ(res->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(a.payloadMember("rank")->find("2")->find("avatar_url")->asString(), "")
        << "a bot shows the system avatar";
}

} // namespace
} // namespace quiz::test
