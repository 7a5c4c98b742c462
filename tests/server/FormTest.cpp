// Forms as they come off the wire: both encodings, any field order, and values signed exactly as they
// arrived.
#include "apps/server/FormReader.h"
#include "tests/server/ServerFixture.h"
#include "tests/support/ByteMutator.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace quiz::test {
namespace {

class FormTest : public ServerFixture {};

TEST_F(FormTest, MultipartAndUrlEncodedFormsAreTheSameRequest) {
    GameClient d = device();
    // Registration is sent by hand because registerAccount() has no choice of encoding, so the
    // token has to be stored by hand as well.
    auto reg = d.sendFields(d.form("user_register"), GameClient::Encoding::Multipart);
    ASSERT_TRUE(reg.result) << reg.body;
    // Stored before the next send, since form() signs the current token into every request.
    d.token = reg.payloadMember("token")->asString();
    auto login = d.send("user_login", GameClient::object({{"type", "token"}, {"value", d.token}}),
                        GameClient::Encoding::Multipart);
    ASSERT_TRUE(login.result) << login.body;
    d.accessToken = login.payloadMember("access_token")->asString();
    // The name holds characters that mean something in a URL-encoded body. Multipart carries them
    // raw, so a reader that also percent-decoded this form, or turned its plus into a space, would
    // change the name.
    EXPECT_TRUE(d.send("user_set_name", GameClient::object({{"name", "A&B=C+D %|x"}}),
                       GameClient::Encoding::Multipart)
                    .result);
    EXPECT_EQ(d.getInfo().userInfo().find("name")->asString(), "A&B=C+D %|x");
}

TEST_F(FormTest, FieldOrderDoesNotMatter) {
    GameClient d = device();
    auto fields = d.form("user_register");
    std::string body;
    // The map is sorted by name, so walking it backwards puts "version" first and "access_token"
    // last. The hash was made before the reversal and has to hold all the same.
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
    // The stored hashes hold only for the key they were made with, so with another key the checks
    // below would say nothing.
    ASSERT_EQ(doc["hash_key"].asString(), HASH_KEY);
    GameClient d = device();
    size_t sent = 0;
    for (const eng::Json& v : doc["vectors"].items()) {
        GameClient::Fields fields;
        for (const auto& [key, value] : v.find("fields")->members()) fields[key] = value.asString();
        // The hash comes from the file and not from form(), so the server is measured against the
        // stored vectors and not against this client's own signing.
        fields["hash"] = v.find("hash")->asString();
        for (auto encoding : {GameClient::Encoding::UrlEncoded, GameClient::Encoding::Multipart}) {
            // The answer is ignored, because a vector need not be a request the server grants;
            // what counts is the signature check noted in the request log.
            d.sendFields(fields, encoding);
            ++sent;
        }
    }
    auto log = server->game().requestLog().toJson().items();
    // device() sends nothing, so the log holds these requests alone, two for each vector. Without
    // this check an entry that was never logged would pass unnoticed.
    ASSERT_EQ(log.size(), sent);
    for (const eng::Json& entry : log) EXPECT_TRUE(entry.find("hash_valid")->asBool()) << entry.dump();
}

TEST(FormReader, DecodesValuesAndRefusesRepeatedFields) {
    // A bare plus is a space and "%2B" is a real plus, so "1+2%2B3" becomes "1 2+3". The three
    // escapes in "c" are the UTF-8 bytes of one character.
    auto fields = server::FormReader::readUrlEncoded("a=1+2%2B3&b=&c=%E6%B8%AC");
    ASSERT_TRUE(fields);
    EXPECT_EQ((*fields)["a"], "1 2+3");
    EXPECT_EQ((*fields)["b"], "");
    EXPECT_EQ((*fields)["c"], "測");
    // The repeated "a" is not next to the first one, and the whole form is refused rather than one
    // of the values chosen.
    EXPECT_FALSE(server::FormReader::readUrlEncoded("a=1&b=2&a=3"));
}

// Every field as one part of a multipart body with this boundary.
std::string multipart(const GameClient::Fields& fields, const std::string& boundary) {
    std::string body;
    // An empty line ends the headers of each part. The line break after the value belongs to the
    // next delimiter and is not part of the value, which matters because the values are signed
    // exactly.
    for (const auto& [name, value] : fields)
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
                value + "\r\n";
    return body + "--" + boundary + "--\r\n";
}

// A few thousand damaged copies of real forms: each is answered once, with one envelope, and logged once.
TEST_F(FormTest, DamagedFormsEachGetOneEnvelope) {
    GameClient d = loggedIn();
    const std::string boundary = "quizboundary36";
    const std::string urlEncoded = "application/x-www-form-urlencoded";
    // Only the body is damaged; this header, and the boundary in it, stay whole.
    const std::string multipartType = "multipart/form-data; boundary=" + boundary;
    // Built after the login, so the forms start out signed and with a valid access token, and the
    // damage is all that is wrong with them.
    const auto name = d.form("user_set_name", GameClient::object({{"name", "A&B=C+D %|x"}}));
    ByteMutator urlForms({GameClient::urlEncode(d.form("user_get_info")), GameClient::urlEncode(name)}, 36);
    ByteMutator multipartForms({multipart(d.form("user_get_info"), boundary), multipart(name, boundary)}, 37);
    // The login has already been logged, so the count starts from here.
    const size_t before = server->game().requestLog().size();
    const int inputs = 1500;
    for (int i = 0; i < inputs; ++i) {
        // Even inputs are URL-encoded and odd ones multipart, 750 of each.
        const bool url = i % 2 == 0;
        auto answer =
            d.postBody(url ? urlForms.next() : multipartForms.next(), url ? urlEncoded : multipartType);
        // A connection that drops or times out leaves the status at 0, so it fails here too, with
        // the number of the input. The loop stops at the first failure.
        ASSERT_EQ(answer.status, 200) << "input " << i << ": " << answer.body;
        ASSERT_TRUE(answer.isEnvelope) << "input " << i << ": " << answer.body;
    }
    EXPECT_EQ(server->game().requestLog().size(), before + inputs);
}

} // namespace
} // namespace quiz::test
