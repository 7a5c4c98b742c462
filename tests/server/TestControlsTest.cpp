// The out-of-band controls: armed one-shot failures, profiles, reset and the request log.
#include "tests/server/ServerFixture.h"

#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>

namespace quiz::test {
namespace {

class TestControlsTest : public ServerFixture {
protected:
    // An ASSERT that fails here leaves only this helper; the test that called it goes on, with the
    // failure recorded.
    void arm(eng::Json failure) {
        int status = 0;
        control("POST", "/_fixture/fail", failure, &status);
        ASSERT_EQ(status, 200) << failure.dump();
    }
};

TEST_F(TestControlsTest, AnArmedCodeFailsOnlyTheNextRequestOfItsAction) {
    GameClient d = loggedIn();
    arm(GameClient::object({{"kind", "code"}, {"code", "user_login_2"}, {"action", "user_login"}}));
    // This request comes between the arming and the login, and must neither be hit nor use up the
    // failure.
    EXPECT_TRUE(d.getInfo().result) << "another action is not hit";
    auto refused = d.loginWithToken();
    EXPECT_EQ(refused.code, "user_login_2");
    // The refusal still carries the account's user info, which is what an armed code does unless
    // told otherwise.
    EXPECT_EQ(refused.userInfo().find("uid")->asString(), "10001");
    EXPECT_TRUE(d.loginWithToken().result) << "one shot only";
}

TEST_F(TestControlsTest, AnArmedCodeCanLeaveOutTheUserInfo) {
    GameClient d = loggedIn();
    // Without "kind" the failure is a code, and without "action" it hits the next request of
    // whatever action. That is why getInfo gets a code that belongs to a stage start.
    arm(GameClient::object({{"code", "game_stage_new_2"}, {"user_info", false}}));
    auto a = d.getInfo();
    EXPECT_EQ(a.code, "game_stage_new_2");
    EXPECT_EQ(a.payload.find("user_info"), nullptr);
}

TEST_F(TestControlsTest, TransportFailuresAreNotEnvelopesAndChangeNothing) {
    GameClient d = loggedIn();
    arm(GameClient::object({{"kind", "http_500"}, {"action", "user_set_name"}}));
    auto http500 = d.setName("Changed");
    EXPECT_EQ(http500.status, 500);
    EXPECT_FALSE(http500.isEnvelope);
    arm(GameClient::object({{"kind", "not_json"}}));
    auto notJson = d.setName("Changed");
    // The status alone doesn't show this failure: it is 200, and only the body is not an envelope.
    EXPECT_EQ(notJson.status, 200);
    EXPECT_FALSE(notJson.isEnvelope) << notJson.body;
    // The name is still the one given at registration, so neither of the two requests was carried
    // out.
    EXPECT_EQ(d.getInfo().userInfo().find("name")->asString(), "Player10001");
}

TEST_F(TestControlsTest, AHeldRequestDoesNotStopOthersAndIsStillCarriedOut) {
    GameClient d = loggedIn();
    arm(GameClient::object({{"kind", "hold"}, {"action", "user_set_name"}, {"seconds", 1.5}}));
    // The lambda works on its own copy of the client, so the two threads don't share one.
    auto held = std::async(std::launch::async, [d]() mutable { return d.setName("Late"); });
    // Gives the held request time to arrive first; 100 ms is well inside the 1.5 s it is held.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(d.getInfo().result);
    // A wait of 0 s only asks for the state: timeout means that the held request has no answer
    // yet.
    EXPECT_EQ(held.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the other request was answered while this one was held";
    EXPECT_TRUE(held.get().result);
    EXPECT_EQ(d.getInfo().userInfo().find("name")->asString(), "Late");
}

TEST_F(TestControlsTest, BadControlsAreRefusedAndArmNothing) {
    struct Case {
        const char* path;
        eng::Json body;
    } cases[] = {
        {"/_fixture/fail", GameClient::object({{"kind", "explode"}})},
        {"/_fixture/fail", GameClient::object({{"kind", "code"}})},
        {"/_fixture/fail", GameClient::object({{"kind", "hold"}, {"seconds", 100000}})},
        {"/_fixture/profile", GameClient::object({{"coins", 5}})},
        {"/_fixture/profile", GameClient::object({{"coin", -5}})},
        {"/_fixture/profile", GameClient::object({{"coin", "5"}})},
        {"/_fixture/profile", GameClient::object({{"uid", 99999}, {"coin", 5}})},
        {"/_fixture/profile", GameClient::object({{"preset", "godlike"}})},
        {"/_fixture/clock", GameClient::object({{"advance", "soon"}})},
        {"/_fixture/config", GameClient::object({})},
    };
    GameClient d = loggedIn();
    int coins = d.getInfo().userInfo().find("coin")->asInt();
    for (const auto& c : cases) {
        int status = 0;
        auto answer = control("POST", c.path, c.body, &status);
        EXPECT_EQ(status, 400) << c.path << " " << c.body.dump();
        EXPECT_TRUE(answer.find("error") && answer.find("error")->isString()) << c.body.dump();
    }
    // Looks at the armed list itself, since a failure left there would only show at some later
    // request.
    EXPECT_EQ(server->game().failures().size(), 0u);
    auto info = d.getInfo();
    EXPECT_TRUE(info.result);
    EXPECT_EQ(info.userInfo().find("coin")->asInt(), coins);
}

TEST_F(TestControlsTest, ProfilesLoadIntoAnAccountOrIntoEveryNewOne) {
    GameClient d = loggedIn();
    int status = 0;
    // The uid may be given as text, unlike the coins. With a uid the values change that one
    // account and leave the others as they are.
    control("POST", "/_fixture/profile",
            GameClient::object({{"uid", "10001"}, {"preset", "rich"}, {"coin", 7}}), &status);
    ASSERT_EQ(status, 200);
    auto rich = d.getInfo().userInfo();
    EXPECT_EQ(rich.find("level")->asInt(), 12);
    EXPECT_EQ(rich.find("diamond")->asInt(), 500);
    EXPECT_EQ(rich.find("coin")->asInt(), 7) << "explicit values win over the preset";
    auto app = d.getInfo().appInfo();
    EXPECT_EQ(app.find("magic_tree_base")->asInt(), 2) << "the rich heroine is of the second rank";
    EXPECT_EQ(app.find("magic_tree_level")->asInt(), 1);

    // Without a uid the values wait for accounts registered from now on. The device made next gets
    // 1234 coins, while 10001 keeps its 7.
    control("POST", "/_fixture/profile", GameClient::object({{"coin", 1234}, {"has_ad", false}}), &status);
    ASSERT_EQ(status, 200);
    auto fresh = device("DEVICE-NEW").registerAccount().userInfo();
    EXPECT_EQ(fresh.find("coin")->asInt(), 1234);
    EXPECT_FALSE(fresh.find("has_ad")->asBool());
    EXPECT_EQ(d.getInfo().userInfo().find("coin")->asInt(), 7) << "existing accounts keep theirs";
}

TEST_F(TestControlsTest, ResetForgetsEveryAccount) {
    GameClient d = loggedIn();
    control("POST", "/_fixture/reset");
    // The device still holds its credentials from before the reset. Its access to the account and
    // its login token are both refused, each with its own code.
    EXPECT_EQ(d.getInfo().code, "common_4");
    EXPECT_EQ(d.loginWithToken().code, "user_login_2");
    // The uids start again from 10001, which the tests that name this uid after a reset rely on.
    EXPECT_EQ(device("OTHER").registerAccount().userInfo().find("uid")->asString(), "10001");
}

TEST_F(TestControlsTest, TheRequestLogShowsWhatArrivedWithCredentialsAndDeviceIdShortened) {
    GameClient d = loggedIn();
    auto bad = d.form("user_get_info");
    // Flipping one bit of the first character makes the hash wrong but leaves its length and the
    // other fields as they were.
    bad["hash"][0] ^= 1;
    d.sendFields(bad);
    // `auto` keeps the list itself, as find points into an answer that is gone at the end of this
    // statement.
    auto log = control("GET", "/_fixture/log").find("requests")->items();
    // Registration, login and the bad request; the control requests are not in the log.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].find("action")->asString(), "user_register");
    EXPECT_EQ(log[0].find("app_key")->asString(), "Numarill");
    EXPECT_EQ(log[0].find("path_version")->asLong(), 1);
    EXPECT_EQ(log[1].find("action")->asString(), "user_login");
    EXPECT_EQ(log[2].find("action")->asString(), "user_get_info");

    const eng::Json& first = *log[0].find("fields");
    EXPECT_EQ(first.find("token")->asString(), "") << "an empty credential stays visible as empty";
    EXPECT_EQ(first.find("device_id")->asString(), "DESK…");
    EXPECT_TRUE(log[0].find("hash_valid")->asBool());

    const eng::Json& login = *log[1].find("fields");
    EXPECT_EQ(login.find("token")->asString(), d.token.substr(0, 4) + "…");
    EXPECT_EQ(log[1].find("payload")->find("type")->asString(), "token");
    // The login token arrives twice, as a field and inside the payload, and has to be shortened in
    // both places.
    EXPECT_EQ(log[1].find("payload")->find("value")->asString(), d.token.substr(0, 4) + "…");
    // Searches the whole log as text, so a credential would be found in a field not checked above
    // too.
    std::string everything = control("GET", "/_fixture/log").dump();
    EXPECT_EQ(everything.find(d.token), std::string::npos) << "the token appears nowhere";
    EXPECT_EQ(everything.find(d.accessToken), std::string::npos);
    EXPECT_EQ(everything.find("DESKTOP-DEV-0001"), std::string::npos);

    // A request with a wrong hash is logged as well, with the code it was refused with.
    EXPECT_FALSE(log[2].find("hash_valid")->asBool());
    EXPECT_EQ(log[2].find("code")->asString(), "common_1");
}

// A plain TEST, because the fixture would start a server with the controls on. Here the options
// are left at their defaults, and the control path is then answered like an unknown one, with 404.
TEST(TestControlsOff, WithoutTheOptionThereAreNoControls) {
    server::QuizServer s(ServerFixture::testSettings(), server::QuizServer::Options{});
    int port = s.start();
    ASSERT_GT(port, 0);
    httplib::Client http("127.0.0.1", port);
    auto res = http.Post("/_fixture/reset", "{}", "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

} // namespace
} // namespace quiz::test
