// The signed request channel: base fields, form and signature, the stall time-out and the answer
// envelope, each transfer ending in exactly one answer.
#include "engine/core/Time.h"
#include "engine/native/FakePlugin.h"
#include "engine/prefs/PrefStore.h"
#include "tests/sdk/SdkFixture.h"

#include <fstream>
#include <sstream>

namespace {

using eng::FakeTransport;
using quiz::test::SdkTest;

eng::Json vectors() {
    std::ifstream in(std::string(QUIZ_SOURCE_DIR) + "/tests/data/signature-vectors.json");
    std::stringstream text;
    text << in.rdbuf();
    return eng::Json::parse(text.str()).value;
}

const eng::Json& vectorNamed(const eng::Json& doc, std::string_view part) {
    for (const eng::Json& v : doc.find("vectors")->items())
        if (v.find("name")->asString().find(part) != std::string::npos) return v;
    static const eng::Json none;
    ADD_FAILURE() << "no vector named " << part;
    return none;
}

// The form as (name, value) pairs, in the order sent.
std::vector<std::pair<std::string, std::string>> formOf(const eng::WebRequest& request) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& f : request.form().fields()) out.emplace_back(f.name, f.value);
    return out;
}

// A vector's fields in byte order of their keys, then its hash: what the form must be.
std::vector<std::pair<std::string, std::string>> expectedForm(const eng::Json& vector) {
    std::map<std::string, std::string> sorted;
    for (const auto& [key, value] : vector.find("fields")->members()) sorted[key] = value.asString();
    std::vector<std::pair<std::string, std::string>> out(sorted.begin(), sorted.end());
    out.emplace_back("hash", vector.find("hash")->asString());
    return out;
}

TEST_F(SdkTest, FormsOfTheSharedVectorsCarryTheirHashLast) {
    const eng::Json doc = vectors();
    ASSERT_EQ(doc.find("hash_key")->asString(), kHashKey);
    init();
    Tamberlyn2::LINK_RELEASE_DATABASE = true; // each vector says itself whether it has "dev"
    for (const eng::Json& v : doc.find("vectors")->items()) {
        SCOPED_TRACE(v.find("name")->asString());
        Tamberlyn2::Parameters table;
        for (const auto& [key, value] : v.find("fields")->members()) table[key] = value.asString();
        Tamberlyn2::HttpRequestToServer(table, listenerObject(), "onSuccess", "onFailed");
        EXPECT_EQ(formOf(*web().last()), expectedForm(v));
    }
}

TEST_F(SdkTest, FirstRunRegistrationIsSignedFromItsOwnBaseFields) {
    // Empty access token and token: the signed text begins with "|" and holds "||".
    struct Case {
        bool releaseDatabase;
        const char* vector;
    } cases[] = {{true, "first-run registration"}, {false, "development build"}};
    const eng::Json doc = vectors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vector);
        start(eng::PlatformKind::Other);
        init();
        Tamberlyn2::LINK_RELEASE_DATABASE = c.releaseDatabase;
        Tamberlyn2::Login(listenerObject(), "onSuccess", "onFailed");
        ASSERT_EQ(web().actions(), std::vector<std::string>{"user_register"});
        EXPECT_EQ(formOf(*web().last()), expectedForm(vectorNamed(doc, c.vector)));
    }
}

TEST_F(SdkTest, GameRequestIsSignedWithTheSessionValues) {
    const eng::Json doc = vectors();
    e().prefs().setString("Tamberlyn2", R"({"gameToken":"tok-abc"})");
    init();
    Tamberlyn2::LINK_RELEASE_DATABASE = true;
    Tamberlyn2::Instance().accessToken = "acc-xyz";
    Tamberlyn2::LanguageSetting(Tamberlyn2::Language::EN_US);
    gameRequest("game_stage_new", R"({"stage":"1","use_score_inc_10_props":true})");
    EXPECT_EQ(formOf(*web().last()), expectedForm(vectorNamed(doc, "game request with a payload")));
}

TEST_F(SdkTest, BaseFieldsFillOnlyWhatTheCallerLeftOutAndStayInItsTable) {
    init();
    Tamberlyn2::Parameters table{{"action", "game_info"}, {"lang", "xx"}, {"token", "mine"}};
    Tamberlyn2::HttpRequestToServer(table, listenerObject(), "onSuccess", "onFailed");
    EXPECT_EQ(field("game_info", "lang"), "xx");
    EXPECT_EQ(field("game_info", "token"), "mine");
    // The caller keeps the completed table, so that a retry sends the same values.
    for (const char* key : {"device_id", "access_token", "store", "version", "dev"})
        EXPECT_TRUE(table.contains(key));
    EXPECT_EQ(table.size(), 8u);
}

TEST_F(SdkTest, BaseFieldsFollowThePlatform) {
    struct Case {
        eng::PlatformKind platform;
        const char* imei;   // what the plug-in reports; null off Android
        const char* device; // expected "device_id"
        const char* store;
    } cases[] = {
        {eng::PlatformKind::Other, nullptr, "DESKTOP-DEV-0001", "google_play"},
        {eng::PlatformKind::IPhone, nullptr, "DESKTOP-DEV-0001", "app_store"},
        {eng::PlatformKind::Android, "imei-42", "imei-42", "google_play"},
        {eng::PlatformKind::Android, "", "stand-in-device-0001", "google_play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        start(c.platform);
        if (c.imei) eng::FakePlugin::current().returns("GetIMEI", c.imei).returns("GetVersionCode", 9);
        init();
        gameRequest("game_info");
        EXPECT_EQ(field("game_info", "device_id"), c.device);
        EXPECT_EQ(field("game_info", "store"), c.store);
        EXPECT_EQ(field("game_info", "version"), c.imei ? "9" : "1");
        EXPECT_EQ(field("game_info", "lang"), "zh");
    }
}

struct EnvelopeCase {
    const char* why;
    std::string body;
    int failure;       // 0: success
    const char* stamp; // GetServerErrorCode afterwards
    const char* payload = "{}";
};

TEST_F(SdkTest, EveryAnswerEnvelopeEndsInExactlyOneAnswer) {
    const EnvelopeCase cases[] = {
        {"success", R"({"result":true,"payload":"{\"a\":1}"})", 0, "", R"({"a":1})"},
        {"white space around", " \n {\"result\":true,\"payload\":\"{\\\"a\\\":1}\"}\r\n ", 0, "",
         R"({"a":1})"},
        {"no payload", R"({"result":true})", 0, ""},
        {"empty payload", R"({"result":true,"payload":""})", 0, ""},
        {"payload not JSON", R"({"result":true,"payload":"oops"})", 0, ""},
        {"payload not an object", R"({"result":true,"payload":"[1,2]"})", 0, ""},
        {"common_1", R"({"result":false,"code":"common_1"})", -600, "common_1"},
        {"common_2", R"({"result":false,"code":"common_2"})", -600, "common_2"},
        {"common_3", R"({"result":false,"code":"common_3"})", -400, "common_3"},
        {"common_4", R"({"result":false,"code":"common_4"})", -500, "common_4"},
        {"common_5", R"({"result":false,"code":"common_5"})", -300, "common_5"},
        {"another code", R"({"result":false,"code":"sign_sign_1"})", -600, "sign_sign_1"},
        {"no code", R"({"result":false})", -600, ""},
        {"not JSON", "<html>busy</html>", -300, ""},
        {"not an object", "[true]", -300, ""},
        {"result missing", R"({"payload":"{}"})", -300, ""},
        {"result as text", R"({"result":"true"})", -300, ""},
        {"code not a string", R"({"result":false,"code":3})", -300, ""},
        {"payload as an object", R"({"result":true,"payload":{"a":1}})", -300, ""},
        {"user_info not an object", R"({"result":true,"payload":"{\"user_info\":[1]}"})", -300, ""},
    };
    for (const EnvelopeCase& c : cases) {
        SCOPED_TRACE(c.why);
        start(eng::PlatformKind::Other);
        init();
        answer("game_info", c.body);
        gameRequest("game_info");
        frames(10);
        ASSERT_EQ(listener().answers.size(), 1u);
        EXPECT_EQ(listener().failure(), c.failure);
        EXPECT_EQ(Tamberlyn2::GetServerErrorCode(), c.stamp);
        if (c.failure == 0) {
            const auto* payload = std::get_if<eng::Json>(&listener().answers[0].arg.value());
            ASSERT_NE(payload, nullptr);
            EXPECT_EQ(*payload, eng::Json::parse(c.payload).value);
        }
    }
}

TEST_F(SdkTest, ParseFailuresWriteTheirLogLines) {
    struct Case {
        const char* body;
        const char* line;
    } cases[] = {{"nothing here", "Json parse failed, root is null"},
                 {"null", "Json parse failed, root is null"},
                 {"42", "Json parse error!! Exception: "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        start(eng::PlatformKind::Other);
        init();
        answer("game_info", c.body);
        gameRequest("game_info");
        frames(2);
        EXPECT_EQ(listener().failure(), -300);
        EXPECT_TRUE(e().log().contains(c.line));
    }
}

TEST_F(SdkTest, TransferErrorsBecomeTheStamp) {
    struct Case {
        FakeTransport::Answer answer;
        const char* stamp;
    } cases[] = {
        {FakeTransport::Answer::httpStatus(503, "down"), "503"},
        {FakeTransport::Answer::failure("Couldn't connect to server"), "Couldn't connect to server"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stamp);
        start(eng::PlatformKind::Other);
        init();
        web().answerAction("game_info", c.answer);
        gameRequest("game_info");
        frames(5);
        ASSERT_EQ(listener().answers.size(), 1u);
        EXPECT_EQ(listener().failure(), -300);
        EXPECT_NE(Tamberlyn2::GetServerErrorCode().find(c.stamp), std::string::npos);
        EXPECT_TRUE(e().log().contains("WWW error: "));
    }
}

TEST_F(SdkTest, UserInfoIsAppliedBeforeTheAnswerAndOnRefusalsButNotOnCommonCodes) {
    init();
    const eng::Json coins = eng::Json::parse(R"({"user_info":{"coin":120},"x":1})").value;
    answer("game_a", success(coins));
    gameRequest("game_a");
    frames(2);
    EXPECT_EQ(listener().coinAtSuccess, 120);

    answer("game_b", refusal("game_b_3", eng::Json::parse(R"({"user_info":{"coin":80}})").value));
    gameRequest("game_b");
    frames(2);
    EXPECT_EQ(Tamberlyn2::GetGameData()->coin, 80);
    EXPECT_EQ(listener().failure(), -600);

    answer("game_c", refusal("common_4", eng::Json::parse(R"({"user_info":{"coin":1},"y":2})").value));
    gameRequest("game_c");
    frames(2);
    EXPECT_EQ(Tamberlyn2::GetGameData()->coin, 80);
    EXPECT_EQ(Tamberlyn2::GetServerPayload(), eng::Json::parse(R"({"user_info":{"coin":80}})").value);
}

TEST_F(SdkTest, AccountRecordTakesThePresentKeysWithTheirConversions) {
    init();
    answer("game_a", success(eng::Json::parse(R"({"user_info":{"uid":"10001","name":"Amy","level":"7",
        "diamond":3,"coin":2.9,"heart":5,"exp":40,"next_heart":125,"unread_mail":2}})")
                                 .value));
    gameRequest("game_a");
    frames(2);
    auto data = Tamberlyn2::GetGameData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->uid, "10001");
    EXPECT_EQ(data->playerName, "Amy");
    EXPECT_EQ(data->level, 7);
    EXPECT_EQ(data->coin, 2);
    EXPECT_EQ(data->heartTime, 125.0f);
    EXPECT_FALSE(data->hasAd); // absent: a new record's false

    // Absent keys and unreadable values keep what was there; the answer still comes.
    data->hasAd = true;
    answer("game_b",
           success(eng::Json::parse(R"({"user_info":{"coin":"12a","heart":"4","has_ad":"yes"}})").value));
    gameRequest("game_b");
    frames(2);
    EXPECT_EQ(listener().answers.size(), 2u);
    EXPECT_EQ(data->coin, 2);
    EXPECT_EQ(data->heart, 4);
    EXPECT_TRUE(data->hasAd);
    EXPECT_EQ(data->level, 7);
    EXPECT_TRUE(e().log().contains("value is not a correct int type = 12a"));
    EXPECT_TRUE(e().log().contains("value is not a correct bool type = yes"));
}

TEST_F(SdkTest, StampOfARefusalIsClearedByTheNextRequest) {
    init();
    answer("game_a", refusal("sign_sign_1"));
    gameRequest("game_a");
    frames(2);
    EXPECT_EQ(listener().failure(), -600);
    EXPECT_EQ(Tamberlyn2::GetServerErrorCode(), "sign_sign_1");

    Tamberlyn2::WWW_TIME_OUT = 0.5f;
    web().answerAction("game_b", FakeTransport::Answer::stalled());
    gameRequest("game_b");
    EXPECT_EQ(Tamberlyn2::GetServerErrorCode(), "");
    frames(60);
    EXPECT_EQ(listener().answers.back().method, "onFailed");
    EXPECT_EQ(std::get<int>(listener().answers.back().arg.value()), -200);
    EXPECT_EQ(Tamberlyn2::GetServerErrorCode(), "");
}

// With frames of 0.25 s and a 1 s limit, the stall count reaches the limit in the fourth frame.
TEST_F(SdkTest, StallLimitWinsOverATransferThatCompletesTheFrameAfter) {
    struct Case {
        int completeAfterFrame;
        int failure;
    } cases[] = {{3, 0}, {4, -200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completeAfterFrame);
        start(eng::PlatformKind::Other);
        init();
        Tamberlyn2::WWW_TIME_OUT = 1.0f;
        web().answerAction("game_a", FakeTransport::Answer::stalled());
        gameRequest("game_a");
        frames(c.completeAfterFrame, 0.25f);
        EXPECT_TRUE(listener().answers.empty());
        auto request = web().last();
        web().complete(request, FakeTransport::Answer::ok(success()));
        frames(5, 0.25f);
        ASSERT_EQ(listener().answers.size(), 1u);
        EXPECT_EQ(listener().failure(), c.failure);
        EXPECT_EQ(e().log().contains("WWW time out!! duration = 1 Action = customize"), c.failure != 0);
    }
}

TEST_F(SdkTest, ProgressResetsTheStallCount) {
    init();
    Tamberlyn2::WWW_TIME_OUT = 1.0f;
    // Three quiet frames, then progress, three quiet frames again: 1.5 s long, never 1 s still.
    FakeTransport::Answer slow = FakeTransport::Answer::ok(success(), 7);
    slow.progress = {0.1f, 0.1f, 0.1f, 0.5f, 0.5f, 0.5f, 0.9f};
    web().answerAction("game_a", slow);
    gameRequest("game_a");
    frames(10, 0.25f);
    ASSERT_EQ(listener().answers.size(), 1u);
    EXPECT_EQ(listener().failure(), 0);
}

TEST_F(SdkTest, NoLimitWaitsForTheTransfer) {
    init();
    Tamberlyn2::WWW_TIME_OUT = 0;
    web().answerAction("game_a", FakeTransport::Answer::stalled());
    gameRequest("game_a");
    frames(400, 0.25f);
    EXPECT_TRUE(listener().answers.empty());
    web().complete(web().last(), FakeTransport::Answer::ok(success()));
    frames(2);
    EXPECT_EQ(listener().count("onSuccess"), 1u);
}

TEST_F(SdkTest, TimedOutTransferIsStoppedEvenWithTheGameClockPaused) {
    init();
    Tamberlyn2::WWW_TIME_OUT = 1.0f;
    eng::Time::setTimeScale(0); // the stall is real time, not game time
    web().answerAction("game_a", FakeTransport::Answer::stalled());
    gameRequest("game_a");
    auto request = web().last();
    frames(6, 0.25f);
    EXPECT_EQ(listener().failure(), -200);
    EXPECT_TRUE(request->isDisposed());
    EXPECT_EQ(web().inFlight(), 0u);
    web().complete(request, FakeTransport::Answer::ok(success()));
    frames(3);
    EXPECT_EQ(listener().answers.size(), 1u);
}

TEST_F(SdkTest, ExtraLoadingDelaysTheAnswer) {
    init();
    Tamberlyn2::DEV_EXTRA_LOADING = 1.0f;
    answer("game_a", success());
    gameRequest("game_a");
    frames(3, 0.25f);
    EXPECT_TRUE(listener().answers.empty());
    frames(3, 0.25f);
    EXPECT_EQ(listener().count("onSuccess"), 1u);
}

TEST_F(SdkTest, SeveralTransfersAnswerTheirOwnListenersInTheOrderTheyComplete) {
    init();
    eng::Object* other = e().createObject("other");
    auto* second = other->addComponent<quiz::test::Listener>();
    answer("game_slow", success(eng::Json::parse(R"({"n":1})").value), 3);
    answer("game_fast", success(eng::Json::parse(R"({"n":2})").value), 0);
    gameRequest("game_slow");
    Tamberlyn2::Parameters table{{"action", "game_fast"}};
    Tamberlyn2::HttpRequestToServer(table, other, "onSuccess", "onFailed");
    frames(2);
    EXPECT_EQ(second->count("onSuccess"), 1u);
    EXPECT_TRUE(listener().answers.empty());
    frames(4);
    EXPECT_EQ(listener().count("onSuccess"), 1u);
    EXPECT_EQ(Tamberlyn2::GetServerPayload(), eng::Json::parse(R"({"n":1})").value); // the last one parsed
}

} // namespace
