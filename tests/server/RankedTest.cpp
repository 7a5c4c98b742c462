// The ranked modes: the ticket, the week's best and rank among the bots and other accounts, the
// neighbouring rows, time attack's rule for games not fully answered, and a new week.
#include "tests/server/ServerFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class RankedTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        setClock(WEDNESDAY);
    }
    static eng::Json end(int gameId, int basic) {
        return GameClient::object({{"game_id", std::to_string(gameId)},
                                   {"basic_score", basic},
                                   {"active_time", "30"},
                                   {"elapsed", "31"}});
    }
    static eng::Json timeEnd(int gameId, double seconds, bool allAnswered) {
        return GameClient::object({{"game_id", std::to_string(gameId)},
                                   {"all_answer", allAnswered},
                                   {"time", seconds},
                                   {"basic_score", 600},
                                   {"active_time", "30"},
                                   {"elapsed", "31"}});
    }
    GameClient::Answer play(GameClient& d, const std::string& mode, int basic) {
        profile(GameClient::object({{"heart", 5}, {"coin", 10000}}),
                std::stoll(d.getInfo().userInfo().find("uid")->asString()));
        int game = d.send("game_" + mode + "_new").payloadMember("game_id")->asInt();
        return d.send("game_" + mode + "_end", end(game, basic));
    }
    GameClient::Answer playTime(GameClient& d, double seconds, bool allAnswered) {
        profile(GameClient::object({{"heart", 5}, {"coin", 10000}}),
                std::stoll(d.getInfo().userInfo().find("uid")->asString()));
        int game = d.send("game_time_attack_new").payloadMember("game_id")->asInt();
        return d.send("game_time_attack_end", timeEnd(game, seconds, allAnswered));
    }
    // The bots' values of a ranking type, best first.
    std::vector<std::pair<double, std::string>> bots(const std::string& type, bool lowerIsBetter) {
        std::vector<std::pair<double, std::string>> out;
        for (const auto& bot : server->game().content().bots) out.push_back({bot.values.at(type), bot.name});
        std::sort(out.begin(), out.end(), [lowerIsBetter](const auto& a, const auto& b) {
            return lowerIsBetter ? a.first < b.first : a.first > b.first;
        });
        return out;
    }
    static std::vector<std::string> names(const eng::Json& rows) {
        std::vector<std::string> out;
        for (const auto& row : rows.items()) out.push_back(row.find("name")->asString());
        return out;
    }
};

TEST_F(RankedTest, ATicketCostsOneHeartAndTheModesCoins) {
    GameClient d = loggedIn();
    for (std::string mode : {"time_attack", "challenge", "survival"}) {
        int cost = d.send("game_" + mode + "_get_info").payloadMember("cost")->asInt();
        ASSERT_GT(cost, 0) << mode;
        struct Case {
            int heart, coin;
            std::string code;
        } cases[] = {
            {0, 0, "game_" + mode + "_new_1"},
            {0, cost, "game_" + mode + "_new_1"},
            {1, cost - 1, "game_" + mode + "_new_2"},
            {1, cost, ""},
        };
        for (const auto& c : cases) {
            profile(GameClient::object({{"heart", c.heart}, {"coin", c.coin}}), 10001);
            std::string before = stateSnapshot(d) + accountsSnapshot();
            auto a = d.send("game_" + mode + "_new");
            EXPECT_EQ(a.code, c.code) << mode << " " << c.heart << " hearts " << c.coin << " coins";
            if (!c.code.empty()) {
                EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before);
                continue;
            }
            EXPECT_TRUE(a.payloadMember("game_id")->isInt());
            EXPECT_EQ(a.userInfo().find("heart")->asInt(), 0);
            EXPECT_EQ(a.userInfo().find("coin")->asInt(), 0);
        }
    }
}

TEST_F(RankedTest, TheWeeksBestRanksAmongBotsAndAccountsWithTheNearestRows) {
    auto ranked = bots("challenge_score", false);
    ASSERT_GE(ranked.size(), 5u);
    // Between the fourth and the fifth bot: four above.
    int score = static_cast<int>(ranked[4].first) + 10;
    GameClient d = loggedIn();
    auto a = play(d, "challenge", score);
    ASSERT_TRUE(a.result) << a.body;
    EXPECT_EQ(a.payloadMember("final_score")->asInt(), score) << "level 1 with ads: no bonus";
    EXPECT_EQ(a.payloadMember("rank")->asInt(), 5);
    EXPECT_EQ(a.payloadMember("current_best_score")->asInt(), score);
    EXPECT_EQ(a.payloadMember("exp_gained")->asInt(), score / 20);
    EXPECT_EQ(a.payloadMember("coin_gained")->asInt(), score / 40);
    EXPECT_EQ(names(*a.payloadMember("prev_rank_info")),
              (std::vector<std::string>{ranked[3].second, ranked[2].second}))
        << "the nearest row first";
    EXPECT_EQ(names(*a.payloadMember("next_rank_info")),
              (std::vector<std::string>{ranked[4].second, ranked[5].second}));
    EXPECT_EQ(a.payloadMember("prev_rank_info")->at(0).find("score")->asString(),
              std::to_string(static_cast<int>(ranked[3].first)));

    // Another account just above: it takes the nearest row and pushes this one down.
    GameClient other = loggedIn("DEVICE-OTHER");
    ASSERT_TRUE(other.setName("Rival").result);
    ASSERT_TRUE(play(other, "challenge", score + 1).result);
    auto worse = play(d, "challenge", 10);
    EXPECT_EQ(worse.payloadMember("current_best_score")->asInt(), score)
        << "a worse game keeps the week's best";
    EXPECT_EQ(worse.payloadMember("best_score")->asInt(), score);
    EXPECT_EQ(worse.payloadMember("rank")->asInt(), 6);
    EXPECT_EQ(names(*worse.payloadMember("prev_rank_info")),
              (std::vector<std::string>{"Rival", ranked[3].second}));

    auto info = d.send("game_challenge_get_info");
    EXPECT_EQ(info.payloadMember("rank")->asInt(), 6);
    EXPECT_EQ(info.payloadMember("best_score")->asString(), std::to_string(score));
    const eng::Json& tops = *info.payloadMember("top_three_rank");
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_EQ(tops.at(0).find("name")->asString(), ranked[0].second);
    EXPECT_EQ(tops.at(0).find("value")->asString(), std::to_string(static_cast<int>(ranked[0].first)));
}

TEST_F(RankedTest, ATimeAttackNotAllAnsweredStaysOutOfTheRanking) {
    auto ranked = bots("time_attack_time", true);
    GameClient d = loggedIn();
    auto partial = playTime(d, 1.0, false);
    ASSERT_TRUE(partial.result) << partial.body;
    EXPECT_EQ(partial.payloadMember("rank")->asInt(), 0);
    EXPECT_EQ(partial.payloadMember("current_best_time")->asFloat(), 0.0f);
    EXPECT_EQ(partial.payloadMember("exp_gained")->asInt(), 600 / 20) << "gains from the basic score still";
    EXPECT_EQ(d.send("game_time_attack_get_info").payloadMember("rank")->asInt(), 0);

    // Faster than every bot but the first: second place; a lower time is better.
    double seconds = ranked[0].first + 0.5;
    auto full = playTime(d, seconds, true);
    EXPECT_EQ(full.payloadMember("rank")->asInt(), 2);
    EXPECT_FLOAT_EQ(full.payloadMember("time")->asFloat(), static_cast<float>(seconds));
    EXPECT_FLOAT_EQ(full.payloadMember("current_best_time")->asFloat(), static_cast<float>(seconds));
    EXPECT_EQ(names(*full.payloadMember("prev_rank_info")), (std::vector<std::string>{ranked[0].second}));
    EXPECT_EQ(full.payloadMember("next_rank_info")->size(), 2u);
    auto slower = playTime(d, seconds + 100, true);
    EXPECT_FLOAT_EQ(slower.payloadMember("best_time")->asFloat(), static_cast<float>(seconds));
    auto info = d.send("game_time_attack_get_info");
    EXPECT_EQ(info.payloadMember("best_time")->asInt(), static_cast<int>(seconds)) << "whole seconds";
    EXPECT_TRUE(info.payloadMember("top_three_rank")->at(0).find("value")->isFloat());
}

TEST_F(RankedTest, ANewWeekStartsEmptyAndKeepsTheAllTimeBest) {
    GameClient d = loggedIn();
    ASSERT_TRUE(play(d, "survival", 5000).result);
    EXPECT_NE(d.send("game_survival_get_info").payloadMember("rank")->asInt(), 0);
    // Wednesday noon to the next Monday: five days; the session is renewed each day.
    for (int day = 0; day < 5; ++day) {
        advanceClock(86400);
        ASSERT_TRUE(d.loginWithToken().result);
    }
    auto info = d.send("game_survival_get_info");
    EXPECT_EQ(info.payloadMember("rank")->asInt(), 0);
    EXPECT_EQ(info.payloadMember("best_score")->asString(), "0");
    auto a = play(d, "survival", 100);
    EXPECT_EQ(a.payloadMember("current_best_score")->asInt(), a.payloadMember("final_score")->asInt());
    EXPECT_LT(a.payloadMember("final_score")->asInt(), 5000);
    EXPECT_EQ(a.payloadMember("best_score")->asInt(), 5000);
}

} // namespace
} // namespace quiz::test
