// Bad requests: each gets its refusal code in a 2xx envelope and leaves every account as it was.
#include "sdk/RequestSignature.h"
#include "tests/server/ServerFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class RefusalTest : public ServerFixture {
public:
    void SetUp() override {
        ServerFixture::SetUp();
        control("POST", "/_fixture/clock", GameClient::object({{"set", int64_t{1736000000}}}));
        player = loggedIn();
        ASSERT_TRUE(player.setName("Owner").result);
        ASSERT_TRUE(player.bind(GAME_ID).result);
    }

    // A name upload that would change the account if the server took it.
    GameClient::Fields rename() const {
        return player.form("user_set_name", GameClient::object({{"name", "Mallory"}}));
    }
    static GameClient::Fields resigned(GameClient::Fields f, const std::string& key = HASH_KEY) {
        f.erase("hash");
        f["hash"] = RequestSignature::sign(f, key);
        return f;
    }

    GameClient player{0, ""};
};

TEST_F(RefusalTest, EachBadRequestGetsItsCodeAndChangesNothing) {
    struct Case {
        const char* why;
        std::function<GameClient::Answer(RefusalTest&)> send;
        const char* code;
    } cases[] = {
        {"hash damaged",
         [](RefusalTest& t) {
             auto f = t.rename();
             f["hash"][0] ^= 1;
             return t.player.sendFields(f);
         },
         "common_1"},
        {"no hash",
         [](RefusalTest& t) {
             auto f = t.rename();
             f.erase("hash");
             return t.player.sendFields(f);
         },
         "common_1"},
        {"signed with another key",
         [](RefusalTest& t) { return t.player.sendFields(resigned(t.rename(), "another key")); }, "common_1"},
        {"payload changed after signing",
         [](RefusalTest& t) {
             auto f = t.rename();
             f["payload"] = R"({"name": "Mallory"})";
             return t.player.sendFields(f);
         },
         "common_1"},
        {"registration with a bad hash",
         [](RefusalTest& t) {
             auto f = t.player.form("user_register");
             f["hash"][5] ^= 1;
             return t.player.sendFields(f);
         },
         "common_1"},
        {"unknown action", [](RefusalTest& t) { return t.player.send("user_delete_everything"); },
         "common_2"},
        {"payload not JSON",
         [](RefusalTest& t) {
             auto f = t.rename();
             f["payload"] = "{name:Mallory";
             return t.player.sendFields(resigned(f));
         },
         "common_2"},
        {"payload not an object",
         [](RefusalTest& t) {
             auto f = t.rename();
             f["payload"] = R"(["Mallory"])";
             return t.player.sendFields(resigned(f));
         },
         "common_2"},
        {"payload field of the wrong type",
         [](RefusalTest& t) {
             return t.player.send("user_set_name", GameClient::object({{"name", 7}}));
         },
         "common_2"},
        {"base field missing",
         [](RefusalTest& t) {
             auto f = t.rename();
             f.erase("lang");
             return t.player.sendFields(resigned(f));
         },
         "common_2"},
        {"unknown session",
         [](RefusalTest& t) {
             GameClient c = t.player;
             c.accessToken = "not-a-session";
             return c.setName("Mallory");
         },
         "common_4"},
        {"no session at all",
         [](RefusalTest& t) {
             GameClient c = t.player;
             c.accessToken = "";
             return c.setName("Mallory");
         },
         "common_4"},
        {"login without a value",
         [](RefusalTest& t) {
             return t.player.send("user_login", GameClient::object({{"type", "token"}}));
         },
         "common_2"},
        {"login of an unknown type",
         [](RefusalTest& t) {
             return t.player.send("user_login",
                                  GameClient::object({{"type", "email"}, {"value", t.player.token}}));
         },
         "common_2"},
        {"bind to nothing", [](RefusalTest& t) { return t.player.bind(""); }, "common_2"},
        {"oversized body", [](RefusalTest& t) { return t.player.setName(std::string(70 * 1024, 'M')); },
         "common_2"},
        {"body beyond what the HTTP layer reads",
         [](RefusalTest& t) { return t.player.setName(std::string(2 * 1024 * 1024, 'M')); }, "common_2"},
        {"a field named twice",
         [](RefusalTest& t) {
             std::string body =
                 GameClient::urlEncode(t.rename()) + "&payload=" + "%7B%22name%22%3A%22Eve%22%7D";
             return t.player.postBody(body, "application/x-www-form-urlencoded");
         },
         "common_2"},
        {"a body of another encoding",
         [](RefusalTest& t) { return t.player.postBody(GameClient::urlEncode(t.rename()), "text/plain"); },
         "common_2"},
    };
    const std::string before = accountsSnapshot();
    ASSERT_NE(before.find("Owner"), std::string::npos);
    for (const auto& c : cases) {
        auto a = c.send(*this);
        EXPECT_EQ(a.status, 200) << c.why;
        EXPECT_TRUE(a.isEnvelope) << c.why << ": " << a.body.substr(0, 200);
        EXPECT_FALSE(a.result) << c.why;
        EXPECT_EQ(a.code, c.code) << c.why;
        EXPECT_EQ(accountsSnapshot(), before) << c.why;
    }
    EXPECT_TRUE(player.getInfo().result) << "the session survived every bad request";
}

TEST_F(RefusalTest, ABadSignatureLearnsNothingAboutTheAccount) {
    auto f = rename();
    f["hash"][0] ^= 1;
    auto a = player.sendFields(f);
    EXPECT_EQ(a.code, "common_1");
    EXPECT_EQ(a.payload.find("user_info"), nullptr);
    EXPECT_EQ(a.body.find("Owner"), std::string::npos);
}

TEST_F(RefusalTest, OtherRefusalsCarryTheAccountsCurrentInfo) {
    auto unknown = player.send("no_such_action");
    EXPECT_EQ(unknown.code, "common_2");
    EXPECT_EQ(unknown.userInfo().find("name")->asString(), "Owner");
    EXPECT_TRUE(unknown.appInfo().isObject());
}

TEST_F(RefusalTest, AnOldClientVersionIsRefusedWithTheUpdateCode) {
    control("POST", "/_fixture/config", GameClient::object({{"min_version", 2}}));
    auto old =
        player.sendFields(player.form("user_get_info"), GameClient::Encoding::UrlEncoded, "/Numarill/v1/");
    EXPECT_EQ(old.code, "common_3");
    auto current =
        player.sendFields(player.form("user_get_info"), GameClient::Encoding::UrlEncoded, "/Numarill/v2/");
    EXPECT_TRUE(current.result) << current.body;
}

} // namespace
} // namespace quiz::test
