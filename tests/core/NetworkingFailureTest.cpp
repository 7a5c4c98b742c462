// Failures: the server's own codes and the SDK's, the popup each opens, what each choice does (quit, store
// page, retry, false); the store purchase; the offer-wall refresh, which waits for the one reply slot.
#include "core/MenuPopup.h"
#include "engine/core/Time.h"
#include "engine/native/FakePlugin.h"
#include "tests/core/HubRecorder.h"
#include "tests/core/NetworkingFixture.h"

#include <chrono>

namespace quiz::test {
namespace {

using Answers = std::vector<std::optional<bool>>;
using eng::FakeTransport;
// Reply method passed with most calls. What the listener receives is read through answers(), where
// std::nullopt stands for a reply without an argument, as a login gives.
const std::string cb = "onReply";

// The request under way when the failure comes. The same code can end differently by request: -600
// quits the application from a login but replies false from a challenge end.
enum class Subject { Login, StageEnd, ChallengeEnd };

// Adds ways to make a request fail at a chosen moment, and builds expected texts from text keys,
// so the checks hold whatever wording the keys stand for.
class NetworkingFailureTest : public NetworkingTest {
protected:
    // The login or the game end fails with this SDK code: the transfer never comes back, and the SDK's
    // failure callback stands in for it.
    void failsWith(Subject subject, int code) {
        // Set before the request is made. With an answer of its own the transfer could finish
        // first, and the popup would come from that result and not from the code under test.
        web().setDefaultAnswer(FakeTransport::Answer::stalled());
        gameStarted();
        if (subject == Subject::Login) Networking::Login(to(), "onLogin");
        if (subject == Subject::StageEnd) Networking::EndStage(10, false, false, false, 5, to(), cb);
        if (subject == Subject::ChallengeEnd) Networking::EndChallenge(10, to(), cb);
        // A request leaves about 0.016 s after the call. Three frames are 0.05 s, so it is on its
        // way when the failure arrives.
        frames(3);
        sdkFails(code);
        // Gives the popup time to open, so callers can read or press it at once.
        settle();
    }
    // The text with its "[value]" replaced.
    std::string withValue(const char* key, const std::string& value) {
        // The 7 is the length of "[value]". Only the first marker is replaced, a text without one
        // comes back unchanged, and an empty value just removes the marker.
        std::string message = text(key);
        if (auto at = message.find("[value]"); at != std::string::npos) message.replace(at, 7, value);
        return message;
    }
    // The popup text for failures with no message of their own. The marker takes the server code,
    // or another short reason such as the store's.
    std::string irregular(const std::string& code) { return withValue("TEXT_IRREGULAR", code); }
    // A new Android engine whose plug-in answers every call of the method with this text.
    eng::FakePlugin& androidAnswering(const char* method, std::string text) {
        // This replaces the engine and the listener, so anything a test took from them earlier is
        // no longer valid. Call this helper before scripting answers or making requests.
        start(eng::PlatformKind::Android);
        eng::FakePlugin& plugin = eng::FakePlugin::current();
        // The text is captured by value because the parameter ends with this function, while the
        // handler runs later, when the client calls the plug-in.
        plugin.onCall(method, [&plugin, text](const auto& call) { plugin.reply(call, 1, text); });
        return plugin;
    }
    // The order of the keys counts: the result is compared with the shown buttons from first to
    // second, the same order press() uses for its index.
    std::vector<std::string> buttons(std::initializer_list<const char*> keys) {
        std::vector<std::string> out;
        for (const char* key : keys) out.push_back(text(key));
        return out;
    }
    // A game started on the local clock, as the answer of its "new" action leaves it.
    void gameStarted() {
        // The id is text and larger than a signed 32-bit integer holds (2147483647), so a client
        // that turned it into an int on the way could not send it back unchanged.
        sys().gameStageIDStamp = "3000000000";
        // The elapsed time in the end requests is measured from this moment, so it starts near
        // zero here and grows with each attempt.
        sys().gameStartTimeStamp = eng::Time::localNow();
    }
    // The SDK's failure callback, as it reaches the server client.
    void sdkFails(int code) { e().find("_Networking")->sendMessage("onHttpRequestFailed", code); }
};

// ---- the server's codes ----

struct ServerCode {
    // Doubles as the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char* code;
    const char* key; // null: no popup
};

// Without this GoogleTest prints the bytes of the struct, which here are pointers that tell a
// reader nothing and may change from run to run.
void PrintTo(const ServerCode& c, std::ostream* out) { *out << c.code; }

// Every row is returned for the same request, whatever action its code is named after. A new row
// also makes the 24 in the suite's name below out of date.
const ServerCode kServerCodes[] = {
    {"game_stage_new_1", "TEXT_STAGE_ERROR"},
    {"game_stage_new_2", "TEXT_NO_HEART"},
    {"game_stage_new_3", "TEXT_NO_COIN"},
    {"game_stage_end_1", "TEXT_STAGE_ID_ERROR"},
    {"game_time_attack_new_1", "TEXT_NO_HEART"},
    {"game_time_attack_new_2", "TEXT_NO_COIN"},
    {"game_time_attack_end_1", "TEXT_STAGE_ID_ERROR"},
    {"game_challenge_new_1", "TEXT_NO_HEART"},
    {"game_challenge_new_2", "TEXT_NO_COIN"},
    {"game_challenge_end_1", "TEXT_STAGE_ID_ERROR"},
    {"game_survival_new_1", "TEXT_NO_HEART"},
    {"game_survival_new_2", "TEXT_NO_COIN"},
    {"game_survival_end_1", "TEXT_STAGE_ID_ERROR"},
    {"mailbox_open_mail_1", nullptr},
    {"purchase_complete_1", "TEXT_IRREGULAR"},
    {"purchase_complete_2", "TEXT_IRREGULAR"},
    {"purchase_complete_3", "TEXT_IRREGULAR"},
    {"purchase_complete_4", "TEXT_IRREGULAR"},
    {"store_complete_1", "TEXT_IRREGULAR"},
    {"store_complete_2", "TEXT_IRREGULAR"},
    {"entertainment_gift_box_open_1", "TEXT_PRESENT_LEVEL_LESS"},
    {"entertainment_gift_box_open_2", "TEXT_PRESENT_COOLDOWN"},
    {"sign_sign_1", "TEXT_SIGN_ERROR"},
    {"sign_resign_2", "TEXT_SIGN_ERROR"},
};

// The base fixture is a plain test, so the parameter interface is mixed in here to run the same
// body once for each row.
class ServerCodeTable : public NetworkingFailureTest, public ::testing::WithParamInterface<ServerCode> {};

TEST_P(ServerCodeTable, OpensItsMessageAndAnswersFalseAfterOk) {
    const ServerCode& c = GetParam();
    // The action stays sign_sign for all rows, so the popup has to follow from the code alone. The
    // refusal also carries user data, as an answer from the server may.
    answer("sign_sign", refusal(c.code, json(R"({"user_info":{"uid":"u","coin":70}})")));
    // A recognisable value, read again at the end to show that a refused request did not touch it.
    sys().gameSylaGage = 5;
    Networking::SignInEveryday(to(), cb);
    settle();
    // Without a popup there is nothing to confirm, so the false reply must already be there after
    // the wait.
    if (!c.key) {
        EXPECT_FALSE(popupOpen());
        EXPECT_EQ(answers(), Answers{false});
        return;
    }
    ASSERT_TRUE(popupOpen());
    // The irregular text names the code: purchase_complete_1 puts "purchase_complete_1" in place
    // of the marker. The other texts are shown as they are.
    const std::string expected = std::string(c.key) == "TEXT_IRREGULAR" ? irregular(c.code) : text(c.key);
    EXPECT_EQ(popupMessage(), expected);
    EXPECT_EQ(popupButtons(), buttons({"TEXT_BTN_OK"}));
    // The caller must not hear of the failure while the message is open. The false reply follows
    // the press on OK.
    EXPECT_TRUE(answers().empty());
    press(0);
    EXPECT_EQ(answers(), Answers{false});
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(sys().gameSylaGage, 5); // the game's state is left as it was
}

INSTANTIATE_TEST_SUITE_P(Listed24, ServerCodeTable, ::testing::ValuesIn(kServerCodes),
                         [](const auto& info) { return std::string(info.param.code); });

// ---- the SDK's codes: message, exit hint, buttons ----

struct SdkCase {
    const char* name;
    // Decides which request failsWith makes before it reports the code.
    Subject subject;
    int code;
    const char* message; // its text key
    // Goes with a Cancel that quits. A login's Cancel at -300 quits and its text has the hint; a
    // challenge end's Cancel at -100 replies false and its text has none.
    bool hint;           // followed by the exit hint
    // Text keys from the first button to the second. One key means the popup leaves a single way
    // out.
    std::vector<const char*> buttons;
};

void PrintTo(const SdkCase& c, std::ostream* out) { *out << c.name; }

// A code has the same text and buttons whichever request failed. The hint is what varies: a
// challenge end leaves it out for -100, -200 and -300 but shows it for -400. The code -700 shares
// the irregular text with -600.
const SdkCase kSdkCodes[] = {
    {"LoginNetwork", Subject::Login, -100, "TEXT_NETWORK", true, {"TEXT_BTN_RETRY", "TEXT_BTN_CANCEL"}},
    {"LoginTimeOut", Subject::Login, -200, "TEXT_TIME_OUT", true, {"TEXT_BTN_RETRY", "TEXT_BTN_CANCEL"}},
    {"LoginHttp", Subject::Login, -300, "TEXT_HTTP_ERROR", true, {"TEXT_BTN_RETRY", "TEXT_BTN_CANCEL"}},
    {"LoginOldVersion",
     Subject::Login,
     -400,
     "TEXT_OLD_VERSION",
     true,
     {"TEXT_BTN_UPDATE", "TEXT_BTN_CANCEL"}},
    {"LoginAccount", Subject::Login, -500, "TEXT_ACCOUNT", false, {"TEXT_BTN_EXIT"}},
    {"LoginIrregular", Subject::Login, -600, "TEXT_IRREGULAR", false, {"TEXT_BTN_EXIT"}},
    {"StageEndNetwork", Subject::StageEnd, -100, "TEXT_NETWORK", true, {"TEXT_BTN_RETRY", "TEXT_BTN_CANCEL"}},
    {"StageEndTimeOut",
     Subject::StageEnd,
     -200,
     "TEXT_TIME_OUT",
     true,
     {"TEXT_BTN_RETRY", "TEXT_BTN_CANCEL"}},
    {"StageEndHttp", Subject::StageEnd, -300, "TEXT_HTTP_ERROR", true, {"TEXT_BTN_RETRY", "TEXT_BTN_CANCEL"}},
    {"StageEndOldVersion",
     Subject::StageEnd,
     -400,
     "TEXT_OLD_VERSION",
     true,
     {"TEXT_BTN_UPDATE", "TEXT_BTN_CANCEL"}},
    {"ChallengeEndNetwork",
     Subject::ChallengeEnd,
     -100,
     "TEXT_NETWORK",
     false,
     {"TEXT_BTN_RETRY", "TEXT_BTN_CANCEL"}},
    {"ChallengeEndTimeOut",
     Subject::ChallengeEnd,
     -200,
     "TEXT_TIME_OUT",
     false,
     {"TEXT_BTN_RETRY", "TEXT_BTN_CANCEL"}},
    {"ChallengeEndHttp",
     Subject::ChallengeEnd,
     -300,
     "TEXT_HTTP_ERROR",
     false,
     {"TEXT_BTN_RETRY", "TEXT_BTN_CANCEL"}},
    {"ChallengeEndOldVersion",
     Subject::ChallengeEnd,
     -400,
     "TEXT_OLD_VERSION",
     true,
     {"TEXT_BTN_UPDATE", "TEXT_BTN_CANCEL"}},
    {"ChallengeEndAccount", Subject::ChallengeEnd, -500, "TEXT_ACCOUNT", false, {"TEXT_BTN_EXIT"}},
    {"ChallengeEndIrregular", Subject::ChallengeEnd, -600, "TEXT_IRREGULAR", false, {"TEXT_BTN_EXIT"}},
    {"ChallengeEndNameRefused", Subject::ChallengeEnd, -700, "TEXT_IRREGULAR", false, {"TEXT_BTN_EXIT"}},
};

class SdkCodeTable : public NetworkingFailureTest, public ::testing::WithParamInterface<SdkCase> {};

TEST_P(SdkCodeTable, OpensTheMessageWithItsButtons) {
    const SdkCase& c = GetParam();
    failsWith(c.subject, c.code);
    ASSERT_TRUE(popupOpen());
    std::string expected = text(c.message);
    if (std::string(c.message) == "TEXT_IRREGULAR") expected = irregular(""); // no server code: removed
    // The hint follows the message directly, so a space or line break between them has to be part
    // of the texts themselves.
    if (c.hint) expected += text("TEXT_EXIT_HINT");
    EXPECT_EQ(popupMessage(), expected);
    std::vector<std::string> shown;
    // The keys come as a vector here, which the buttons() helper cannot take, since its parameter
    // is an initializer list.
    for (const char* key : c.buttons) shown.push_back(text(key));
    EXPECT_EQ(popupButtons(), shown);
    // A popup left unanswered must not have replied yet. What the choices lead to is tested
    // separately below.
    EXPECT_TRUE(answers().empty());
}

INSTANTIATE_TEST_SUITE_P(Codes, SdkCodeTable, ::testing::ValuesIn(kSdkCodes),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- each choice's effect ----

TEST_F(NetworkingFailureTest, ChoicesQuitReplyFalseOrOpenTheStorePage) {
    // One choice and its one outcome: in each row below the application either quits without a
    // reply, or goes on and the caller gets false.
    struct Case {
        const char* name;
        Subject subject;
        int code;
        int choice;
        bool quits;
        Answers replies;
    };
    const Case cases[] = {
        {"login cancel", Subject::Login, -300, 1, true, {}},
        {"login irregular exit", Subject::Login, -600, 0, true, {}},
        {"stage end cancel", Subject::StageEnd, -200, 1, true, {}},
        {"challenge end cancel", Subject::ChallengeEnd, -100, 1, false, {false}},
        {"account exit", Subject::ChallengeEnd, -500, 0, true, {}},
        {"irregular exit", Subject::ChallengeEnd, -600, 0, false, {false}},
        {"old version cancel", Subject::ChallengeEnd, -400, 1, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each row. A quit request or a recorded reply from the row before
        // would otherwise count for this one.
        start(eng::PlatformKind::Other);
        failsWith(c.subject, c.code);
        press(c.choice);
        EXPECT_EQ(e().platform().quitRequested(), c.quits);
        EXPECT_EQ(answers(), c.replies);
        // None of these choices may open the store page, and that includes the Cancel of the
        // old-version popup.
        EXPECT_TRUE(e().platform().openedUrls().empty());
    }
}

TEST_F(NetworkingFailureTest, UpdateOpensTheStorePageAndShowsThePopupAgain) {
    // The server can ask for the update too: this refusal arrives as an ordinary answer, with no
    // SDK callback involved, and its first button opens the store page.
    answer("game_challenge_get_info", refusal("common_3"));
    Networking::QueryChallenge(to(), cb);
    settle();
    ASSERT_TRUE(popupOpen());
    // Kept for comparing with the second popup, which must say the same.
    const std::string message = popupMessage();
    press(0);
    // The list must hold exactly one address, so a page opened twice would fail as well.
    EXPECT_EQ(e().platform().openedUrls(), std::vector<std::string>{Tamberlyn2::GetAppURL()});
    // press() lets the popup close, so more time has to pass before it can be seen open again.
    settle();
    ASSERT_TRUE(popupOpen()); // the player can still quit
    EXPECT_EQ(popupMessage(), message);
    EXPECT_TRUE(answers().empty());
    press(1);
    EXPECT_TRUE(e().platform().quitRequested());
}

TEST_F(NetworkingFailureTest, AnIrregularAnswerNamesItsServerCode) {
    // This code is not among the listed ones, so it must fall to the irregular text, which names
    // it for the player to report.
    answer("game_challenge_get_info", refusal("game_challenge_get_info_7"));
    Networking::QueryChallenge(to(), cb);
    settle();
    EXPECT_EQ(popupMessage(), irregular("game_challenge_get_info_7"));
}

TEST_F(NetworkingFailureTest, ARetriedStageEndSendsTheSameGameWithALaterElapsed) {
    gameStarted();
    // The retries stay on their way for 1.5 s (90 polls), so the mask can be seen.
    answer("game_stage_end", FakeTransport::Answer::httpStatus(502));
    // Answers of one action are used in the order they were scripted: 502 for the first attempt,
    // 503 for the first retry, success for the second.
    answer("game_stage_end", FakeTransport::Answer{.status = 503, .steps = 90});
    answer("game_stage_end", success(json(R"({"final_score":900,"star":3})")), 90);
    Networking::EndStage(800, true, true, true, 20, to(), cb);
    settle();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(popupOpen());
        // Leaves time between the attempts, so that an elapsed value worked out anew is clearly
        // larger than the one before.
        e().runFor(2.0f); // the player reads the message
        press(0);         // Retry
        // Pressing Retry closes the popup and brings the mask back while the new attempt is under
        // way.
        EXPECT_TRUE(masked());
        // Covers the 1.5 s the answer takes and the 0.8 s the mask needs to close, 2.3 s together.
        settle(2.5f);
    }
    // Three attempts give one reply. The two failures stay between the client and the player.
    EXPECT_EQ(answers(), Answers{true});
    EXPECT_EQ(sys().gameFinalScore, 900);
    const std::vector<eng::Json> sent = payloadsOf("game_stage_end");
    ASSERT_EQ(sent.size(), 3u);
    // Below any elapsed time, so the first payload passes even when it reports 0.
    double previous = -1;
    for (const eng::Json& payload : sent) {
        EXPECT_EQ(payload.find("game_id")->asString(), "3000000000");
        EXPECT_EQ(payload.find("basic_score")->asString(), "800");
        // The number travels as text and has to be parsed before it can be compared.
        const double elapsed = std::stod(payload.find("elapsed")->asString());
        EXPECT_GT(elapsed, previous);
        previous = elapsed;
    }
    // The same base fields again: only the payload and the signature are new.
    const auto requests = requestsOf("game_stage_end");
    EXPECT_EQ(requests[0]->form().value("version"), requests[2]->form().value("version"));
    EXPECT_NE(requests[0]->form().value("hash"), requests[2]->form().value("hash"));
}

TEST_F(NetworkingFailureTest, ARetriedLoginLogsInAgainAndRepliesWithoutArgument) {
    answer("user_register", FakeTransport::Answer::httpStatus(500));
    Networking::Login(to(), "onLogin");
    settle();
    ASSERT_TRUE(popupOpen());
    // Scripted after the first failure has been used up. The 90 polls take 1.5 s, so the mask is
    // still up when it is checked right after the press.
    answer("user_register", success(json(R"({"token":"tok-1"})")), 90);
    scriptLogin(json(R"({"uid":"u-1"})"));
    press(0);
    EXPECT_TRUE(masked());
    settle(3);
    // The login's reply says nothing about success, so the login state and the player id are
    // checked as well.
    EXPECT_EQ(answers(), Answers{std::nullopt});
    EXPECT_TRUE(Networking::IsLogin());
    EXPECT_EQ(Networking::GetPlayerUID(), std::optional<std::string>("u-1"));
}

// ---- purchases ----

TEST_F(NetworkingFailureTest, OffAndroidTheReceiptGoesAtOnceAndSuccessShowsItsPopup) {
    answer("purchase_complete", success());
    Networking::PurchaseItem("p-1", "numarill.d100", to(), cb);
    settle();
    // The server gets its own product id. The store's id, numarill.d100, is not part of this
    // payload, and the two google fields hold fixed texts.
    EXPECT_EQ(payloadOf("purchase_complete"),
              json(R"({"product_id":"p-1","google_payload":"payload","google_signature":"signature"})"));
    ASSERT_TRUE(popupOpen());
    EXPECT_EQ(popupMessage(), text("TEXT_PURCHASE_SUCCESS"));
    // The purchase is already complete on the server, but the caller learns it after the player
    // has confirmed.
    EXPECT_TRUE(answers().empty());
    press(0);
    EXPECT_EQ(answers(), Answers{true});
}

TEST_F(NetworkingFailureTest, OnAndroidTheStoreAnswerDecides) {
    struct Case {
        // A flag and a detail parted by "<sp>". After "true" the detail is the order number:
        // "true<sp>ORDER-9" gives the order_id "ORDER-9".
        const char* store;
        bool sent;
    };
    for (const Case c : {Case{"true<sp>ORDER-9", true}, Case{"false<sp>cancelled", false}}) {
        SCOPED_TRACE(c.store);
        eng::FakePlugin& plugin = androidAnswering("IABPurchase", c.store);
        answer("purchase_complete", success());
        Networking::PurchaseItem("p-1", "numarill.d100", to(), cb);
        settle();
        // The store is asked with its own id, while the server later gets p-1. Swapping the two
        // would break both sides.
        ASSERT_EQ(plugin.last("IABPurchase")->text(2), "numarill.d100");
        ASSERT_TRUE(popupOpen());
        if (c.sent) {
            EXPECT_EQ(payloadOf("purchase_complete"), json(R"({"product_id":"p-1","order_id":"ORDER-9"})"));
            EXPECT_EQ(popupMessage(), text("TEXT_PURCHASE_SUCCESS"));
        } else {
            // A purchase the store did not make must never be reported to the server.
            EXPECT_EQ(count("purchase_complete"), 0u);
            // The store's detail, "cancelled", does not appear: the marker is filled with an empty
            // text.
            EXPECT_EQ(popupMessage(), withValue("TEXT_PURCHASE_FAILED", ""));
        }
        EXPECT_EQ(popupButtons(), buttons({"TEXT_BTN_OK"}));
        press(0);
        EXPECT_EQ(answers(), Answers{c.sent});
    }
}

TEST_F(NetworkingFailureTest, OnAndroidStorePricesFillTheProductsOrShowTheExitPopup) {
    struct Case {
        // Fields are parted by "<sp>" and an item ends with "<end>": store id, title, price.
        const char* items;
        bool found;
    };
    for (const Case c : {Case{"numarill.d100<sp>Gems<sp>NT$30<end>", true}, Case{"", false}}) {
        SCOPED_TRACE(c.items);
        androidAnswering("QueryIAB", c.items);
        // The server's price is "$1" and its google_id matches the store's item, so the price
        // shown afterwards tells which source was used.
        answer("purchase_info", success(json(R"({"products":[{"google_id":"numarill.d100","id":"p1",)"
                                             R"("price":"$1"}],"discount_type":"","discount":0})")));
        Networking::QueryPurchaseInfo(to(), cb);
        settle(2);
        if (c.found) {
            EXPECT_EQ(answers(), Answers{true});
            EXPECT_EQ(sys().shoppingDatas->front()->priceText, "NT$30");
            // Set once the store's prices are in, so later queries can be answered from memory.
            EXPECT_TRUE(Networking::Net().loadOnceFlags[Networking::LOAD_PURCHASE_INFO]);
            continue;
        }
        ASSERT_TRUE(popupOpen());
        // The marker takes this reason, since no server code exists for a failure on the store's
        // side.
        EXPECT_EQ(popupMessage(), irregular("IAB onQueryItems failed"));
        EXPECT_EQ(popupButtons(), buttons({"TEXT_BTN_EXIT"}));
        press(0);
        EXPECT_EQ(answers(), Answers{false});
        EXPECT_FALSE(e().platform().quitRequested()); // the game goes on
    }
}

// ---- the offer-wall refresh ----

class OfferWallRefresh : public NetworkingFailureTest {
protected:
    // Shows the wall first, then delivers the reward by object name, with the amount as text.
    void reward() {
        Networking::ShowOfferWall();
        e().postToNamed("Tamberlyn2RunTime", "onOfferWallReceive", std::string("25"));
    }
    // Counts requests sent, whoever sent them. A test using this must not query the same action
    // itself.
    std::size_t refreshes() const { return count("entertainment_magic_tree_info"); }
};

TEST_F(OfferWallRefresh, WaitsForAPendingRequestThenGoesOnce) {
    HubRecorder* hub = HubRecorder::create(e());
    // The answer takes 40 polls, about 0.67 s, so the reply slot is still taken when the reward
    // arrives and for some time after.
    answer("game_stage_get_all_record", success(json(R"({"stage_all_record":[{"star":1,"score":5}]})")), 40);
    // Answered every time, so an unwanted second refresh would go through normally and show in the
    // count.
    answerAlways("entertainment_magic_tree_info", success(json(R"({"base":3,"exp":10,"level":2})")));
    Networking::QueryStage(to(), cb);
    frames(3);
    reward();
    frames(20);
    // 23 frames have passed since the query, fewer than the 40 polls its answer needs, so the
    // refresh must still be waiting.
    EXPECT_EQ(refreshes(), 0u);
    settle(2);
    EXPECT_EQ(answers(), Answers{true}); // the caller's own answer, stored under its own action
    EXPECT_EQ(sys().GetStageScore(0), 5);
    EXPECT_EQ(refreshes(), 1u);
    // The rank comes from "base", which is 3, and not from "level", which is 2.
    EXPECT_EQ(sys().gameSylaRank, 3);
    EXPECT_EQ(hub->count("resetValueLabel(false)"), 1);
    // More time with nothing pending, to show that the refresh does not repeat itself.
    settle();
    EXPECT_EQ(refreshes(), 1u);
}

TEST_F(OfferWallRefresh, WaitsWhileAPopupIsOpen) {
    answerAlways("entertainment_magic_tree_info", success());
    // Opened directly and not by a failed request, so the popup alone is what holds the refresh
    // back.
    MenuPopup::Menu()->open("message", {text("TEXT_BTN_OK")}, to(), "onOther");
    reward();
    settle();
    // No request is pending here, so a check of the reply slot alone would have let the refresh
    // out.
    EXPECT_EQ(refreshes(), 0u);
    press(0);
    settle();
    EXPECT_EQ(refreshes(), 1u);
}

TEST_F(OfferWallRefresh, WaitsWhileTheMaskShows) {
    answerAlways("entertainment_magic_tree_info", success());
    // Raised by hand with no request behind it, so that the mask is the one thing in the way.
    MenuPopup::Menu()->loading(true, nullptr, "", {});
    reward();
    settle();
    EXPECT_EQ(refreshes(), 0u);
    // The waiting refresh is kept and not dropped, so it goes out once the mask is down.
    MenuPopup::Menu()->loading(false, nullptr, "", {});
    settle();
    EXPECT_EQ(refreshes(), 1u);
}

} // namespace
} // namespace quiz::test
