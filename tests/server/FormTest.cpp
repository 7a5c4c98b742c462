// Forms as they come off the wire: both encodings, any field order, and values signed exactly as they
// arrived.
#include "apps/server/FormReader.h"
#include "tests/server/ServerFixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace quiz::test {
namespace {

class FormTest : public ServerFixture {};

TEST_F(FormTest, MultipartAndUrlEncodedFormsAreTheSameRequest) {
    GameClient d = device();
    auto reg = d.sendFields(d.form("user_register"), GameClient::Encoding::Multipart);
    ASSERT_TRUE(reg.result) << reg.body;
    d.token = reg.payloadMember("token")->asString();
    auto login = d.send("user_login", GameClient::object({{"type", "token"}, {"value", d.token}}),
                        GameClient::Encoding::Multipart);
    ASSERT_TRUE(login.result) << login.body;
    d.accessToken = login.payloadMember("access_token")->asString();
    EXPECT_TRUE(d.send("user_set_name", GameClient::object({{"name", "A&B=C+D %|x"}}),
                       GameClient::Encoding::Multipart)
                    .result);
    EXPECT_EQ(d.getInfo().userInfo().find("name")->asString(), "A&B=C+D %|x");
}

TEST_F(FormTest, FieldOrderDoesNotMatter) {
    GameClient d = device();
    auto fields = d.form("user_register");
    std::string body;
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        body += (body.empty() ? "" : "&") + GameClient::urlEncode({{it->first, it->second}});
    ASSERT_EQ(body.rfind("version=", 0), 0u) << body;
    EXPECT_TRUE(d.postBody(body, "application/x-www-form-urlencoded").result);
}

TEST_F(FormTest, TheSharedVectorsVerifyAfterTheTripOverTheWire) {
    std::ifstream in(std::string(QUIZ_SOURCE_DIR) + "/tests/data/signature-vectors.json");
    std::stringstream text;
    text << in.rdbuf();
    eng::Json doc = eng::Json::parse(text.str()).value;
    ASSERT_EQ(doc["hash_key"].asString(), HASH_KEY);
    GameClient d = device();
    size_t sent = 0;
    for (const eng::Json& v : doc["vectors"].items()) {
        GameClient::Fields fields;
        for (const auto& [key, value] : v.find("fields")->members()) fields[key] = value.asString();
        fields["hash"] = v.find("hash")->asString();
        for (auto encoding : {GameClient::Encoding::UrlEncoded, GameClient::Encoding::Multipart}) {
            d.sendFields(fields, encoding);
            ++sent;
        }
    }
    auto log = server->game().requestLog().toJson().items();
    ASSERT_EQ(log.size(), sent);
    for (const eng::Json& entry : log) EXPECT_TRUE(entry.find("hash_valid")->asBool()) << entry.dump();
}

TEST(FormReader, DecodesValuesAndRefusesRepeatedFields) {
    auto fields = server::FormReader::readUrlEncoded("a=1+2%2B3&b=&c=%E6%B8%AC");
    ASSERT_TRUE(fields);
    EXPECT_EQ((*fields)["a"], "1 2+3");
    EXPECT_EQ((*fields)["b"], "");
    EXPECT_EQ((*fields)["c"], "測");
    EXPECT_FALSE(server::FormReader::readUrlEncoded("a=1&b=2&a=3"));
}

} // namespace
} // namespace quiz::test
