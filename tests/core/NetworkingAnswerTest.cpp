// Where each answer lands: GameSystem's fields and the menus' records, action by action, then the reply;
// the fields every answer may carry ("app_info", the completion notices); the converters.
#include "core/AnswerRecords.h"
#include "core/CONST.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/native/FakePlugin.h"
#include "sdk/ValueConverter.h"
#include "tests/core/HubRecorder.h"
#include "tests/core/NetworkingFixture.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace quiz::test {
namespace {

using Call = std::function<void(eng::Object* listener)>;
using Answers = std::vector<std::optional<bool>>;
// Name of the reply passed with the listener in these requests; the login test passes "onLogin"
// instead.
const std::string cb = "onReply";
// A countdown on real time may have run for the frame in which the answer was stored.
constexpr float kFrameSlack = 0.05f;

// Fixture for the tests that script one answer, send the matching request and then read
// GameSystem. The request's action must be the one the answer was scripted for, and a test may do
// this several times on the same system, with state carried over from one answer to the next.
class NetworkingAnswerTest : public NetworkingTest {
protected:
    // The request, answered with this payload, handled to its reply.
    // Stops at the reply, so that the countdowns GameSystem runs on real time have barely moved.
    void answered(const char* action, std::string_view payload, const Call& call) {
        answer(action, success(json(payload)));
        // Counted before the call, so that a second request in the same test waits for its own
        // reply and not for an earlier one, and a reply given during the call still ends the wait.
        const size_t before = answers().size();
        call(to());
        e().runUntil([&] { return answers().size() > before; }, 300);
    }
    // For tests that care about the payload and not the request's arguments: the action alone
    // picks the request through requestOf.
    void answeredQuery(const char* action, std::string_view payload) {
        answered(action, payload, [action](eng::Object* l) { requestOf(action)(l); });
    }
    static Call requestOf(std::string_view action);
};

// Maps an action to a request that sends it. An action without an entry records a failure and
// yields a call that does nothing, so the caller still has something to invoke; a new action used
// with answeredQuery needs a line here.
Call NetworkingAnswerTest::requestOf(std::string_view action) {
    if (action == "mailbox_get_mail") return [](auto l) { Networking::QueryMailInfo(l, cb); };
    if (action == "game_rank_info") return [](auto l) { Networking::QueryRankingDuration(l, cb); };
    if (action == "sign_info") return [](auto l) { Networking::QuerySignInfo(l, cb); };
    if (action == "achievement_info") return [](auto l) { Networking::QueryAchieveInfo(l, cb); };
    if (action == "mission_info") return [](auto l) { Networking::QueryDailyInfo(l, cb); };
    if (action == "entertainment_magic_pool_deal") return [](auto l) { Networking::DealMagicPool(l, cb); };
    if (action == "game_stage_new") return [](auto l) { Networking::NewStage(1, {}, l, cb); };
    ADD_FAILURE() << "no request for " << action;
    return [](auto) {};
}

// ---- one table: action and answer -> fields ----

struct AnswerCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    Call call;
    // The action the answer is scripted under; it has to agree with the one that call sends.
    const char* action;
    const char* payload;
    // Runs after the reply has arrived, on the system that stored the answer.
    std::function<void(GameSystem&)> check;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

// Payloads mix numbers and number texts on purpose of coverage: "3" and 2 must both land as
// integers. Each entry runs as a test of its own, so no case sees fields stored by another.
const AnswerCase kAnswers[] = {
    {"StageRecord", [](auto l) { Networking::QueryStage(l, cb); }, "game_stage_get_all_record",
     R"({"stage_all_record":[{"star":"3","score":"1200"},{"star":2,"score":900}],"magic_tree_uncollect_exp":40})",
     [](GameSystem& s) {
         EXPECT_EQ(s.GetStageStar(0, 0), 3);
         EXPECT_EQ(s.GetStageStar(0, 1), 2);
         EXPECT_EQ(s.GetStageScore(0), 1200);
         EXPECT_EQ(s.GetStageScore(1), 900);
         // Two records were sent, and the count is one higher.
         EXPECT_EQ(s.GetTotalStageCount(), 3);
         EXPECT_EQ(s.gameSylaGage, 40);
     }},
    {"NewStage", [](auto l) { Networking::NewStage(3, {}, l, cb); }, "game_stage_new",
     R"({"game_id":3000000000})",
     [](GameSystem& s) {
         EXPECT_EQ(s.gameStageIDStamp, "3000000000"); // beyond 32 bits, every digit kept
         // Set by the answer on the local clock (the default is the clock's epoch).
         EXPECT_GE(eng::Time::localNow() - s.gameStartTimeStamp, std::chrono::seconds(0));
         // The two bounds together pin the stamp to the moment of the answer: a stamp in the
         // future fails the first, and the default fails this one.
         EXPECT_LT(eng::Time::localNow() - s.gameStartTimeStamp, std::chrono::seconds(2));
     }},
    {"NewChallenge", [](auto l) { Networking::NewChallenge(l, cb); }, "game_challenge_new",
     R"({"game_id":"77"})", [](GameSystem& s) { EXPECT_EQ(s.gameStageIDStamp, "77"); }},
    {"EndStage", [](auto l) { Networking::EndStage(100, false, false, false, 1, l, cb); }, "game_stage_end",
     R"({"time_bonus_score":1,"props_bonus_score":2,"level_bonus_score":3,"vip_bonus_score":4,"final_score":5,)"
     R"("best_score":6,"star":2,"exp_gained":8,"coin_gained":"9","magic_tree_exp_gained":10,)"
     R"("magic_tree_uncollect_exp":11})",
     [](GameSystem& s) {
         // Compared as one list in payload order. Nearly all the numbers differ, so a field filled
         // from a neighbouring key shows up at once.
         EXPECT_EQ((std::vector<int>{s.gameTimeBonus, s.gameItemBonus, s.gameLevelBonus, s.gameVIPBonus,
                                     s.gameFinalScore, s.gameBestScore, s.gameStars, s.gameExp, s.gameCoin,
                                     s.gameSylaGageGain, s.gameSylaGage}),
                   (std::vector<int>{1, 2, 3, 4, 5, 6, 2, 8, 9, 10, 11}));
     }},
    {"TimeAttackInfo", [](auto l) { Networking::QueryTimeAttack(l, cb); }, "game_time_attack_get_info",
     R"({"cost":300,"prize":50,"rank":4,"best_time":75,)"
     R"("top_three_rank":[{"uid":"a","name":"Amy","value":61.5},{"uid":"b","name":"Bo","value":600}]})",
     [](GameSystem& s) {
         EXPECT_EQ(s.gameTicketCost, 300);
         EXPECT_EQ(s.gamePrize, 50);
         EXPECT_EQ(s.gameRanking, 4);
         // 75 seconds is one minute and 15 seconds. This mode's results are stored as ready-made
         // clock text, not as numbers.
         EXPECT_EQ(s.gameBestResult, "01:15");
         EXPECT_EQ(s.gameTopsUID, (std::vector<std::string>{"a", "b"}));
         EXPECT_EQ(s.gameTopsName, (std::vector<std::string>{"Amy", "Bo"}));
         // The fraction is dropped: 61.5 gives 61 seconds, hence "01:01". 600 gives "10:00".
         EXPECT_EQ(s.gameTopsResult, (std::vector<std::string>{"01:01", "10:00"}));
     }},
    {"TimeAttackInfoUnranked", [](auto l) { Networking::QueryTimeAttack(l, cb); },
     "game_time_attack_get_info",
     R"({"cost":300,"prize":50,"rank":0,"best_time":75,"top_three_rank":"none"})",
     [](GameSystem& s) {
         // Rank 0 means no place yet, so the best time of 75 in the payload is passed over for
         // dashes. The text "none" in place of a list leaves the top three empty.
         EXPECT_EQ(s.gameBestResult, "--:--");
         EXPECT_TRUE(s.gameTopsUID.empty());
     }},
    {"ChallengeInfo", [](auto l) { Networking::QueryChallenge(l, cb); }, "game_challenge_get_info",
     R"({"cost":1,"prize":2,"rank":9,"best_score":12345,"top_three_rank":[{"uid":"a","name":"Amy","value":"999"}]})",
     [](GameSystem& s) {
         // Scores are stored as plain digits, without clock format or thousands separators.
         EXPECT_EQ(s.gameBestResult, "12345");
         EXPECT_EQ(s.gameTopsResult, std::vector<std::string>{"999"});
     }},
    {"SurvivalInfoUnranked", [](auto l) { Networking::QuerySurvival(l, cb); }, "game_survival_get_info",
     R"({"cost":1,"prize":2,"rank":0,"best_score":5})",
     [](GameSystem& s) { EXPECT_EQ(s.gameBestResult, "--"); }},
    {"EndTimeAttack", [](auto l) { Networking::EndTimeAttack(1, true, 80, l, cb); }, "game_time_attack_end",
     R"({"time":80.5,"best_time":70.25,"current_best_time":75,"rank":3,"exp_gained":12,"coin_gained":13,)"
     R"("prev_rank_info":[{"name":"Ann","time":"70.25"}],"next_rank_info":[{"name":"Ben","time":81},)"
     R"({"name":"Cy","time":90}]})",
     [](GameSystem& s) {
         // The three times stay floats with their fractions, unlike the clock texts of the info
         // answer.
         EXPECT_FLOAT_EQ(s.gameFinalTime, 80.5f);
         EXPECT_FLOAT_EQ(s.gameBestTime, 70.25f);
         EXPECT_FLOAT_EQ(s.gameCurrentBestTime, 75);
         EXPECT_EQ(s.gameRanking, 3);
         EXPECT_EQ(s.gameExp, 12);
         EXPECT_EQ(s.gameCoin, 13);
         // A failed size check leaves the lambda here, before the element is read.
         ASSERT_EQ(s.gameRankingPrevious.size(), 1u);
         EXPECT_EQ(s.gameRankingPrevious[0].name, "Ann");
         // Results of neighbours keep the form they were sent in, whether text or number: 70.25 is
         // not turned into a clock time, and the number 90 becomes "90".
         EXPECT_EQ(s.gameRankingPrevious[0].result, "70.25");
         ASSERT_EQ(s.gameRankingNext.size(), 2u);
         EXPECT_EQ(s.gameRankingNext[1].result, "90");
     }},
    {"EndSurvival", [](auto l) { Networking::EndSurvival(1, l, cb); }, "game_survival_end",
     R"({"level_bonus_score":1,"vip_bonus_score":2,"final_score":3,"best_score":4,"current_best_score":5,)"
     R"("rank":6,"exp_gained":7,"coin_gained":8,"prev_rank_info":[],"next_rank_info":[{"name":"Z","score":"40"}]})",
     [](GameSystem& s) {
         EXPECT_EQ((std::vector<int>{s.gameLevelBonus, s.gameVIPBonus, s.gameFinalScore, s.gameBestScore,
                                     s.gameCurrentBestScore, s.gameRanking, s.gameExp, s.gameCoin}),
                   (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
         EXPECT_TRUE(s.gameRankingPrevious.empty());
         ASSERT_EQ(s.gameRankingNext.size(), 1u);
         // Survival neighbours carry "score" where time attack neighbours carry "time"; both end
         // up in result.
         EXPECT_EQ(s.gameRankingNext[0].result, "40");
     }},
    {"PurchaseInfo", [](auto l) { Networking::QueryPurchaseInfo(l, cb); }, "purchase_info",
     R"({"products":[{"google_id":"numarill.d100","id":"p1","name":"100","icon":1,"price":"$1"},)"
     R"({"google_id":"numarill.vip","id":"p9","name":"VIP","icon":"4","price":"$9"}],)"
     R"("discount_type":"weekend_discount","discount":20})",
     [](GameSystem& s) {
         ASSERT_TRUE(s.shoppingDatas);
         ASSERT_EQ(s.shoppingDatas->size(), 2u);
         // The VIP product is sent second but is listed first, and dataIndex follows the place in
         // the finished list, not the place in the payload.
         const ShopItemData& vip = *(*s.shoppingDatas)[0];
         EXPECT_TRUE(vip.isVIP);
         EXPECT_EQ(vip.purchaseID, "p9");
         EXPECT_EQ(vip.icon, 4);
         EXPECT_EQ(vip.dataIndex, 0);
         const ShopItemData& other = *(*s.shoppingDatas)[1];
         EXPECT_FALSE(other.isVIP);
         EXPECT_EQ(other.productID, "numarill.d100");
         EXPECT_EQ(other.priceText, "$1");
         EXPECT_TRUE(other.isCurrencyPurchase);
         EXPECT_EQ(other.dataIndex, 1);
         EXPECT_EQ(s.gameDiscountType, "weekend_discount");
         EXPECT_EQ(s.currentDiscount(), "weekend_discount");
         // The answer's discount of 20 is stored with 100 added.
         EXPECT_EQ(s.gameDiscountValue, 120);
     }},
    {"StoreInfo", [](auto l) { Networking::QueryStoreInfo(l, cb); }, "store_info",
     R"({"items":{"coin":[{"id":"c1","name":"1000","diamond":"10"},{"id":"c2","name":"5000","diamond":"40"}],)"
     R"("heart":[{"id":"h1","name":"1","diamond":"5"}]}})",
     [](GameSystem& s) {
         ASSERT_TRUE(s.shopCoinDatas && s.shopHeartDatas);
         ASSERT_EQ(s.shopCoinDatas->size(), 2u);
         const ShopItemData& second = *(*s.shopCoinDatas)[1];
         // The type comes from the list an item is sent in: 1 for "coin" and, below, 2 for
         // "heart". Gift box and wheel prizes use the same numbers.
         EXPECT_EQ(second.type, 1);
         // The store payload has no icon; the second item gets 1, equal to its index.
         EXPECT_EQ(second.icon, 1);
         EXPECT_EQ(second.dataIndex, 1);
         // The price in diamonds becomes the text shown, and isCurrencyPurchase is false, in
         // contrast to the products of the purchase answer.
         EXPECT_EQ(second.priceText, "40");
         EXPECT_EQ(second.purchaseID, "c2");
         EXPECT_FALSE(second.isCurrencyPurchase);
         ASSERT_EQ(s.shopHeartDatas->size(), 1u);
         EXPECT_EQ((*s.shopHeartDatas)[0]->type, 2);
     }},
    {"GiftBoxOpen", [](auto l) { Networking::OpenPresent(l, cb); }, "entertainment_gift_box_open",
     R"({"type":"heart","value":2,"remain_time":3600.5})",
     [](GameSystem& s) {
         EXPECT_EQ(s.gamePresentType, 2);
         EXPECT_EQ(s.gamePresentAmount, 2);
         EXPECT_NEAR(s.gamePresentCooldown, 3600.5f, kFrameSlack); // counted down on real time
     }},
    {"LuckyWheelInfo", [](auto l) { Networking::QueryRouletteInfo(l, cb); }, "entertainment_lucky_wheel_info",
     R"({"id":12,"diamond":5,"slot1_type":"diamond","slot1_value":3,"slot2_type":"coin","slot2_value":500,)"
     R"("slot3_type":"heart","slot3_value":1,"slot4_type":"gem","slot4_value":9})",
     [](GameSystem& s) {
         EXPECT_EQ(s.gameRouletteID, 12);
         EXPECT_EQ(s.gameRouletteCost, 5);
         // Each entry holds type and amount. Slots count from 1 in the answer and from 0 here, so
         // slot1 lands at [0], and in the next case draw_slot 9 becomes index 8.
         EXPECT_EQ(s.gameRouletteDatas[0], (std::array<int, 2>{0, 3}));
         EXPECT_EQ(s.gameRouletteDatas[1], (std::array<int, 2>{1, 500}));
         EXPECT_EQ(s.gameRouletteDatas[2], (std::array<int, 2>{2, 1}));
         // The unknown type "gem" falls back to 0, the number diamonds have, and keeps its amount.
         EXPECT_EQ(s.gameRouletteDatas[3], (std::array<int, 2>{0, 9}));
         // Slots the answer leaves out read as type 0 with amount 0.
         EXPECT_EQ(s.gameRouletteDatas[7], (std::array<int, 2>{0, 0}));
     }},
    {"LuckyWheelDraw", [](auto l) { Networking::PlayRoulette(l, cb); }, "entertainment_lucky_wheel_draw",
     R"({"draw_slot":9})", [](GameSystem& s) { EXPECT_EQ(s.gameRouletteGetIndex, 8); }},
    {"MagicPoolInfo", [](auto l) { Networking::QueryMagicPoolInfo(l, cb); }, "entertainment_magic_pool_info",
     R"({"diamond_cost":10,"diamond_reward":25})",
     [](GameSystem& s) {
         EXPECT_EQ(s.gameMagicPoolCost, 10);
         EXPECT_EQ(s.gameMagicPoolReward, 25);
     }},
    {"HeroineInfo", [](auto l) { Networking::QuerySylaInfo(l, cb); }, "entertainment_magic_tree_info",
     R"({"base":2,"exp":5000000000,"level":7,"uncollect_exp":30,"next_reward_time":59})",
     [](GameSystem& s) {
         EXPECT_EQ(s.gameSylaRank, 2);
         EXPECT_EQ(s.gameSylaExp, 5000000000LL); // 64-bit experience
         EXPECT_EQ(s.gameSylaLevel, 7);
         EXPECT_EQ(s.gameSylaGage, 30);
         // 59 is stored as 60, while the 0 of the next case stays 0. The slack is needed because
         // the countdown may already have run for a frame.
         EXPECT_NEAR(s.gameSylaNextReward, 60, kFrameSlack);
     }},
    {"HeroineReward", [](auto l) { Networking::GetSylaReward(l, cb); }, "entertainment_magic_tree_reward",
     R"({"coin":700,"next_reward_time":0})",
     [](GameSystem& s) {
         EXPECT_EQ(s.gameSylaRewardCoin, 700);
         // Compared without slack: a wait of zero has to stay at zero and not count down below it.
         EXPECT_FLOAT_EQ(s.gameSylaNextReward, 0);
     }},
    {"HeroineCollect", [](auto l) { Networking::ConsumeSylaGage(l, cb); },
     "entertainment_magic_tree_collect_exp", R"({})", [](GameSystem& s) { EXPECT_EQ(s.gameSylaGage, 0); }},
    {"Missions", [](auto l) { Networking::QueryDailyInfo(l, cb); }, "mission_info",
     R"({"info":{"remain_time":3000,"missions":[{"mission_id":2,"value":3,"current":5,)"
     R"("bonus":{"diamond":1,"coin":200}},{"mission_id":99,"value":10,"current":4}]}})",
     [](GameSystem& s) {
         EXPECT_FLOAT_EQ(s.missionExpiration, 3000);
         ASSERT_TRUE(s.missionDatas);
         ASSERT_EQ(s.missionDatas->size(), 2u);
         const ProgressItemData& wheel = *(*s.missionDatas)[0];
         // Mission id 2 is translated to the client's own type, which also selects the title key.
         EXPECT_EQ(wheel.type, CONST::MISSION_ROULETTE);
         EXPECT_EQ(wheel.title, "TEXT_MIS_INFO_ROULETTE");
         EXPECT_EQ(wheel.progress, 3); // capped at its target
         // Amounts and rewards are lists because achievements use the same record with one entry
         // per tier; a mission has a single tier.
         EXPECT_EQ(wheel.amount, std::vector<int>{3});
         EXPECT_EQ(wheel.rewardDimond, std::vector<int>{1});
         EXPECT_EQ(wheel.rewardCoin, std::vector<int>{200});
         EXPECT_TRUE(wheel.name.empty());
         const ProgressItemData& unknown = *(*s.missionDatas)[1];
         // Id 99 is not known, yet the mission stays in the list with type 0. Its progress of 4 is
         // below the target of 10, so the cap leaves it alone.
         EXPECT_EQ(unknown.type, 0);
         EXPECT_EQ(unknown.progress, 4);
     }},
};

// Joins the request helpers of the fixture with the table's parameter.
class AnswerTable : public NetworkingAnswerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTable, StoresTheAnswerAndRepliesTrue) {
    const AnswerCase& c = GetParam();
    answered(c.action, c.payload, c.call);
    // Compares the whole list, so a second reply or a false one fails just like a missing one.
    EXPECT_EQ(answers(), Answers{true});
    c.check(sys());
}

INSTANTIATE_TEST_SUITE_P(Actions, AnswerTable, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what any answer may carry ----

TEST_F(NetworkingAnswerTest, AppInfoOnAnyAnswer) {
    struct Case {
        const char* remain;
        float nextReward;
    };
    // Both rounds run on the same system, the second overwriting the first. They cover the two
    // ways the remaining time is stored: 0 stays 0 and 59 becomes 60.
    for (const Case c : {Case{"0", 0}, Case{"59", 60}}) {
        // The payload holds nothing for the deal itself, which shows that "app_info" is read
        // whatever the action was.
        answered("entertainment_magic_pool_deal",
                 std::string(
                     R"({"app_info":{"magic_tree_base":3,"magic_tree_level":12,"magic_tree_exp":4294967296,)"
                     R"("display_avatar_type":"network","gift_box_remain_time":12.5,)"
                     R"("magic_tree_remain_time":)") +
                     c.remain +
                     R"(,"today_can_sign":false,"discount":"first_purchase","stage_num":"31",)"
                     R"("day_dateline":4102444800}})",
                 requestOf("entertainment_magic_pool_deal"));
        SCOPED_TRACE(c.remain);
        EXPECT_NEAR(sys().gameSylaNextReward, c.nextReward, kFrameSlack);
    }
    GameSystem& s = sys();
    EXPECT_EQ(s.gameSylaRank, 3);
    EXPECT_EQ(s.gameSylaLevel, 12);
    // 4294967296 is 2 to the power of 32, so a 32-bit integer on the way would lose the value.
    EXPECT_EQ(s.gameSylaExp, 4294967296LL);
    // "network" is stored as icon 1; the ranking rows further down use the same number.
    EXPECT_EQ(s.useingHeadIcon(), 1);
    EXPECT_NEAR(s.gamePresentCooldown, 12.5f, kFrameSlack);
    // The flag is inverted on its way in: "today_can_sign" false means that today is already
    // signed.
    EXPECT_TRUE(s.gameTodaySigned);
    EXPECT_EQ(s.gameDiscountType, "first_purchase");
    EXPECT_TRUE(s.hasNewDiscount());
    EXPECT_EQ(s.gameStageProgressIndex, 31);
    // 2100-01-01: past 2038, no overflow.
    EXPECT_EQ(s.serverDate(), eng::Clock::WallTime(std::chrono::seconds(4102444800LL)));
    EXPECT_EQ(answers(), (Answers{true, true}));
}

TEST_F(NetworkingAnswerTest, TheLoginReadsTheLastAnswersAppInfoAndRepliesWithoutArgument) {
    answeredQuery("game_stage_new", R"({"game_id":41})"); // an earlier request's action is left behind
    // The first payload is the account with its coins, the second the one whose stage and rank
    // fields are expected below.
    scriptLogin(json(R"({"uid":"u-1","coin":50})"), json(R"({"stage_num":12,"magic_tree_base":2})"));
    Networking::Login(to(), "onLogin");
    e().runUntil([&] { return answers().size() == 2; }, 300);
    // true belongs to the stage request; the login's own reply carries no argument, recorded as
    // nullopt.
    EXPECT_EQ(answers(), (Answers{true, std::nullopt}));
    EXPECT_TRUE(Networking::IsLogin());
    EXPECT_EQ(sys().gameStageProgressIndex, 12);
    EXPECT_EQ(sys().gameSylaRank, 2);
    EXPECT_EQ(sys().gameStageIDStamp, "41"); // not handled as another "game_stage_new"
    EXPECT_EQ(sys().coin(), 50);
}

TEST_F(NetworkingAnswerTest, CompletedAchievementsAndMissionsQueueNoticesOnTheHub) {
    HubRecorder* hub = HubRecorder::create(e());
    // The records must be there first, because a completion notice takes its text from them: ids 1
    // and 7 have one, 42 has none.
    answeredQuery("achievement_info",
                  R"({"info":{},"progress":{"1":{"star":0,"value":5},"7":{"star":0,"value":5}}})");
    // Drops whatever the first answer made the hub record, so the list below holds the calls of
    // the next answer alone.
    hub->calls.clear();
    answeredQuery("entertainment_magic_pool_deal",
                  R"({"achievement_complete":[{"id":7},{"id":42},{"id":1}],"mission_complete":[{},{}]})");
    const std::string challenge = text("TEXT_ACH_NAME_CHALLENGE_MODE_300");
    const std::string stage = text("TEXT_ACH_NAME_STAGE_MODE_100");
    const std::string mission = text("TEXT_MISSION_DAILY_COMPLETE");
    // The first argument is 0 for achievements and 1 for missions. In each group the delays go
    // down to 0 in steps of 0.5, and the skipped id 42 takes up no step, or the first delay would
    // be 1. The mission entries are empty objects, so their number alone decides how many notices
    // are queued.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{
                              "scheduleNotice(0, " + challenge + ", 0.500000)",
                              "scheduleNotice(0, " + stage + ", 0.000000)", // 42 has no record
                              "scheduleNotice(1, " + mission + ", 0.500000)",
                              "scheduleNotice(1, " + mission + ", 0.000000)",
                          }));

    // The hub is destroyed and a frame run before the next answer, so that this answer finds no
    // hub to call.
    e().destroy(&hub->object());
    frames(1);
    answeredQuery("entertainment_magic_pool_deal",
                  R"({"achievement_complete":[{"id":7}],"mission_complete":[{}]})");
    EXPECT_EQ(answers().size(), 3u); // no hub: nothing queued, the reply still comes
}

TEST_F(NetworkingAnswerTest, GameServiceAchievementsReportEveryThresholdReachedOnce) {
    start(eng::PlatformKind::Android);
    eng::FakePlugin& plugin = eng::FakePlugin::current();
    // Reports are expected from a logged-in player, so the plugin is told to answer that it is.
    plugin.returns("IsLoginGPGS", true);
    struct Step {
        int stages;
        std::vector<std::string> reported;
    };
    // The steps build on each other and must stay in this order. 29 is one short of the first
    // threshold; 75 reports 60 without having to hit it exactly, and not 30 again, which the step
    // before reported; the repeated 75 reports nothing.
    const Step steps[] = {
        {29, {}},
        {30, {"achievement-stage-30"}},
        {75, {"achievement-stage-60"}},
        {75, {}},
    };
    for (const Step& step : steps) {
        // Leaves only the calls made for this step, since the plugin is kept through the whole
        // loop.
        plugin.clearCalls();
        answeredQuery("entertainment_magic_pool_deal",
                      R"({"app_info":{"stage_num":)" + std::to_string(step.stages) + "}}");
        std::vector<std::string> reported;
        for (const auto& call : plugin.calls())
            if (call.method == "GPGSReportProgress") reported.push_back(call.text(0));
        EXPECT_EQ(reported, step.reported) << step.stages << " stages";
    }
}

// ---- the records of the list answers ----

TEST_F(NetworkingAnswerTest, MailsReadFromTheEndWithAnnouncementsInFront) {
    answeredQuery("mailbox_get_mail",
                  R"({"mail":[{"id":"A","type":"normal","title":"a","message":"hello"},)"
                  R"({"id":"B","type":"prize","prize_type":"coin","prize_value":"300"},)"
                  R"({"id":"C","type":"normal"},{"id":"D","type":"prize","prize_type":"ruby"},{"id":"E"}]})");
    ASSERT_TRUE(sys().mailDatas);
    std::vector<std::string> order;
    for (const auto& mail : *sys().mailDatas) order.push_back(mail->mailID + ":" + std::to_string(mail->type));
    // Type 3 marks the announcements. Both groups run from the last mail sent to the first: C and
    // A in front, then E, D and B. The unknown prize "ruby" and the mail without any type still
    // appear, with type 1.
    EXPECT_EQ(order, (std::vector<std::string>{"C:3", "A:3", "E:1", "D:1", "B:1"}));
    const MailItemData& a = *(*sys().mailDatas)[1];
    EXPECT_EQ(a.content, "hello");
    // The index is the place in the sorted list, so A has 1 although it was sent first.
    EXPECT_EQ(a.dataIndex, 1);
    EXPECT_EQ((*sys().mailDatas)[4]->prize, 300);
}

TEST_F(NetworkingAnswerTest, RankingPeriodsAsMonthAndDay) {
    answeredQuery("game_rank_info", R"({"info":{"stage_score":"2027/3/2 00:00:00 ~ 2027/3/8 23:59:59",)"
                                    R"("coin":"2027/12/28 00:00:00 ~ 2028/1/3 23:59:59",)"
                                    R"("level":"2027-03-02 ~ 2027-03-08","diamond":""}})");
    const auto& periods = sys().rankingDurationTable;
    // Year, time of day and leading zeros are gone from the texts. The whole map is compared, so
    // it also shows that the period written with dashes and the empty one leave no entry.
    EXPECT_EQ(periods, (std::map<std::string, std::string, std::less<>>{{"TEXT_RANK_TOTAL_SCORE", "3/2~3/8"},
                                                                        {"TEXT_RANK_COINS", "12/28~1/3"}}));
    // The flag is set although two of the four periods could not be used.
    EXPECT_TRUE(Networking::Net().loadOnceFlags[Networking::LOAD_RANKING_DURATION]);
}

TEST_F(NetworkingAnswerTest, RankingEntriesKeepTheirPlacesAndAtMostAHundred) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        const char* type;
        std::vector<int> places;
    };
    std::vector<int> many(150);
    // Places start at 1, hence 1 to 150; the expected list is the first hundred of them.
    for (int i = 0; i < 150; ++i) many[static_cast<size_t>(i)] = i + 1;
    std::vector<int> hundred(many.begin(), many.begin() + 100);
    // With place 3 missing, the fourth entry must still show 4, so places come from the keys and
    // not from a count of the rows.
    const Case cases[] = {
        {"gap", {1, 2, 4}, "TEXT_RANK_COINS", {1, 2, 4}},
        {"150", many, "TEXT_RANK_COINS", hundred},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Json rank = eng::Json::object();
        for (int key : c.keys) {
            eng::Json entry = json(R"({"uid":"u","name":"n","value":12345.6,"display_avatar_type":"network",)"
                                   R"("avatar_url":"http://a/1.png"})");
            // The keys are texts, where "10" would sort before "2"; the expected places are in
            // numeric order.
            rank.set(std::to_string(key), entry);
        }
        eng::Json payload = eng::Json::object();
        payload.set("rank", rank);
        answered("game_rank_list", payload.dump(),
                 [&c](auto l) { Networking::QueryRankingInfo(c.type, l, cb); });
        ASSERT_TRUE(sys().rankingDatas);
        std::vector<int> places;
        for (const auto& row : *sys().rankingDatas) places.push_back(row->ranking);
        EXPECT_EQ(places, c.places);
        const RankingDetailItemData& first = *sys().rankingDatas->front();
        // 12345.6 is rounded to the nearest whole number and grouped by thousands.
        EXPECT_EQ(first.score, "12,346");
        EXPECT_EQ(first.iconType, 1);
        // The entry has no "magic_tree_base", and the rank reads as 0.
        EXPECT_EQ(first.sylaRank, 0);
        EXPECT_EQ(first.imageURL, "http://a/1.png");
    }
}

TEST_F(NetworkingAnswerTest, TimeAttackRankingShowsTimes) {
    answered("game_rank_list", R"({"rank":{"1":{"uid":"u","name":"n","value":75.9,"magic_tree_base":4}}})",
             [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_TIME_LIMIT", l, cb); });
    ASSERT_TRUE(sys().rankingDatas && sys().rankingDatas->size() == 1);
    // Here the fraction is cut and not rounded: 75.9 gives 75 seconds, shown as "01:15".
    EXPECT_EQ(sys().rankingDatas->front()->score, "01:15");
    EXPECT_EQ(sys().rankingDatas->front()->sylaRank, 4);
    // Without "display_avatar_type" the icon type is 0.
    EXPECT_EQ(sys().rankingDatas->front()->iconType, 0);
}

TEST_F(NetworkingAnswerTest, AchievementsInIdOrderWithTheirTiers) {
    answeredQuery("achievement_info",
                  R"({"info":{"10":{"1":{"value":100,"bonus":{"diamond":1,"coin":10}},"2":{"value":200},)"
                  R"("4":{"value":400}},"2":{"1":{"value":500}},"3":{"1":{"value":1000}}},)"
                  R"("progress":{"10":{"star":1,"value":150},"2":{"star":0,"value":99},)"
                  R"("3":{"star":0,"value":500},"1":{"star":1,"value":99}}})");
    ASSERT_TRUE(sys().achieveDatas);
    std::vector<int> ids;
    for (const auto& a : *sys().achieveDatas) ids.push_back(a->id);
    // The order is numeric, so 10 comes after 3. Id 1 is listed although "info" has no tiers for
    // it, which makes "progress" the source of the list.
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 10})); // 2 (the 500 stages) waits for 100
    const ProgressItemData& present = *sys().achieveDatas->back();
    EXPECT_EQ(present.type, CONST::ACHIEVE_PRESENT_GET_100);
    EXPECT_EQ(present.name, "TEXT_ACH_NAME_PRESENT_GET_100");
    EXPECT_EQ(present.title, "TEXT_ACH_INFO_PRESENT_GET_100");
    EXPECT_EQ(present.amount, (std::vector<int>{100, 200})); // up to the first missing tier
    // The second tier has no bonus and gets zeros, which keeps both reward lists as long as
    // amount.
    EXPECT_EQ(present.rewardDimond, (std::vector<int>{1, 0}));
    EXPECT_EQ(present.rewardCoin, (std::vector<int>{10, 0}));
    EXPECT_EQ(present.star, 1);
    // The progress lies past the first tier's 100 and is stored uncut.
    EXPECT_EQ(present.progress, 150);
}

TEST_F(NetworkingAnswerTest, StageAchievementOfTypeOneListedFromAHundred) {
    // One step below the limit and the limit itself. The second answer replaces the list of the
    // first, so the size is 0 and then 1.
    for (int progress : {99, 100}) {
        answeredQuery("achievement_info",
                      R"({"info":{},"progress":{"2":{"star":0,"value":)" + std::to_string(progress) + "}}}");
        EXPECT_EQ(sys().achieveDatas->size(), progress >= 100 ? 1u : 0u) << progress;
    }
}

TEST(AnswerRecordKeys, EveryMissionAndAchievementKeyIsAText) {
    // Looks a key up in the list of all text keys, so a misspelt key in the record tables fails
    // here and not on screen.
    auto known = [](const std::string& key) {
        return std::find(CONST::TEXT_KEYS.begin(), CONST::TEXT_KEYS.end(), key) != CONST::TEXT_KEYS.end();
    };
    // The ids go through the same mapping functions the answers use, so the fallback for ids
    // without a type of their own is checked too if the range holds such an id.
    for (int id = 0; id <= 30; ++id) {
        EXPECT_TRUE(
            known(AnswerRecords::MISSION_TITLES[static_cast<size_t>(AnswerRecords::missionType(id))]));
        // One suffix serves two keys, the name and the description, and both texts must exist.
        const std::string suffix =
            AnswerRecords::ACHIEVE_SUFFIXES[static_cast<size_t>(AnswerRecords::achieveType(id))];
        EXPECT_TRUE(known(AnswerRecords::ACHIEVE_NAME_PREFIX + suffix)) << suffix;
        EXPECT_TRUE(known(AnswerRecords::ACHIEVE_INFO_PREFIX + suffix)) << suffix;
    }
}

// ---- the weekly sign-in ----

TEST_F(NetworkingAnswerTest, SignInDaysOutsideTheWeekAreIgnored) {
    struct Case {
        const char* today; // JSON value, or null for none
        int index;
        bool todaySigned;
        bool reply;
    };
    // Days 1 to 7 become indices 0 to 6. Day 1 is in the unsigned list and day 7 in the signed
    // one. For 8, 0 or no day at all the index is -1, today counts as signed and the reply is
    // false.
    const Case cases[] = {
        {"1", 0, false, true},  {"7", 6, true, true},       {"8", -1, true, false},
        {"0", -1, true, false}, {nullptr, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today ? c.today : "none");
        // A new start for each case, so that answers() holds one reply and no field is left over
        // from the case before.
        start(eng::PlatformKind::Other);
        // The object is left open here, because "today_day" may still be added; the closing brace
        // comes with the request.
        std::string payload = R"({"unsigned_day":[0,1,2,8],"signed_day":[3,7,9],"can_resign_count":2)";
        if (c.today) payload += std::string(R"(,"today_day":)") + c.today;
        answeredQuery("sign_info", payload + "}");
        EXPECT_EQ(answers(), Answers{c.reply});
        // Stored even when the reply is false. Days 3 and 7 set indices 2 and 6, while 0, 8 and 9
        // lie outside the seven entries and change nothing.
        EXPECT_EQ(sys().gameWeekSigned, (std::array<bool, 7>{false, false, true, false, false, false, true}));
        EXPECT_EQ(sys().gameResignCount, 2);
        EXPECT_EQ(sys().gameTodayIndex, c.index);
        EXPECT_EQ(sys().gameTodaySigned, c.todaySigned);
    }
}

// ---- converters ----

TEST(NetworkingConverters, ReadLooselyTypedValues) {
    eng::Engine engine(headlessConfig());
    struct Case {
        const char* json; // null: no value
        int asInt;
        float asFloat;
        const char* asText;
        bool logged; // the line "value is not a correct type = " and the value
    };
    // Numbers are cut toward zero, so -7.9 gives -7. "12a" fails as a number but is a valid text.
    // A missing value gives the defaults silently, whereas a bool or an array gives them with a
    // log line.
    const Case cases[] = {
        {nullptr, 0, 0, "", false}, {R"("12")", 12, 12, "12", false}, {R"("12a")", 0, 0, "12a", true},
        {"7", 7, 7, "7", false},    {"7.9", 7, 7.9f, "7.9", false},   {"-7.9", -7, -7.9f, "-7.9", false},
        {"true", 0, 0, "", true},   {"[1,2]", 0, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json ? c.json : "none");
        const eng::Json value = c.json ? ScriptedServer::json(c.json) : eng::Json();
        // A missing value is passed as a null pointer, not as an empty Json. value lives as long
        // as the pointer to it.
        const eng::Json* in = c.json ? &value : nullptr;
        // Without this, a line logged by an earlier case would count for this one.
        engine.log().clear();
        EXPECT_EQ(Networking::toInt(in), c.asInt);
        EXPECT_FLOAT_EQ(Networking::toFloat(in), c.asFloat);
        EXPECT_EQ(Networking::toString(in), c.asText);
        const auto lines = engine.log().lines();
        // True if at least one of the three conversions logged: for "12a" the text conversion
        // succeeds, yet the line is expected.
        const bool logged = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.starts_with("value is not a correct type = ");
        });
        EXPECT_EQ(logged, c.logged);
        if (c.logged) {
            // The line must be the first one and show the value as describe() writes it.
            EXPECT_EQ(lines.front(), "value is not a correct type = " + ValueConverter::describe(value));
        }
    }
}

TEST_F(NetworkingAnswerTest, AFieldThatDoesNotParseStillEndsInOneReply) {
    answered("entertainment_gift_box_open", R"({"type":"coin","value":"12a","remain_time":[1]})",
             [](auto l) { Networking::OpenPresent(l, cb); });
    // The two bad fields do not turn the reply into false, nor do they add a second one.
    EXPECT_EQ(answers(), Answers{true});
    // The good field beside them is stored as usual; the amount that did not parse falls back to
    // 0.
    EXPECT_EQ(sys().gamePresentType, 1);
    EXPECT_EQ(sys().gamePresentAmount, 0);
    EXPECT_TRUE(e().log().contains("value is not a correct type = 12a"));
}

} // namespace
} // namespace quiz::test
