// The answer's shape and JSON types, as the client's reader needs them.
#include "tests/server/ServerFixture.h"
#include "tests/server/WireKinds.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using Kind = eng::Json::Kind;

// The fixture adds nothing of its own; the derived class gives these tests their own suite name.
class EnvelopeTest : public ServerFixture {};

// Checks the member count as well as each expected key, so an extra member fails just as a missing
// or mistyped one does. An ASSERT here leaves only this helper, and the calling test goes on.
void expectKinds(const eng::Json& object, const std::vector<std::pair<const char*, Kind>>& expected) {
    ASSERT_TRUE(object.isObject());
    EXPECT_EQ(object.size(), expected.size()) << object.dump();
    for (const auto& [key, kind] : expected) {
        const eng::Json* value = object.find(key);
        ASSERT_NE(value, nullptr) << key << " missing in " << object.dump();
        EXPECT_EQ(value->kind(), kind) << key << " in " << object.dump();
    }
}

const auto& kUserInfo = WireKinds::userInfo();
const auto& kAppInfo = WireKinds::appInfo();

TEST_F(EnvelopeTest, SuccessIsResultTrueWithTheTwiceEncodedPayloadAndNoCode) {
    GameClient d = device();
    auto a = d.registerAccount();
    EXPECT_EQ(a.status, 200);
    // A match at position 0 lets a charset follow the media type.
    EXPECT_EQ(a.contentType.rfind("application/json", 0), 0u) << a.contentType;
    ASSERT_TRUE(a.isEnvelope) << a.body;
    EXPECT_TRUE(a.result);
    EXPECT_EQ(a.envelope.find("code"), nullptr) << "code only comes with a refusal";
    // The payload is JSON text inside a JSON string; decode() parsed it a second time, and the
    // checks below read that parsed copy.
    ASSERT_TRUE(a.envelope.find("payload")->isString());
    EXPECT_EQ(a.payloadMember("token")->asString().size(), 32u);
    expectKinds(a.userInfo(), kUserInfo);
    expectKinds(a.appInfo(), kAppInfo);
}

TEST_F(EnvelopeTest, RefusalIsA200WithItsCodeAndStillTheAccountsInfo) {
    GameClient d = loggedIn();
    // An empty name is a refusal that needs no further setup.
    auto a = d.setName("");
    EXPECT_EQ(a.status, 200);
    ASSERT_TRUE(a.isEnvelope) << a.body;
    EXPECT_FALSE(a.result);
    EXPECT_EQ(a.envelope.find("code")->kind(), Kind::String);
    EXPECT_EQ(a.code, "user_set_name_1");
    expectKinds(a.userInfo(), kUserInfo);
    expectKinds(a.appInfo(), kAppInfo);
}

TEST_F(EnvelopeTest, UserInfoReportsTheAccountAndItsBinding) {
    // The clock is set before the login so that the day below is known: 1736000000 less the 51200
    // seconds since midnight is 1735948800.
    control("POST", "/_fixture/clock", GameClient::object({{"set", int64_t{1736000000}}}));
    GameClient d = loggedIn();
    EXPECT_TRUE(d.bind(GAME_ID).result);
    auto info = d.getInfo();
    const eng::Json& u = info.userInfo();
    // The uid travels as a string, while the level and the hearts are numbers.
    EXPECT_EQ(u.find("uid")->asString(), "10001");
    EXPECT_EQ(u.find("level")->asInt(), 1);
    EXPECT_EQ(u.find("heart")->asInt(), 5) << "a new account starts with full hearts";
    // With full hearts no recovery is running, so the countdown reads 0.
    EXPECT_EQ(u.find("next_heart")->asInt(), 0);
    EXPECT_TRUE(u.find("has_ad")->asBool());
    EXPECT_EQ(u.find("network_id")->asString(), GAME_ID);
    EXPECT_EQ(info.appInfo().find("day_dateline")->asInt(), 1735948800) << "the start of the day, UTC";
}

} // namespace
} // namespace quiz::test
