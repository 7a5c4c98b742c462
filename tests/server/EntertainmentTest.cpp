// The gift box, the lucky wheel, the magic pool and the coin and heart packs: their gates, charges and
// credits.
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class EntertainmentTest : public ServerFixture {
protected:
    // The base set-up runs first so that the clock is set on a fixture that is ready. A fixed
    // start time lets the tests work out waiting times exactly.
    void SetUp() override {
        ServerFixture::SetUp();
        setClock(WEDNESDAY);
    }
    // Reads the content of the running server, so the expected costs and rewards follow the
    // numbers the server itself uses.
    const server::GameContent& content() { return server->game().content(); }
    // The key must be present in "user_info", as the found member is used without a null check.
    static int user(const GameClient::Answer& a, const std::string& key) {
        return a.userInfo().find(key)->asInt();
    }
    // What a mission or achievement credited with this answer (none expected where these tests look).
    static bool announced(const GameClient::Answer& a) {
        // Both lists must be in the answer, even when empty, for this to be asked.
        return a.payloadMember("mission_complete")->size() + a.payloadMember("achievement_complete")->size() >
               0;
    }
};

TEST_F(EntertainmentTest, TheGiftBoxOpensAtItsLevelAndThenCoolsDown) {
    // One level below the gate, to pin the exact level at which the box opens.
    profile(GameClient::object({{"level", content().giftLevel - 1}}));
    GameClient d = loggedIn();
    std::string before = stateSnapshot(d) + accountsSnapshot();
    EXPECT_EQ(d.send("entertainment_gift_box_open").code, "entertainment_gift_box_open_1");
    // A refusal must leave both the player's state and the accounts as they were.
    EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before);

    profile(GameClient::object({{"level", content().giftLevel}}), 10001);
    // Read after the level was raised and before the box is opened, so the difference measured
    // below comes from the gift alone.
    auto before2 = d.getInfo();
    auto gift = d.send("entertainment_gift_box_open");
    ASSERT_TRUE(gift.result) << gift.body;
    // The type doubles as the name of the "user_info" member that is credited, which lets user()
    // look it up directly.
    std::string type = gift.payloadMember("type")->asString();
    int value = gift.payloadMember("value")->asInt();
    // Counts what the mission pays in the gift's own currency. With a gift of 100 coins and a
    // mission paying 20 coins and 5 diamonds, coins must rise by 120; for a gift of hearts the
    // bonus stays 0.
    int bonus = 0;
    // The daily gift mission pays out in the same answer.
    for (const auto& m : content().missions)
        if (m.event == "gift" && m.value == 1)
            bonus += type == "coin" ? m.coin : type == "diamond" ? m.diamond : 0;
    EXPECT_EQ(user(gift, type), user(before2, type) + value + bonus) << type;
    EXPECT_FLOAT_EQ(gift.payloadMember("remain_time")->asFloat(), static_cast<float>(content().giftCooldown));
    EXPECT_FLOAT_EQ(gift.appInfo().find("gift_box_remain_time")->asFloat(),
                    static_cast<float>(content().giftCooldown));

    // One second before the end the box reports 1.0 and still refuses. The next second brings it
    // to 0.0 and it opens, so the last moment of the wait already counts as over.
    advanceClock(content().giftCooldown - 1);
    ASSERT_TRUE(d.loginWithToken().result);
    EXPECT_FLOAT_EQ(d.send("entertainment_gift_box_info").payloadMember("remain_time")->asFloat(), 1.0f);
    EXPECT_EQ(d.send("entertainment_gift_box_open").code, "entertainment_gift_box_open_2");
    advanceClock(1);
    EXPECT_FLOAT_EQ(d.send("entertainment_gift_box_info").payloadMember("remain_time")->asFloat(), 0.0f);
    EXPECT_TRUE(d.send("entertainment_gift_box_open").result);
}

TEST_F(EntertainmentTest, AWheelDrawChargesItsCostAndCreditsTheSlotItLandsOn) {
    profile(GameClient::object({{"preset", "rich"}}));
    GameClient d = loggedIn();
    // Keeps the slots of the first run for comparison with the run after the reset.
    std::vector<int> slots;
    for (int spin = 0; spin < 12; ++spin) {
        // The wheel is fetched anew for each spin, because a draw uses up its id and the slots
        // must be those on offer before the draw.
        auto wheel = d.send("entertainment_lucky_wheel_info");
        int id = wheel.payloadMember("id")->asInt();
        // Taken right before the draw, so that nothing else lies between the two balances.
        auto before = d.getInfo();
        auto a = d.send("entertainment_lucky_wheel_draw", GameClient::object({{"id", id}}));
        ASSERT_TRUE(a.result) << a.body;
        int slot = a.payloadMember("draw_slot")->asInt();
        // Slots count from 1 to 8. The range is asserted because the number becomes part of a
        // member name below, and a name such as "slot9_type" would find nothing.
        ASSERT_GE(slot, 1);
        ASSERT_LE(slot, 8);
        // Stored before the loop can skip ahead, since the replay needs all twelve slots.
        slots.push_back(slot);
        std::string type = wheel.payload.find("slot" + std::to_string(slot) + "_type")->asString();
        int value = wheel.payload.find("slot" + std::to_string(slot) + "_value")->asInt();
        // Leaves out the repeated draw below as well, not just the sums.
        if (announced(a)) continue; // a mission's reward would blur the sums
        int cost = content().wheelCost;
        // All three balances are checked, so one that was not won must stay put. With a cost of 5
        // and a prize of 20 diamonds, 500 diamonds become 515 while coins and hearts do not move.
        for (const char* kind : {"coin", "diamond", "heart"}) {
            int expected =
                user(before, kind) + (type == kind ? value : 0) - (std::string(kind) == "diamond" ? cost : 0);
            EXPECT_EQ(user(a, kind), expected) << kind << " after slot " << slot;
        }
        // The same draw again names a wheel already spun.
        EXPECT_EQ(d.send("entertainment_lucky_wheel_draw", GameClient::object({{"id", id}})).code,
                  "entertainment_lucky_wheel_draw_1");
    }
    // The same seed gives the same slots after a reset.
    server->game().reset();
    // Clock, profile and login are repeated in the same order as at first. The replay leaves out
    // the getInfo calls and the refused second draws, so those must not use up random numbers if
    // the slots are to match.
    setClock(WEDNESDAY);
    profile(GameClient::object({{"preset", "rich"}}));
    GameClient again = loggedIn();
    for (int spin = 0; spin < 12; ++spin) {
        int id = again.send("entertainment_lucky_wheel_info").payloadMember("id")->asInt();
        auto a = again.send("entertainment_lucky_wheel_draw", GameClient::object({{"id", id}}));
        EXPECT_EQ(a.payloadMember("draw_slot")->asInt(), slots[static_cast<size_t>(spin)]) << spin;
    }
}

TEST_F(EntertainmentTest, TheWheelAndThePoolHaveTheirGates) {
    struct Case {
        const char* action;
        int level;
        int diamond;
        eng::Json payload;
        // The expected refusal; empty means that the action succeeds.
        const char* code;
    } cases[] = {
        {"entertainment_lucky_wheel_draw", 12, 500, GameClient::object({{"id", 2}}),
         "entertainment_lucky_wheel_draw_1"},
        {"entertainment_lucky_wheel_draw", 4, 500, GameClient::object({{"id", 1}}),
         "entertainment_lucky_wheel_draw_2"},
        {"entertainment_lucky_wheel_draw", 12, 4, GameClient::object({{"id", 1}}),
         "entertainment_lucky_wheel_draw_3"},
        {"entertainment_lucky_wheel_draw", 5, 5, GameClient::object({{"id", "1"}}), ""},
        {"entertainment_magic_pool_deal", 9, 500, eng::Json::object(), "entertainment_magic_pool_deal_1"},
        {"entertainment_magic_pool_deal", 12, 49, eng::Json::object(), "entertainment_magic_pool_deal_2"},
        {"entertainment_magic_pool_deal", 10, 50, eng::Json::object(), ""},
    };
    // The amounts in the table are written for these costs: 4 and 49 diamonds are one short, 5 and
    // 50 just enough. If the content changes, the test stops here instead of failing row by row.
    ASSERT_EQ(content().wheelCost, 5);
    ASSERT_EQ(content().poolCost, 50);
    GameClient d = loggedIn();
    // The rows run in order against one player. The wheel that succeeds comes after the refused
    // ones, as a successful draw would use up id 1, which they name.
    for (const auto& c : cases) {
        // Sets level and diamonds afresh for each row, so what an earlier row spent or won does
        // not count.
        profile(GameClient::object({{"level", c.level}, {"diamond", c.diamond}}), 10001);
        std::string before = stateSnapshot(d) + accountsSnapshot();
        auto a = d.send(c.action, c.payload);
        EXPECT_EQ(a.code, c.code) << c.action << " at level " << c.level << " with " << c.diamond;
        // State is compared for refusals alone, since a success is meant to change it.
        if (*c.code) {
            EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before) << c.action;
        }
    }
}

TEST_F(EntertainmentTest, APoolDealChargesItsCostAndPaysItsReward) {
    profile(GameClient::object({{"level", 10}, {"diamond", 100}}));
    GameClient d = loggedIn();
    auto info = d.send("entertainment_magic_pool_info");
    // The announced cost and reward must be the very numbers used in the sum below.
    EXPECT_EQ(info.payloadMember("diamond_cost")->asInt(), content().poolCost);
    EXPECT_EQ(info.payloadMember("diamond_reward")->asInt(), content().poolReward);
    auto a = d.send("entertainment_magic_pool_deal");
    ASSERT_TRUE(a.result);
    // The first deal can also complete a mission, whose diamonds arrive in the same answer and
    // have to be added to the expected balance.
    int mission = 0;
    for (const auto& m : content().missions)
        if (m.event == "deal" && m.value == 1) mission = m.diamond;
    EXPECT_EQ(user(a, "diamond"), 100 - content().poolCost + content().poolReward + mission);
}

TEST_F(EntertainmentTest, APackIsExchangedForItsDiamonds) {
    const auto& coinPack = content().coinPacks.front();
    const auto& heartPack = content().heartPacks.front();
    // Enough diamonds for exactly one pack of each sort, so a charge above the listed price would
    // show in the checks below.
    profile(
        GameClient::object({{"diamond", coinPack.diamonds + heartPack.diamonds}, {"coin", 0}, {"heart", 5}}));
    GameClient d = loggedIn();
    auto list = d.send("store_info");
    EXPECT_EQ(list.payloadMember("items")->find("coin")->size(), content().coinPacks.size());
    // The price is sent as a text, unlike the number held in the content.
    EXPECT_EQ(list.payloadMember("items")->find("heart")->at(0).find("diamond")->asString(),
              std::to_string(heartPack.diamonds));

    EXPECT_EQ(d.send("store_complete", GameClient::object({{"item_id", "no_such_pack"}})).code,
              "store_complete_1");
    auto hearts = d.send("store_complete", GameClient::object({{"item_id", heartPack.id}}));
    ASSERT_TRUE(hearts.result) << hearts.body;
    EXPECT_EQ(user(hearts, "heart"), 5 + heartPack.value) << "bought hearts are kept above the maximum";
    int afterMission = user(hearts, "diamond");
    // At least the coin pack's price must be left. It may be more, because a mission can pay
    // diamonds with the first purchase.
    EXPECT_GE(afterMission, coinPack.diamonds);
    // One diamond short of the price must be refused without touching coins or diamonds.
    profile(GameClient::object({{"diamond", coinPack.diamonds - 1}}), 10001);
    std::string before = stateSnapshot(d) + accountsSnapshot();
    EXPECT_EQ(d.send("store_complete", GameClient::object({{"item_id", coinPack.id}})).code,
              "store_complete_2");
    EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before);
    profile(GameClient::object({{"diamond", coinPack.diamonds}}), 10001);
    // Read again rather than taken as 0, since the mission paid with the hearts may have brought
    // coins.
    int coinsBefore = user(d.getInfo(), "coin");
    auto coins = d.send("store_complete", GameClient::object({{"item_id", coinPack.id}}));
    // Exactly the price is enough and leaves nothing over.
    EXPECT_EQ(user(coins, "diamond"), 0);
    EXPECT_EQ(user(coins, "coin"), coinsBefore + coinPack.value) << "the daily mission paid out once already";
    // An hour passes to show that hearts above the maximum are neither added to nor cut back.
    advanceClock(3600);
    EXPECT_EQ(user(d.getInfo(), "heart"), 5 + heartPack.value) << "no recovery above the maximum either";
}

} // namespace
} // namespace quiz::test
