// The SDK's login steps against the server: registration, token login, account information, the name
// upload beside the bind, and a second device switching to the account by its game-service id.
#include "tests/server/ServerFixture.h"

#include <future>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class LoginChainTest : public ServerFixture {};

TEST_F(LoginChainTest, FirstRunRegistersLogsInReadsInfoThenNamesAndBindsAtOnce) {
    GameClient d = device();
    auto reg = d.registerAccount();
    ASSERT_TRUE(reg.result) << reg.body;
    // Uids count up from 10001 on a fresh server.
    EXPECT_EQ(reg.userInfo().find("uid")->asString(), "10001");
    auto login = d.loginWithToken();
    ASSERT_TRUE(login.result) << login.body;
    EXPECT_EQ(d.accessToken.size(), 32u);
    // The two are separate: the token identifies the account for logging in, and the access token
    // stands for one session.
    EXPECT_NE(d.accessToken, d.token);
    auto info = d.getInfo();
    ASSERT_TRUE(info.result) << info.body;
    // An account that is not bound yet reports an empty id.
    EXPECT_EQ(info.userInfo().find("network_id")->asString(), "");

    // The SDK sends the name upload and the bind side by side.
    auto name = std::async(std::launch::async, [d]() mutable { return d.setName("Quiz Tester"); });
    // Each task works on its own copy of the device, taken after the login, so both requests carry
    // the same valid access token while the threads share no client state.
    auto bind = std::async(std::launch::async, [d]() mutable { return d.bind(GAME_ID); });
    EXPECT_TRUE(name.get().result);
    EXPECT_TRUE(bind.get().result);

    // Read only after both tasks have finished. Both changes must be there, so neither request may
    // write back an older state of the account over the other's.
    auto after = d.getInfo();
    EXPECT_EQ(after.userInfo().find("name")->asString(), "Quiz Tester");
    EXPECT_EQ(after.userInfo().find("network_id")->asString(), GAME_ID);
}

TEST_F(LoginChainTest, SecondDeviceIsRefusedTheBoundIdAndSwitchesToThatAccount) {
    GameClient first = loggedIn("DEVICE-A");
    ASSERT_TRUE(first.setName("First").result);
    ASSERT_TRUE(first.bind(GAME_ID).result);

    // A different device id gets an account of its own, which is why the switch further down is
    // visible in the uid.
    GameClient second = loggedIn("DEVICE-B");
    EXPECT_EQ(second.getInfo().userInfo().find("uid")->asString(), "10002");
    auto bind = second.bind(GAME_ID);
    EXPECT_FALSE(bind.result);
    // This code means the id belongs to another account; "user_bind_2" further down means the
    // account already has another id.
    EXPECT_EQ(bind.code, "user_bind_3");

    auto login = second.loginWithNetworkId(GAME_ID);
    ASSERT_TRUE(login.result) << login.body;
    EXPECT_EQ(second.token, first.token) << "the switch hands over the bound account's token";
    // The devices share the account's token but hold separate sessions, so the second login must
    // not end the first one.
    EXPECT_NE(second.accessToken, first.accessToken);
    auto info = second.getInfo();
    EXPECT_EQ(info.userInfo().find("uid")->asString(), "10001");
    // The name set on the first device shows that the account itself was reached and not a new one
    // with the same id.
    EXPECT_EQ(info.userInfo().find("name")->asString(), "First");

    // Both devices keep working on the one account.
    EXPECT_TRUE(first.getInfo().result);
    EXPECT_TRUE(second.loginWithToken().result) << "the handed-over token logs in on its own";
}

TEST_F(LoginChainTest, UnknownTokenOrIdIsRefusedWithTheCodeThatLeadsToRegistration) {
    // This account exists so that the server has a valid token to tell apart from the unknown one;
    // it is tried again at the end.
    GameClient d = loggedIn();
    GameClient stranger = device("DEVICE-X");
    // It has the 32 characters of a real token, so it differs from an issued one in nothing but
    // being unknown.
    stranger.token = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(stranger.loginWithToken().code, "user_login_2");
    EXPECT_EQ(stranger.loginWithNetworkId("NobodysId").code, "user_login_2");
    EXPECT_TRUE(d.loginWithToken().result) << "a token just issued is never refused";
}

TEST_F(LoginChainTest, AccountKeepsTheFirstIdItWasBoundTo) {
    GameClient d = loggedIn();
    EXPECT_TRUE(d.bind(GAME_ID).result);
    EXPECT_TRUE(d.bind(GAME_ID).result) << "binding the same id again is no change";
    auto other = d.bind("SomeoneElse");
    EXPECT_FALSE(other.result);
    EXPECT_EQ(other.code, "user_bind_2");
    EXPECT_EQ(d.getInfo().userInfo().find("network_id")->asString(), GAME_ID);
}

TEST_F(LoginChainTest, NamesMustBePrintableAndShort) {
    // The limit lies between 24 and 25 and counts characters, not bytes. Blank names and control
    // characters are refused whatever their length.
    struct Case {
        std::string name;
        bool accepted;
    } cases[] = {
        {"Ann", true},
        {std::string(24, 'x'), true},
        {"測試玩家測試玩家測試玩家測試玩家測試玩家測試玩家", true}, // 24 characters, 72 bytes
        {"", false},
        {"   ", false},
        {std::string(25, 'x'), false},
        {"tab\there", false},
        {"new\nline", false},
    };
    GameClient d = loggedIn();
    std::string current = "Player10001";
    for (const auto& c : cases) {
        auto a = d.setName(c.name);
        EXPECT_EQ(a.result, c.accepted) << '"' << c.name << '"';
        EXPECT_EQ(a.code, c.accepted ? "" : "user_set_name_1") << '"' << c.name << '"';
        // Follows the last name that should have been accepted, so the refused cases, which all
        // come after the accepted ones, must still report the 24-character Chinese name.
        if (c.accepted) current = c.name;
        EXPECT_EQ(a.userInfo().find("name")->asString(), current) << "a refused name changes nothing";
    }
}

TEST_F(LoginChainTest, SessionsExpireADayAfterTheirLastUse) {
    control("POST", "/_fixture/clock", GameClient::object({{"set", int64_t{1736000000}}}));
    GameClient d = loggedIn();
    control("POST", "/_fixture/clock", GameClient::object({{"advance", int64_t{23 * 3600}}}));
    EXPECT_TRUE(d.getInfo().result) << "used within the day, and so extended";
    // This reaches 46 hours after the login, which works only because the request at 23 hours
    // started the day anew.
    control("POST", "/_fixture/clock", GameClient::object({{"advance", int64_t{23 * 3600}}}));
    EXPECT_TRUE(d.getInfo().result);
    // The last use was at 46 hours, so this lands on exactly 24 hours of idling, and that already
    // counts as expired.
    control("POST", "/_fixture/clock", GameClient::object({{"advance", int64_t{24 * 3600}}}));
    auto expired = d.getInfo();
    EXPECT_EQ(expired.code, "common_4");
    // Expiry ends the access token alone; this login stores a new one, which the last request
    // uses.
    EXPECT_TRUE(d.loginWithToken().result) << "the token still logs in";
    EXPECT_TRUE(d.getInfo().result);
}

} // namespace
} // namespace quiz::test
