// The server client against the local game server over real HTTP: the login and the hub's queries, a
// stage game whose end is held past the time-out and retried from the popup, and each of the 36 actions
// once from a rich account on a Wednesday.
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/ui/Builder.h"
#include "sdk/Tamberlyn2.h"
#include "tests/e2e/GameServerProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NetworkingReplies.h"
#include "tests/support/PopupDriver.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace quiz::test {
namespace {

// 2027-01-06 10:00 UTC, a Wednesday: the week's earlier days can be signed again.
constexpr int64_t kWednesday = 1799229600;

// A member of an object; a null when absent.
const eng::Json& at(const eng::Json& object, std::string_view key) {
    // Static because the function returns a reference, which has to stay valid when the key is
    // absent. Otherwise the reference points into the object passed in, so a member of a temporary
    // must be read in the same expression or copied.
    static const eng::Json none;
    const eng::Json* found = object.find(key);
    return found ? *found : none;
}

// Gives each test its own server process and its own engine, joined by real HTTP. Replies land in
// one growing list, replies->answers, so tests recognise a new reply by the list getting longer.
class NetworkingEndToEnd : public ::testing::Test {
protected:
    using Call = std::function<void(eng::Object* listener)>;
    // The reply name passed with every request except the login, which passes "onLogin" and leaves
    // an empty optional in the same list.
    static constexpr const char* cb = "onReply";

    // An ASSERT that fails here skips the test body but not TearDown, which is why TearDown tests
    // engine and server before using them.
    void SetUp() override {
        // The test controls are what setClock, arm, account and requestLog work through, so the
        // tests below depend on them.
        server = std::make_unique<GameServerProcess>(
            GameServerProcess::Options{.testControls = true, .profile = "rich"});
        ASSERT_FALSE(server->url().empty()) << server->errorOutput();
        // Frozen before the client sends anything, so the login and all later requests fall on the
        // same Wednesday.
        ASSERT_TRUE(server->setClock(kWednesday));
        eng::EngineConfig config = headlessConfig();
        config.paced = true;
        config.transport = std::make_shared<eng::CurlTransport>();
        engine = std::make_unique<eng::Engine>(config);
        // Set anew for each test, since every server process picks its own free port, and before
        // the first request goes out.
        Tamberlyn2::SERVER_URL(server->url());
        ui::Builder::root(*engine);
        // The engine owns this component: the pointer is good until TearDown resets the engine.
        replies = engine->createObject("Listener")->addComponent<NetworkingReplies>();
    }
    void TearDown() override {
        if (HasFailure() && engine)
            for (const auto& line : engine->log().lines())
                std::fprintf(stderr, "client log: %s\n", line.c_str());
        // The client goes before the server, so no engine is left running against a stopped
        // process.
        engine.reset();
        if (server) {
            // An empty optional differs from 0, so a server that had to be killed fails the test
            // just as a bad exit status does.
            EXPECT_EQ(server->stop(), 0) << server->errorOutput();
        }
    }

    GameSystem& sys() { return *GameSystem::Sys(); }
    PopupDriver popup() { return PopupDriver(*engine); }

    // The request's reply; a success popup (purchases) is answered with OK. Nothing when none came.
    std::optional<bool> ask(const Call& call) {
        // The list keeps the replies of earlier requests. With 3 answers already there, only a
        // fourth counts as the reply to this call.
        const size_t before = replies->answers.size();
        call(&replies->object());
        // Each round ends with a reply, with a popup that is answered, or with neither, which
        // gives up. The limit keeps a popup that comes back every time from looping for ever.
        for (int round = 0; round < 3; ++round) {
            engine->runUntil([&] { return replies->answers.size() > before || popup().open(); }, 3000, 20.0);
            // Looked at before the popup, so a reply that is already in is returned even if a
            // popup is open too.
            if (replies->answers.size() > before) return replies->answers.back();
            if (!popup().open()) break;
            // Kept so that a failed expectation can print what the game told the player.
            lastPopup = popup().message();
            popup().press(0);
        }
        // The last press may itself have brought the reply, so the list is checked once more
        // before giving up.
        return replies->answers.size() > before ? replies->answers.back() : std::nullopt;
    }
    // Has to be the first request of a test: it waits for the list to hold any answer at all,
    // which would be true at once after another reply.
    void login() {
        Networking::Login(&replies->object(), "onLogin");
        ASSERT_TRUE(engine->runUntil([&] { return !replies->answers.empty(); }, 3000, 20.0));
        ASSERT_EQ(replies->answers.back(), std::nullopt);
        ASSERT_TRUE(Networking::IsLogin());
    }
    // The client wrote no conversion complaint (its own or the SDK's).
    void expectEveryValueUnderstood() {
        // Matches by prefix, so the rest of the complaint, printed on failure, may vary.
        for (const auto& line : engine->log().lines())
            EXPECT_FALSE(line.starts_with("value is not a correct")) << line;
    }

    std::unique_ptr<GameServerProcess> server;
    std::unique_ptr<eng::Engine> engine;
    NetworkingReplies* replies = nullptr;
    // Message of the last popup that ask() answered. ask() does not clear it, so a caller who
    // wants the text of one request empties it first.
    std::string lastPopup;
};

TEST_F(NetworkingEndToEnd, LoginAndTheHubQueries) {
    login();
    // Comparing the optional with true fails both for a reply of false and for no reply at all.
    EXPECT_EQ(ask([](auto l) { Networking::QueryDailyInfo(l, cb); }), true);
    EXPECT_EQ(ask([](auto l) { Networking::QueryAchieveInfo(l, cb); }), true);
    EXPECT_EQ(ask([](auto l) { Networking::QueryRankingDuration(l, cb); }), true);
    // Fatal, because the next two lines dereference both lists.
    ASSERT_TRUE(sys().missionDatas && sys().achieveDatas);
    EXPECT_FALSE(sys().missionDatas->empty());
    EXPECT_FALSE(sys().achieveDatas->empty());
    EXPECT_EQ(sys().rankingDurationTable.size(), 10u);
    EXPECT_EQ(sys().gameStageProgressIndex, 30); // the rich account's app_info, read after the login
    expectEveryValueUnderstood();
}

// The server sits on the first game_stage_end, the client gives up and offers a retry, and the
// retry is answered. The end then reaches the server twice under one game id, and the reward must
// be paid once.
TEST_F(NetworkingEndToEnd, AStageEndHeldPastTheTimeOutIsRetriedOnce) {
    login();
    ASSERT_EQ(ask([](auto l) { Networking::QueryStage(l, cb); }), true);
    ASSERT_EQ(ask([](auto l) { Networking::NewStage(31, {}, l, cb); }), true) << lastPopup;
    const std::string uid = Networking::GetPlayerUID().value_or("");
    // Read after the new game and before its end, so the difference measured later is what the end
    // paid.
    const int coinsBefore = at(at(server->account(uid), "user_info"), "coin").asInt();

    eng::Json hold = eng::Json::object();
    hold.set("kind", "hold");
    hold.set("action", "game_stage_end");
    hold.set("seconds", 6);
    // Arms only the next matching request: the first end is held, and the retry goes through
    // normally.
    ASSERT_TRUE(server->arm(hold));
    engine->runFor(1.0f); // a game's worth of play, shortened
    // Sent without ask(), which would press the popup's first button by itself. Here that button
    // is Retry, and the message and the answer count must be checked before it is pressed.
    Networking::EndStage(1200, true, true, true, 40, &replies->object(), cb);
    ASSERT_TRUE(engine->runUntil([&] { return popup().open(); }, 3000, 20.0));
    EXPECT_EQ(popup().message(), sys().getText("TEXT_TIME_OUT") + sys().getText("TEXT_EXIT_HINT"));
    EXPECT_EQ(replies->answers.size(), 3u); // the login, the record and the new game: the end waits
    ASSERT_TRUE(popup().press(0));          // Retry
    ASSERT_TRUE(engine->runUntil([&] { return replies->answers.size() == 4; }, 3000, 20.0));
    EXPECT_EQ(replies->answers.back(), true);

    // The server logs a request once it has answered it: the held one only when its hold is over, in
    // wall time, whatever the game's clock did meanwhile.
    std::vector<eng::Json> ends;
    // A real-time limit, since the hold runs in another process and stepping the engine would not
    // bring its end nearer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The first pass polls without sleeping, later ones wait 50 ms. The loop stops when both ends
    // are logged or the deadline passes.
    for (bool first = true; ends.size() < 2 && std::chrono::steady_clock::now() < deadline; first = false) {
        if (!first) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Each poll reads the whole log again. Without the clear, a single logged end would count
        // as two after the second poll.
        ends.clear();
        const eng::Json log = server->requestLog();
        for (const eng::Json& entry : log.items())
            if (at(entry, "action").asString() == "game_stage_end") {
                const eng::Json& payload = at(entry, "payload");
                // The payload is accepted either as JSON text, which is parsed, or as a ready
                // value.
                ends.push_back(payload.isString() ? eng::Json::parse(payload.asString()).value : payload);
            }
    }
    // Exactly the held end and its retry. Fatal, because both entries are indexed below.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(at(ends[0], "game_id"), at(ends[1], "game_id"));
    // The retry went out at once and was answered before the hold ended, so it comes first in the log.
    EXPECT_GT(std::stod(at(ends[0], "elapsed").asString()), std::stod(at(ends[1], "elapsed").asString()));

    // Copied into a value, because the account it comes from is a temporary that is gone after
    // this statement.
    const eng::Json after = at(server->account(uid), "user_info");
    // Keeps the next check meaningful: with a reward of 0, paying once and paying twice would look
    // the same. With 1000 coins before and a reward of 50, the account must hold 1050, not 1100.
    EXPECT_GT(sys().gameCoin, 0);
    EXPECT_EQ(at(after, "coin").asInt(), coinsBefore + sys().gameCoin); // counted once
    // The total held on the client's side must agree with the server's account as well.
    EXPECT_EQ(Tamberlyn2::GetGameData()->coin, at(after, "coin").asInt());
    expectEveryValueUnderstood();
}

TEST_F(NetworkingEndToEnd, EachOfTheThirtySixActionsOnceFromARichAccount) {
    login();
    GameSystem& s = sys();
    // Pairs the action name expected in the server's log with the client call that should send it.
    struct Step {
        const char* action;
        Call call;
    };
    // The order matters: each game's end follows its start, and the steps that open mail, sign a
    // past day or buy something use what the preceding query loaded. The calls run later, one by
    // one, so they read the game's state at that moment and not when the table is built.
    const std::vector<Step> steps = {
        {"mission_info", [](auto l) { Networking::QueryDailyInfo(l, cb); }},
        {"achievement_info", [](auto l) { Networking::QueryAchieveInfo(l, cb); }},
        {"game_rank_info", [](auto l) { Networking::QueryRankingDuration(l, cb); }},
        {"game_stage_get_all_record", [](auto l) { Networking::QueryStage(l, cb); }},
        {"game_stage_new",
         [](auto l) {
             Networking::NewStage(1, {0, 3}, l, cb);
         }},
        {"game_stage_end", [](auto l) { Networking::EndStage(900, false, true, true, 25.5f, l, cb); }},
        {"game_time_attack_get_info", [](auto l) { Networking::QueryTimeAttack(l, cb); }},
        {"game_time_attack_new", [](auto l) { Networking::NewTimeAttack(l, cb); }},
        {"game_time_attack_end", [](auto l) { Networking::EndTimeAttack(700, true, 83.25, l, cb); }},
        {"game_challenge_get_info", [](auto l) { Networking::QueryChallenge(l, cb); }},
        {"game_challenge_new", [](auto l) { Networking::NewChallenge(l, cb); }},
        {"game_challenge_end", [](auto l) { Networking::EndChallenge(1500, l, cb); }},
        {"game_survival_get_info", [](auto l) { Networking::QuerySurvival(l, cb); }},
        {"game_survival_new", [](auto l) { Networking::NewSurvival(l, cb); }},
        {"game_survival_end", [](auto l) { Networking::EndSurvival(40, l, cb); }},
        {"mailbox_get_mail", [](auto l) { Networking::QueryMailInfo(l, cb); }},
        {"mailbox_open_mail",
         [&s](auto l) {
             std::vector<std::string> ids;
             if (s.mailDatas)
                 for (const auto& mail : *s.mailDatas) ids.push_back(mail->mailID);
             Networking::OpenMail(ids, l, cb);
         }},
        {"game_rank_list", [](auto l) { Networking::QueryRankingInfo("TEXT_RANK_COINS", l, cb); }},
        {"sign_info", [](auto l) { Networking::QuerySignInfo(l, cb); }},
        {"sign_sign", [](auto l) { Networking::SignInEveryday(l, cb); }},
        {"sign_resign",
         [&s](auto l) {
             // Finds the first unsigned day before today. With today at index 2 and only day 0
             // signed, it stops at 1. The bound is tested first, so the index stays below today's.
             int day = 0;
             while (day < s.gameTodayIndex && s.gameWeekSigned[static_cast<size_t>(day)]) ++day;
             Networking::ReSignIn(day, l, cb);
         }},
        {"purchase_info", [](auto l) { Networking::QueryPurchaseInfo(l, cb); }},
        {"purchase_complete",
         [&s](auto l) {
             // Takes the first product of the list that the purchase_info step has just asked for.
             const auto& product = s.shoppingDatas.value().at(0);
             Networking::PurchaseItem(product->purchaseID, product->productID, l, cb);
         }},
        {"store_info", [](auto l) { Networking::QueryStoreInfo(l, cb); }},
        {"store_complete",
         [&s](auto l) { Networking::ExchangeItem(s.shopCoinDatas.value().at(0)->purchaseID, l, cb); }},
        {"entertainment_gift_box_info", [](auto l) { Networking::QueryPresentInfo(l, cb); }},
        {"entertainment_gift_box_open", [](auto l) { Networking::OpenPresent(l, cb); }},
        {"entertainment_lucky_wheel_info", [](auto l) { Networking::QueryRouletteInfo(l, cb); }},
        {"entertainment_lucky_wheel_draw", [](auto l) { Networking::PlayRoulette(l, cb); }},
        {"entertainment_magic_pool_info", [](auto l) { Networking::QueryMagicPoolInfo(l, cb); }},
        {"entertainment_magic_pool_deal", [](auto l) { Networking::DealMagicPool(l, cb); }},
        {"entertainment_magic_tree_info", [](auto l) { Networking::QuerySylaInfo(l, cb); }},
        {"entertainment_magic_tree_reward", [](auto l) { Networking::GetSylaReward(l, cb); }},
        {"entertainment_magic_tree_pay", [](auto l) { Networking::ChargeSyla(0, l, cb); }},
        {"entertainment_magic_tree_collect_exp", [](auto l) { Networking::ConsumeSylaGage(l, cb); }},
        {"user_set_display_avatar_type", [](auto l) { Networking::SetUsingHeadIcon(1, l, cb); }},
    };
    // Catches a step dropped from the table. An action listed twice shows up below, where its
    // count would be 2.
    ASSERT_EQ(steps.size(), 36u);
    for (const Step& step : steps) {
        // Emptied for each step, so a popup text in the failure message belongs to that step.
        lastPopup.clear();
        EXPECT_EQ(ask(step.call), true) << step.action << (lastPopup.empty() ? "" : ": popup ") << lastPopup;
    }

    // Every action reached the server once, each request signed as the server checks it.
    std::map<std::string, int> seen;
    const eng::Json log = server->requestLog();
    for (const eng::Json& entry : log.items()) {
        EXPECT_TRUE(at(entry, "hash_valid").asBool()) << at(entry, "action").asString();
        // Requests outside the table, such as those of the login, are counted too, under their own
        // names, and do not disturb the check below.
        ++seen[at(entry, "action").asString()];
    }
    // An action that never arrived is inserted with 0 and fails, and one that was sent again fails
    // with 2.
    for (const Step& step : steps) EXPECT_EQ(seen[step.action], 1) << step.action;
    // The last step asked for type 1, and the client's own state must have taken it over.
    EXPECT_EQ(s.useingHeadIcon(), 1);
    expectEveryValueUnderstood();
}

} // namespace
} // namespace quiz::test
