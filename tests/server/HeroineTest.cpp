// The heroine: payments with their costs and gains, her rank and level by the game's own rule, the
// reward clock, and the gauge collected into her experience.
#include "core/GameRules.h"
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class HeroineTest : public ServerFixture {
protected:
    // Every test starts from the same server time, whatever day it runs on.
    void SetUp() override {
        ServerFixture::SetUp();
        setClock(WEDNESDAY);
    }
    const server::GameContent& content() { return server->game().content(); }
    // Reads the action's own payload members; the "magic_tree_" values in the app info are checked
    // separately.
    static int field(const GameClient::Answer& a, const char* key) { return a.payloadMember(key)->asInt(); }
    static eng::Json pay(const char* type) { return GameClient::object({{"type", type}}); }
};

TEST_F(HeroineTest, EachPaymentCostsItsPriceAndAddsItsExperience) {
    // The order matters: the cheapest payment comes first and is the one that meets the daily
    // mission.
    struct Case {
        const char* type;
        int coinCost, diamondCost;
    } cases[] = {{"few_coin", 1000, 0}, {"more_coin", 10000, 0}, {"diamond", 0, 10}};
    GameClient d = loggedIn();
    for (const auto& c : cases) {
        int64_t start = 3000; // within her first rank after every payment, so no rank reward comes in
        // The purse and experience are reset on each round, so the rounds do not add up. The daily
        // mission is not reset.
        profile(GameClient::object({{"coin", 20000}, {"diamond", 20}, {"magic_tree_exp", start}}), 10001);
        auto a = d.send("entertainment_magic_tree_pay", pay(c.type));
        ASSERT_TRUE(a.result) << c.type << ": " << a.body;
        // The gain comes from the server's content and the rank from the game's own rule, so
        // neither is written out here as a number that could go stale.
        int64_t exp = start + content().heroinePay.at(c.type);
        auto [rank, level] = GameRules::GetSylaLevel(exp);
        EXPECT_EQ(field(a, "exp"), exp) << c.type;
        EXPECT_EQ(field(a, "base"), rank) << c.type;
        EXPECT_EQ(field(a, "level"), level) << c.type;
        // The same rank and level must also appear in the account data that comes with the answer.
        EXPECT_EQ(a.appInfo().find("magic_tree_base")->asInt(), rank);
        EXPECT_EQ(a.appInfo().find("magic_tree_level")->asInt(), level);
        // Coins and diamonds less the price; the daily payment mission pays out the first time only.
        int missionCoin = 0, missionDiamond = 0;
        // Only the first case costs 1000 coins, so only there is the mission's gain added: 20000 -
        // 1000 plus the mission's coins. The second case is left with exactly 20000 - 10000 =
        // 10000.
        if (c.coinCost == 1000)
            for (const auto& m : content().missions)
                if (m.event == "heroine_pay") missionCoin = m.coin, missionDiamond = m.diamond;
        EXPECT_EQ(a.userInfo().find("coin")->asInt(), 20000 - c.coinCost + missionCoin) << c.type;
        EXPECT_EQ(a.userInfo().find("diamond")->asInt(), 20 - c.diamondCost + missionDiamond) << c.type;
    }
}

TEST_F(HeroineTest, APaymentBeyondThePurseIsRefused) {
    // Each purse is one short of the price, as with 999 against 1000, and holds plenty of the
    // other currency, which must not be taken instead.
    struct Case {
        const char* type;
        int coin, diamond;
    } cases[] = {{"few_coin", 999, 100}, {"more_coin", 9999, 100}, {"diamond", 100000, 9}};
    GameClient d = loggedIn();
    for (const auto& c : cases) {
        profile(GameClient::object({{"coin", c.coin}, {"diamond", c.diamond}}), 10001);
        // Taken after the purse is set, so any difference later comes from the refused payment.
        std::string before = stateSnapshot(d) + accountsSnapshot();
        EXPECT_EQ(d.send("entertainment_magic_tree_pay", pay(c.type)).code, "entertainment_magic_tree_pay_1")
            << c.type;
        EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before) << c.type;
    }
}

TEST_F(HeroineTest, TheRewardComesWhenReadyAndStartsTheClockAgain) {
    // Set without an account id and before the login, so the account that loggedIn() makes starts
    // out with this rank.
    profile(GameClient::object({{"magic_tree_base", 2}, {"magic_tree_level", 1}}));
    GameClient d = loggedIn();
    // Zero means the reward can be taken now.
    EXPECT_EQ(field(d.send("entertainment_magic_tree_info"), "next_reward_time"), 0);
    int coins = d.getInfo().userInfo().find("coin")->asInt();
    auto a = d.send("entertainment_magic_tree_reward");
    ASSERT_TRUE(a.result) << a.body;
    // The rewards are indexed from zero, so rank 2 is entry 1.
    EXPECT_EQ(field(a, "coin"), content().heroineRewardCoin[1]) << "the reward of her second rank";
    // A lower bound only, which leaves room for coins from another source, such as a mission.
    EXPECT_GE(a.userInfo().find("coin")->asInt(), coins + content().heroineRewardCoin[1]);
    EXPECT_EQ(field(a, "next_reward_time"), content().heroineRewardSeconds);
    EXPECT_EQ(a.appInfo().find("magic_tree_remain_time")->asInt(), content().heroineRewardSeconds);
    std::string before = stateSnapshot(d) + accountsSnapshot();
    // No time has passed since the first reward, so the second request comes too early and must
    // leave the state as it was.
    EXPECT_EQ(d.send("entertainment_magic_tree_reward").code, "entertainment_magic_tree_reward_1");
    EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before);
    advanceClock(content().heroineRewardSeconds);
    // The wait may outlast the session, so a new access token is fetched first; otherwise a
    // refusal could come from the session and not from the reward clock.
    ASSERT_TRUE(d.loginWithToken().result);
    EXPECT_TRUE(d.send("entertainment_magic_tree_reward").result);
}

TEST_F(HeroineTest, CollectingMovesTheGaugeIntoHerExperience) {
    int64_t start = GameRules::GetSylaExp(1, 14) - 100; // 100 below her second rank
    // The 300 in the gauge cover the missing 100 and carry her 200 past the border, which puts her
    // at level 1 of rank 2.
    profile(GameClient::object({{"magic_tree_exp", start}, {"magic_tree_gauge", 300}}));
    GameClient d = loggedIn();
    EXPECT_EQ(field(d.send("entertainment_magic_tree_info"), "uncollect_exp"), 300);
    auto a = d.send("entertainment_magic_tree_collect_exp");
    ASSERT_TRUE(a.result) << a.body;
    EXPECT_EQ(a.appInfo().find("magic_tree_exp")->asInt(), start + 300);
    EXPECT_EQ(a.appInfo().find("magic_tree_base")->asInt(), 2);
    EXPECT_EQ(a.appInfo().find("magic_tree_level")->asInt(), 1);
    auto info = d.send("entertainment_magic_tree_info");
    EXPECT_EQ(field(info, "uncollect_exp"), 0);
    EXPECT_EQ(field(info, "base"), 2);
    // Another action reports the same gauge, and it has to be empty there too.
    EXPECT_EQ(d.send("game_stage_get_all_record").payloadMember("magic_tree_uncollect_exp")->asInt(), 0);
}

} // namespace
} // namespace quiz::test
