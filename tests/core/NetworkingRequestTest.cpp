// What each request puts on the wire: its action and its payload, field by field with the JSON types and
// in the order written; and the road it takes (the mask, the delay, the editor's login, the load-once
// queries).
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "sdk/SdkSettings.h"
#include "tests/core/NetworkingFixture.h"
#include "toolkit/GAudio.h"

#include <chrono>
#include <functional>
#include <locale>
#include <stdexcept>

namespace quiz::test {
namespace {

using Call = std::function<void(eng::Object* listener)>;

// One request and what must be seen of it on the wire. The name becomes the test's name, so it has
// to be unique.
struct RequestCase {
    const char* name;
    // Takes the listener as an argument because the table is built before any test runs, when no
    // engine or listener exists yet.
    Call call;
    const char* action;
    // Compared as text, so the order of the keys and the way numbers are written count too. For
    // null the form must have no payload field at all, not an empty one.
    const char* payload; // the exact text sent; null when the request has none
};

void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.name; }

// A game started 12.5 s ago on the local clock, with a server id beyond 32 bits.
void startedGame(GameSystem& sys) {
    // Sent back as text. It is larger than a signed 32-bit integer holds, so it must not pass
    // through an int.
    sys.gameStageIDStamp = "3000000000";
    // 12500 ms back gives the elapsed "12.5" in the end requests.
    sys.gameStartTimeStamp = eng::Time::localNow() - std::chrono::milliseconds(12500);
    // Counted from 0, while the server counts days from 1: index 2 is sent as day 3. ReSignIn maps
    // its argument the same way, 0 to day 1.
    sys.gameTodayIndex = 2;
    // PlayRoulette takes no id from its caller and sends this one, as {"id":7}.
    sys.gameRouletteID = 7;
}

// Has static storage, so the lambdas in the tables can use it without capturing it.
const std::string cb = "onReply";

// The JSON types differ between the modes and must stay so. EndStage sends its score as the text
// "1234", while the other three end requests send theirs as a number, such as 800. The values
// active_time and elapsed are text in all four.
const RequestCase kRequests[] = {
    {"QueryStage", [](auto l) { Networking::QueryStage(l, cb); }, "game_stage_get_all_record", nullptr},
    {"NewStage",
     [](auto l) {
         // The stage number is sent as the text "12". Three prop numbers go in and two flags come
         // out, both true; no prop is listed as false.
         Networking::NewStage(12, {0, 5, 9}, l, cb);
     },
     "game_stage_new", R"({"stage":"12","use_score_inc_10_props":true,"use_double_combo_50_props":true})"},
    {"EndStage", [](auto l) { Networking::EndStage(1234, true, false, true, 42.5f, l, cb); },
     "game_stage_end",
     R"({"game_id":"3000000000","basic_score":"1234","all_combo":true,"all_correct":false,"all_answer":true,)"
     R"("time_left_percent":"42.5","active_time":"0","elapsed":"12.5"})"},
    {"QueryTimeAttack", [](auto l) { Networking::QueryTimeAttack(l, cb); }, "game_time_attack_get_info",
     nullptr},
    {"NewTimeAttack", [](auto l) { Networking::NewTimeAttack(l, cb); }, "game_time_attack_new", nullptr},
    {"EndTimeAttack", [](auto l) { Networking::EndTimeAttack(800, true, 75.25, l, cb); },
     "game_time_attack_end",
     R"({"game_id":"3000000000","all_answer":true,"time":75.25,"basic_score":800,"active_time":"0",)"
     R"("elapsed":"12.5"})"},
    {"QueryChallenge", [](auto l) { Networking::QueryChallenge(l, cb); }, "game_challenge_get_info", nullptr},
    {"NewChallenge", [](auto l) { Networking::NewChallenge(l, cb); }, "game_challenge_new", nullptr},
    {"EndChallenge", [](auto l) { Networking::EndChallenge(5000, l, cb); }, "game_challenge_end",
     R"({"game_id":"3000000000","basic_score":5000,"active_time":"0","elapsed":"12.5"})"},
    {"QuerySurvival", [](auto l) { Networking::QuerySurvival(l, cb); }, "game_survival_get_info", nullptr},
    {"NewSurvival", [](auto l) { Networking::NewSurvival(l, cb); }, "game_survival_new", nullptr},
    {"EndSurvival", [](auto l) { Networking::EndSurvival(61, l, cb); }, "game_survival_end",
     R"({"game_id":"3000000000","basic_score":61,"active_time":"0","elapsed":"12.5"})"},
    {"QueryMailInfo", [](auto l) { Networking::QueryMailInfo(l, cb); }, "mailbox_get_mail", nullptr},
    // An id with a quote stays one string: the payload is written, never pieced together.
    {"OpenMail",
     [](auto l) {
         // The raw string holds m"2 with a real quote. In the expected payload the backslash
         // before it is the JSON escape.
         Networking::OpenMail({"m1", R"(m"2)"}, l, cb);
     },
     "mailbox_open_mail", R"({"mail_ids":["m1","m\"2"]})"},
    {"QueryRankingDuration", [](auto l) { Networking::QueryRankingDuration(l, cb); }, "game_rank_info",
     nullptr},
    {"QueryRankingInfo", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_COINS", l, cb); },
     "game_rank_list", R"({"type":"coin"})"},
    {"QuerySignInfo", [](auto l) { Networking::QuerySignInfo(l, cb); }, "sign_info", nullptr},
    {"SignInEveryday", [](auto l) { Networking::SignInEveryday(l, cb); }, "sign_sign", R"({"day":3})"},
    {"ReSignIn", [](auto l) { Networking::ReSignIn(0, l, cb); }, "sign_resign", R"({"day":1})"},
    {"QueryPurchaseInfo", [](auto l) { Networking::QueryPurchaseInfo(l, cb); }, "purchase_info", nullptr},
    {"PurchaseItem", [](auto l) { Networking::PurchaseItem("p-1", "numarill.d100", l, cb); },
     "purchase_complete",
     R"({"product_id":"p-1","google_payload":"payload","google_signature":"signature"})"},
    {"QueryStoreInfo", [](auto l) { Networking::QueryStoreInfo(l, cb); }, "store_info", nullptr},
    {"ExchangeItem", [](auto l) { Networking::ExchangeItem("coin-2", l, cb); }, "store_complete",
     R"({"item_id":"coin-2"})"},
    {"QueryPresentInfo", [](auto l) { Networking::QueryPresentInfo(l, cb); }, "entertainment_gift_box_info",
     nullptr},
    {"OpenPresent", [](auto l) { Networking::OpenPresent(l, cb); }, "entertainment_gift_box_open", nullptr},
    {"QueryRouletteInfo", [](auto l) { Networking::QueryRouletteInfo(l, cb); },
     "entertainment_lucky_wheel_info", nullptr},
    {"PlayRoulette", [](auto l) { Networking::PlayRoulette(l, cb); }, "entertainment_lucky_wheel_draw",
     R"({"id":7})"},
    {"QueryMagicPoolInfo", [](auto l) { Networking::QueryMagicPoolInfo(l, cb); },
     "entertainment_magic_pool_info", nullptr},
    {"DealMagicPool", [](auto l) { Networking::DealMagicPool(l, cb); }, "entertainment_magic_pool_deal",
     nullptr},
    {"QuerySylaInfo", [](auto l) { Networking::QuerySylaInfo(l, cb); }, "entertainment_magic_tree_info",
     nullptr},
    {"GetSylaReward", [](auto l) { Networking::GetSylaReward(l, cb); }, "entertainment_magic_tree_reward",
     nullptr},
    {"ChargeSyla", [](auto l) { Networking::ChargeSyla(1, l, cb); }, "entertainment_magic_tree_pay",
     R"({"type":"more_coin"})"},
    {"ConsumeSylaGage", [](auto l) { Networking::ConsumeSylaGage(l, cb); },
     "entertainment_magic_tree_collect_exp", nullptr},
    {"QueryDailyInfo", [](auto l) { Networking::QueryDailyInfo(l, cb); }, "mission_info", nullptr},
    {"QueryAchieveInfo", [](auto l) { Networking::QueryAchieveInfo(l, cb); }, "achievement_info", nullptr},
    {"SetUsingHeadIcon", [](auto l) { Networking::SetUsingHeadIcon(1, l, cb); },
     "user_set_display_avatar_type", R"({"display_avatar_type":"network"})"},
};

// Runs on the platform set by SetUp, where a request goes out without a login before it.
class RequestTable : public NetworkingTest, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestTable, SendsItsActionAndPayload) {
    const RequestCase& c = GetParam();
    // Done for every row, though just the end requests, the daily sign-in and the roulette take
    // their values from it.
    startedGame(sys());
    c.call(to());
    // Three frames, 0.05 s, are past the short delay before sending. No answer is scripted, since
    // what happens after the send does not matter here.
    frames(3);
    // The list must hold this one action, so a login or a second request slipped in would fail the
    // test.
    ASSERT_EQ(web().actions(), std::vector<std::string>{c.action});
    auto request = web().last();
    if (c.payload)
        EXPECT_EQ(request->form().value("payload"), c.payload);
    else
        EXPECT_FALSE(request->form().contains("payload"));
}

// The 36 is the number of rows and is written by hand, so it has to follow when a row is added.
INSTANTIATE_TEST_SUITE_P(All36, RequestTable, ::testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.name); });

// Arguments that pick among texts: every value maps, and the ones outside fall to the last text.
struct ChoiceCase {
    const char* name;
    Call call;
    // The one payload field this row looks at.
    const char* key;
    const char* expected; // the text sent, "" included
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

// The numbers 0, 1 and 2 have texts of their own and larger ones share the last: 7 charges as
// "diamond" like 2, and 5 selects "custom" like 2. A ranking key with no match still sends the
// field, with an empty text.
const ChoiceCase kChoices[] = {
    {"ChargeSmall", [](auto l) { Networking::ChargeSyla(0, l, cb); }, "type", "few_coin"},
    {"ChargeLarge", [](auto l) { Networking::ChargeSyla(1, l, cb); }, "type", "more_coin"},
    {"ChargeDiamond", [](auto l) { Networking::ChargeSyla(2, l, cb); }, "type", "diamond"},
    {"ChargeOther", [](auto l) { Networking::ChargeSyla(7, l, cb); }, "type", "diamond"},
    {"HeadSystem", [](auto l) { Networking::SetUsingHeadIcon(0, l, cb); }, "display_avatar_type", "system"},
    {"HeadNetwork", [](auto l) { Networking::SetUsingHeadIcon(1, l, cb); }, "display_avatar_type", "network"},
    {"HeadCustom", [](auto l) { Networking::SetUsingHeadIcon(2, l, cb); }, "display_avatar_type", "custom"},
    {"HeadOther", [](auto l) { Networking::SetUsingHeadIcon(5, l, cb); }, "display_avatar_type", "custom"},
    {"RankTotalScore", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_TOTAL_SCORE", l, cb); }, "type",
     "stage_score"},
    {"RankStageProgress", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_STAGE_PRGRESS", l, cb); },
     "type", "stage_num"},
    {"RankStars", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_TOTAL_SATRS", l, cb); }, "type",
     "stage_star"},
    {"RankLevel", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_LEVEL", l, cb); }, "type", "level"},
    {"RankCoins", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_COINS", l, cb); }, "type", "coin"},
    {"RankDiamonds", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_DIAMONDS", l, cb); }, "type",
     "diamond"},
    {"RankPlays", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_TOTAL_PLAY", l, cb); }, "type",
     "stage_play_count"},
    {"RankTimeLimit", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_TIME_LIMIT", l, cb); }, "type",
     "time_attack_time"},
    {"RankSurvival", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_SURVIVAL", l, cb); }, "type",
     "survival_score"},
    {"RankChallenge", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_CHALLENGE", l, cb); }, "type",
     "challenge_score"},
    {"RankUnknown", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_TOTAL_BATTLE", l, cb); }, "type",
     ""},
};

// Separate from the table above because one field is checked here and not the whole payload.
class ChoiceTable : public NetworkingTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(ChoiceTable, SendsTheMappedText) {
    const ChoiceCase& c = GetParam();
    c.call(to());
    frames(3);
    // Stops the test when nothing was sent, since the next line uses the last request without a
    // check.
    ASSERT_EQ(web().requests().size(), 1u);
    const eng::Json payload = eng::Json::parse(web().last()->form().value("payload")).value;
    const eng::Json* sent = payload.find(c.key);
    // Tells a missing field from an empty one, which the unknown ranking needs, and guards the
    // dereference below.
    ASSERT_NE(sent, nullptr);
    // Compared as a JSON value, so a number or null in place of the text would fail.
    EXPECT_EQ(*sent, eng::Json(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Arguments, ChoiceTable, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkingTest, FirstUseSetsTheSdkUpFromTheSettingsAndThePreferences) {
    // Filled before the engine starts, because the client reads the preferences at its first use.
    auto prefs = eng::PrefStore::inMemory();
    // The key must be spelled exactly as the client reads it. The value 1 has to come out as EN_US
    // in the SDK and as "en" in the request.
    prefs->setInt("languege", 1);
    // Music switched off, seen below as a volume of 0.
    prefs->setInt("music", 0);
    // Replaces the engine made by SetUp, which had no preferences of this kind.
    start(eng::PlatformKind::Other, prefs);
    // Any request would do: the first one triggers the setup that the rest of the test looks at.
    Networking::QueryStage(to(), cb);
    frames(3);
    // The setup alone does not log the player in.
    EXPECT_FALSE(Networking::IsLogin());
    EXPECT_EQ(Tamberlyn2::DEV_GAME_ID, "TamberlynTester01");
    EXPECT_EQ(Tamberlyn2::DEV_USER_NAME, SdkSettings::text("dev_user_name"));
    EXPECT_EQ(Tamberlyn2::LanguageSetting(), Tamberlyn2::Language::EN_US);
    EXPECT_FLOAT_EQ(GAudio::manager()->musicSource()->volume(), 0);
    const auto request = web().last();
    ASSERT_NE(request, nullptr);
    // Stops at the "v", so the test does not depend on the version number that follows.
    EXPECT_NE(request->url().find("/Numarill/v"), std::string::npos) << request->url();
    EXPECT_EQ(request->form().value("lang"), "en");
    EXPECT_FALSE(request->form().contains("dev")); // the release database, whatever the SDK's defaults
}

TEST_F(NetworkingTest, NumbersAsTextKeepAPointUnderADecimalCommaLocale) {
    // Both the C locale (printf and friends) and the C++ global one (streams) write "12,75" here.
    std::locale comma;
    try {
        // Throws std::runtime_error when the system has no such locale. The test is then skipped,
        // as it could prove nothing.
        comma = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed";
    }
    // Setting a named locale as the global one also sets the C locale, so this one call covers
    // both ways of writing numbers. It returns the old locale for restoring.
    const std::locale previous = std::locale::global(comma);
    startedGame(sys());
    // 12.75 is exact in binary, so a different text can only come from the formatting and not from
    // rounding.
    Networking::EndStage(10, false, false, false, 12.75f, to(), cb);
    frames(3);
    // Put back after the request has been written and before the checks. The locale belongs to the
    // whole process and would reach the tests that follow.
    std::locale::global(previous);
    const eng::Json payload = payloadOf("game_stage_end");
    EXPECT_EQ(payload.find("time_left_percent")->asString(), "12.75");
    EXPECT_EQ(payload.find("elapsed")->asString(), "12.5");
}

TEST_F(NetworkingTest, SendsOneFrameAfterTheCallBehindTheMask) {
    Networking::QueryStage(to(), cb);
    // The mask is up as soon as the call returns, before any frame has run, so the player cannot
    // tap again during the delay.
    EXPECT_TRUE(masked());
    EXPECT_TRUE(web().requests().empty());
    // Two steps of 5 ms make 0.010 s, still short of the delay.
    e().runFor(0.010f, 0.005f); // not yet 0.016 s
    EXPECT_TRUE(web().requests().empty());
    // Three more steps bring the total to 0.025 s, past the delay, so the request must have left.
    e().runFor(0.015f, 0.005f);
    EXPECT_EQ(web().actions(), std::vector<std::string>{"game_stage_get_all_record"});
}

TEST_F(NetworkingTest, ASecondCallBeforeTheSendReplacesTheFirst) {
    answer("mission_info", success());
    // Its action and its reply target are held until the send, and the next call overwrites both.
    Networking::QueryStage(to(), "onOther");
    Networking::QueryDailyInfo(to(), cb);
    settle();
    EXPECT_EQ(web().actions(), std::vector<std::string>{"mission_info"});
    // One reply in all. The replaced query is dropped without a reply, so callers must not count
    // on one for each call.
    EXPECT_EQ(answers(), (std::vector<std::optional<bool>>{true}));
}

TEST_F(NetworkingTest, TheEditorLogsInBeforeItsFirstRequest) {
    start(eng::PlatformKind::WindowsEditor);
    // Scripted before the query, because in the editor the query itself starts the login.
    scriptLogin(json(R"({"uid":"u-1"})"));
    // The query is made twice in this test and each has to be answered.
    answerAlways("entertainment_gift_box_info", success(json(R"({"remain_time":30})")));
    Networking::QueryPresentInfo(to(), cb);
    settle(2);
    // gameActions() leaves the login's requests out, so the query appears once although the login
    // went first.
    EXPECT_EQ(gameActions(), std::vector<std::string>{"entertainment_gift_box_info"});
    EXPECT_EQ(web().actions().front(), "user_register");
    EXPECT_TRUE(Networking::IsLogin());
    // Starts from 30 and runs down on real time, so an exact check would depend on the speed of
    // the machine. The margin of 5 s takes that up.
    EXPECT_GT(sys().gamePresentCooldown, 25); // stored, then counted down on real time
    EXPECT_EQ(answers(), (std::vector<std::optional<bool>>{true}));

    Networking::QueryPresentInfo(to(), cb); // logged in now: straight to the server
    settle();
    // Still one login after two queries.
    EXPECT_EQ(web().countAction("user_register"), 1u);
    EXPECT_EQ(count("entertainment_gift_box_info"), 2u);
}

TEST_F(NetworkingTest, LoadOnceQueriesAnswerFromMemoryUntilTheHubLoadsAgain) {
    answerAlways("purchase_info", success(json(R"({"products":[],"discount_type":"","discount":0})")));
    Networking::QueryPurchaseInfo(to(), cb);
    settle();
    ASSERT_EQ(count("purchase_info"), 1u);

    // A second listener, so the reply from memory cannot be mistaken for the first one.
    eng::Object* other = e().createObject("other");
    auto* second = other->addComponent<NetworkingReplies>();
    Networking::QueryPurchaseInfo(other, cb);
    // Nothing is sent, so the screen must not be blocked.
    EXPECT_FALSE(masked());
    // The reply comes within the call itself, before any frame has run. A caller must be ready for
    // it before it asks.
    EXPECT_EQ(second->answers, (std::vector<std::optional<bool>>{true})); // at once
    settle();
    EXPECT_EQ(count("purchase_info"), 1u);
    // The reply from memory goes straight to the object passed in and does not take the one reply
    // slot, which may belong to a request under way.
    EXPECT_EQ(Networking::Net().listener.get(), to()); // the stored target is left alone

    // Clears the load-once marks, so the same query goes to the server again and the count rises
    // from 1 to 2.
    Networking::ResetLoadingOptimize();
    Networking::QueryPurchaseInfo(to(), cb);
    settle();
    EXPECT_EQ(count("purchase_info"), 2u);
}

} // namespace
} // namespace quiz::test
