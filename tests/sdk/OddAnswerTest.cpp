// Answers carrying one odd value, and a few thousand damaged answers: the odd value costs only itself,
// and every answer, however damaged, ends in exactly one answer to the caller.
#include "tests/sdk/SdkFixture.h"
#include "tests/support/ByteMutator.h"

namespace {

using quiz::test::SdkTest;

TEST_F(SdkTest, OneOddValueKeepsTheRestOfTheAnswer) {
    struct Case {
        const char* why;
        const char* body;
        int coin;         // what the record holds afterwards
        const char* name; // as the record reads it
    } cases[] = {
        // A coin count beyond every number type: the record keeps its coins and takes the rest.
        {"number beyond the float range",
         R"({"result":true,"payload":"{\"game_id\":5,\"user_info\":{\"coin\":1e40,\"level\":4,\"name\":\"Amy\"}}"})",
         30, "Amy"},
        {"lone surrogate escape",
         R"({"result":true,"payload":"{\"game_id\":5,\"user_info\":{\"coin\":7,\"level\":4,\"name\":\"A\\ud800y\"}}"})",
         7, "A\xEF\xBF\xBDy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(eng::PlatformKind::Other);
        init();
        answer("game_a", success(eng::Json::parse(R"({"user_info":{"coin":30,"level":1}})").value));
        gameRequest("game_a");
        frames(2);

        answer("game_b", c.body);
        gameRequest("game_b");
        frames(2);
        ASSERT_EQ(listener().answers.size(), 2u);
        EXPECT_EQ(listener().failure(), 0);
        const auto* payload = std::get_if<eng::Json>(&listener().answers[1].arg.value());
        ASSERT_NE(payload, nullptr);
        ASSERT_NE(payload->find("game_id"), nullptr);
        EXPECT_EQ(payload->find("game_id")->asInt(), 5);
        const auto data = Tamberlyn2::GetGameData();
        EXPECT_EQ(data->coin, c.coin);
        EXPECT_EQ(data->level, 4);
        EXPECT_EQ(data->playerName, c.name);
    }
    EXPECT_TRUE(e().log().contains("U+FFFD"));
}

// Damaged copies of real answers through the whole channel: exactly one answer each, a success
// carrying an object and a failure carrying a code.
TEST_F(SdkTest, DamagedAnswersEndInExactlyOneAnswer) {
    quiz::test::ByteMutator mutator(
        {success(eng::Json::parse(R"({"game_id":5,"user_info":{"uid":"10001","name":"Amy","coin":12,
            "level":3,"heart":4,"next_heart":120.5,"has_ad":false},"list":[1,2.5,"x",null]})")
                     .value),
         refusal("game_b_3", eng::Json::parse(R"({"user_info":{"coin":80,"name":"\u4e2d"}})").value),
         refusal("common_4"), R"({"result":true,"payload":"{\"s\":\"\\ud83d\\ude00\"}"})"},
        36);
    init();
    for (size_t i = 0; i < 2000; ++i) {
        answer("game_x", mutator.next());
        gameRequest("game_x");
        frames(2);
        ASSERT_EQ(listener().answers.size(), i + 1) << "answer " << i;
        const auto& last = listener().answers.back();
        if (last.method == "onSuccess")
            ASSERT_TRUE(std::get_if<eng::Json>(&last.arg.value()) &&
                        std::get<eng::Json>(last.arg.value()).isObject())
                << "answer " << i;
        else
            ASSERT_TRUE(last.method == "onFailed" && std::get_if<int>(&last.arg.value())) << "answer " << i;
    }
}

} // namespace
