#include "sdk/RequestSignature.h"

#include "engine/json/Json.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

eng::Json loadVectors() {
    std::ifstream in(std::string(QUIZ_SOURCE_DIR) + "/tests/data/signature-vectors.json");
    std::stringstream text;
    text << in.rdbuf();
    return eng::Json::parse(text.str()).value;
}

RequestSignature::Fields fieldsOf(const eng::Json& object) {
    RequestSignature::Fields fields;
    for (const auto& [key, value] : object.members()) fields[key] = value.asString();
    return fields;
}

TEST(RequestSignature, MatchesTheSharedVectors) {
    eng::Json doc = loadVectors();
    std::string key = doc["hash_key"].asString();
    ASSERT_EQ(key.size(), 32u);
    const auto& vectors = doc["vectors"].items();
    ASSERT_FALSE(vectors.empty());
    for (const eng::Json& v : vectors) {
        auto fields = fieldsOf(*v.find("fields"));
        SCOPED_TRACE(v.find("name")->asString());
        EXPECT_EQ(RequestSignature::signedString(fields, key), v.find("signed")->asString());
        EXPECT_EQ(RequestSignature::sign(fields, key), v.find("hash")->asString());
        fields["hash"] = v.find("hash")->asString();
        EXPECT_TRUE(RequestSignature::verify(fields, key));
    }
}

TEST(RequestSignature, LeavesTheHashFieldOutOfWhatIsSigned) {
    RequestSignature::Fields fields{{"action", "user_register"}, {"token", ""}};
    std::string without = RequestSignature::sign(fields, "K");
    fields["hash"] = "anything";
    EXPECT_EQ(RequestSignature::signedString(fields, "K"), "user_register|K");
    EXPECT_EQ(RequestSignature::sign(fields, "K"), without);
}

TEST(RequestSignature, VerifyRefusesAnyChange) {
    RequestSignature::Fields good{{"action", "user_login"},
                                  {"payload", R"({"type":"token","value":"t"})"},
                                  {"token", "t"},
                                  {"access_token", ""}};
    good["hash"] = RequestSignature::sign(good, "KEY");
    ASSERT_TRUE(RequestSignature::verify(good, "KEY"));
    struct Case {
        const char* why;
        void (*change)(RequestSignature::Fields&);
    } cases[] = {
        {"value changed", [](auto& f) { f["token"] = "u"; }},
        {"payload re-encoded", [](auto& f) { f["payload"] = R"({"type": "token","value":"t"})"; }},
        {"trailing white space", [](auto& f) { f["action"] += " "; }},
        {"field added", [](auto& f) { f["dev"] = "true"; }},
        {"upper-case digest",
         [](auto& f) {
             for (char& ch : f["hash"]) ch = static_cast<char>(std::toupper(ch));
         }},
        {"no hash", [](auto& f) { f.erase("hash"); }},
        // The digests are compared over their whole length, and only when the lengths agree.
        {"digest cut short", [](auto& f) { f["hash"].pop_back(); }},
        {"digest with more after it", [](auto& f) { f["hash"] += "0"; }},
        {"empty digest", [](auto& f) { f["hash"].clear(); }},
    };
    for (const auto& c : cases) {
        auto fields = good;
        c.change(fields);
        EXPECT_FALSE(RequestSignature::verify(fields, "KEY")) << c.why;
    }
    EXPECT_FALSE(RequestSignature::verify(good, "KEY2")) << "another key";
}

} // namespace
