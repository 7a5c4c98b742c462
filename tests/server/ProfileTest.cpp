// The three starting profiles of the data folder, and the one new accounts start from.
#include "core/GameRules.h"
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Compares the starting values of the profiles with what a client sees after its first login. The
// tests read the user and app parts of one get-info answer through user() and app(), and ask
// further requests for mail, sign-ins and the tree's gauge. The clock is set to WEDNESDAY first,
// because the sign-in days depend on the weekday. The last test starts a second server of its own,
// as the profile for new accounts is an option given at construction.
class ProfileTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        setClock(WEDNESDAY);
    }
    static int user(const GameClient::Answer& a, const char* key) { return a.userInfo().find(key)->asInt(); }
    static int app(const GameClient::Answer& a, const char* key) { return a.appInfo().find(key)->asInt(); }
};

TEST_F(ProfileTest, ANewPlayerStartsWithCoinsDiamondsFullHeartsAndTheWelcomeMail) {
    GameClient d = loggedIn();
    auto info = d.getInfo();
    EXPECT_EQ(user(info, "level"), 1);
    EXPECT_EQ(user(info, "exp"), 0);
    EXPECT_EQ(user(info, "coin"), 3000);
    EXPECT_EQ(user(info, "diamond"), 10);
    EXPECT_EQ(user(info, "heart"), testSettings().heartMax);
    // Zero means that no heart is on its way, which goes with the full hearts above.
    EXPECT_EQ(user(info, "next_heart"), 0);
    EXPECT_EQ(app(info, "magic_tree_base"), 1);
    EXPECT_EQ(app(info, "magic_tree_level"), 1);
    EXPECT_EQ(info.appInfo().find("gift_box_remain_time")->asFloat(), 0.0f);
    EXPECT_EQ(app(info, "magic_tree_remain_time"), 0);
    std::vector<std::string> kinds;
    auto box = d.send("mailbox_get_mail");
    for (const auto& m : box.payloadMember("mail")->items())
        kinds.push_back(m.find("prize_type")->asString());
    // Comparing whole lists checks the order and the number of the mails as well as their kinds.
    EXPECT_EQ(kinds, (std::vector<std::string>{"announce", "daily", "diamond", "coin", "heart"}));
    EXPECT_EQ(user(info, "unread_mail"), 5);
}

TEST_F(ProfileTest, ARichPlayerHasLevelTwelveThirtyStagesAndHalfAGauge) {
    GameClient d = playerFrom("rich");
    auto info = d.getInfo();
    EXPECT_EQ(user(info, "level"), 12);
    EXPECT_EQ(user(info, "exp"), GameRules::GetMaxExp(11)) << "the start of level 12";
    EXPECT_EQ(user(info, "coin"), 100000);
    EXPECT_EQ(user(info, "diamond"), 500);
    EXPECT_EQ(user(info, "heart"), testSettings().heartMax);
    EXPECT_EQ(app(info, "stage_num"), 30);
    EXPECT_EQ(app(info, "magic_tree_base"), 2);
    // The gauge is compared with half the maximum of level 12 by integer division, so an odd
    // maximum rounds down.
    EXPECT_EQ(d.send("game_stage_get_all_record").payloadMember("magic_tree_uncollect_exp")->asInt(),
              GameRules::GetSylaGageMax(12) / 2);
    auto sign = d.send("sign_info");
    EXPECT_EQ(sign.payloadMember("unsigned_day")->size(), 2u) << "Monday and Tuesday";
    EXPECT_GT(sign.payloadMember("can_resign_count")->asInt(), 0);
}

TEST_F(ProfileTest, ABrokePlayerMeetsEveryRefusalOfMissingMeans) {
    GameClient d = playerFrom("broke");
    auto info = d.getInfo();
    EXPECT_EQ(user(info, "coin"), 0);
    EXPECT_EQ(user(info, "diamond"), 0);
    EXPECT_EQ(user(info, "heart"), 0);
    EXPECT_EQ(user(info, "next_heart"), 600) << "the next heart is on its way";
    using G = GameClient;
    // Each case names an action and the exact code of its refusal. The number at the end tells the
    // reasons of one action apart, so a refusal for another reason fails the test.
    struct Case {
        const char* action;
        eng::Json payload;
        const char* code;
    } cases[] = {
        {"game_stage_new", G::object({{"stage", "1"}}), "game_stage_new_2"},
        {"game_time_attack_new", eng::Json::object(), "game_time_attack_new_1"},
        {"game_challenge_new", eng::Json::object(), "game_challenge_new_1"},
        {"game_survival_new", eng::Json::object(), "game_survival_new_1"},
        {"entertainment_gift_box_open", eng::Json::object(), "entertainment_gift_box_open_2"},
        {"entertainment_lucky_wheel_draw", G::object({{"id", 1}}), "entertainment_lucky_wheel_draw_2"},
        {"entertainment_magic_pool_deal", eng::Json::object(), "entertainment_magic_pool_deal_1"},
        {"entertainment_magic_tree_reward", eng::Json::object(), "entertainment_magic_tree_reward_1"},
        {"entertainment_magic_tree_pay", G::object({{"type", "diamond"}}), "entertainment_magic_tree_pay_1"},
        {"sign_sign", G::object({{"day", 3}}), "sign_sign_1"},
        {"sign_resign", G::object({{"day", 1}}), "sign_resign_1"},
        {"store_complete", G::object({{"item_id", "coin_1"}}), "store_complete_2"},
        {"mailbox_open_mail", G::object({{"mail_ids", G::array({"1"})}}), "mailbox_open_mail_1"},
    };
    // Taken after get-info, so that only the refused actions lie between the two snapshots.
    std::string before = stateSnapshot(d) + accountsSnapshot();
    // The cases run one after another on the same account. A case that changed something would
    // show in the snapshot below, though not which case it was.
    for (const auto& c : cases) EXPECT_EQ(d.send(c.action, c.payload).code, c.code) << c.action;
    EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before) << "every refusal leaves the state as it was";
}

TEST_F(ProfileTest, NewAccountsStartFromTheChosenProfile) {
    server::QuizServer::Options options;
    options.testControls = true;
    options.game.profile = "broke";
    server::QuizServer broke(testSettings(), options);
    // Runs beside the fixture's server with the same settings, so the client can sign its requests
    // with the same HASH_KEY.
    int brokePort = broke.start();
    ASSERT_GT(brokePort, 0);
    GameClient d(brokePort, HASH_KEY);
    auto reg = d.registerAccount();
    ASSERT_TRUE(reg.result);
    // The answer to the registration already carries the starting values, so no login is needed.
    EXPECT_EQ(user(reg, "coin"), 0);
    EXPECT_EQ(user(reg, "heart"), 0);
    options.game.profile = "nobody";
    // An unknown name is refused by the constructor, before start() is called.
    EXPECT_THROW(server::QuizServer(testSettings(), options), std::runtime_error);
}

} // namespace
} // namespace quiz::test
