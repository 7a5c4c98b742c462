// The game-server client. Screens call its static requests; each names a server action, packs its
// arguments as JSON and hands them to the SDK's signed request channel behind the connecting mask. The
// answer is stored into GameSystem (or turned into an error popup) and the screen gets its named reply.
// It also wraps the SDK's login, the store purchase, ads, the offer wall and the lobby message.
//
// One kept object "_Networking", made by the first Net(). The code is split by concern: Networking.cpp
// (requests, login, purchases, frame step), NetworkingAnswers.cpp (answers) and NetworkingFailures.cpp
// (failure popups and retry).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/msg/Arg.h"
#include "sdk/Tamberlyn2.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Holds the state of one request at a time and declares the path its answer takes. The listener,
// the callback name and paramStamp are single fields, so a second request before the reply would
// overwrite what the first still needs. An answer arrives at onHttpRequestSuccess, waits for the
// mask to close, and then goes through handleAnswer to the handler that routes() pairs with the
// stamped action. That handler writes GameSystem and returns a Reply, which decides whether the
// listener is told now or after a further step. Login takes the same path but is recognised by an
// empty paramStamp.
class GameSystem;

// Callbacks reach this component by method name, so a handler named in a string has to exist here
// under exactly that name. The static requests and the named callbacks work on the same instance
// fields, which keep their values from one frame to the next while an answer is awaited.
class Networking : public eng::Component {
    ENG_COMPONENT(Networking, eng::Component)
public:
    // Also the key under which handleAnswer finds the action in paramStamp when it picks a route.
    static constexpr const char* KEY_ACTION = "action";
    // The value kept under this key is JSON text, not a parsed object; onRankingInfo parses it
    // again to learn which ranking was asked for.
    static constexpr const char* KEY_PAYLOAD = "payload";
    static constexpr const char* KEY_REAL_ELAPSED = "elapsed";
    // This and the next constant spell the names of two methods declared below. Renaming either
    // method means changing the text as well, because the compiler does not check a name held in a
    // string.
    static constexpr const char* FUNCTION_HTTP_SUCCESS = "onHttpRequestSuccess";
    static constexpr const char* FUNCTION_HTTP_FAILED = "onHttpRequestFailed";

    // Each action needs a row in routes(). An action without one is logged by handleAnswer and
    // answered with false, even though the server accepted the request.
    static constexpr const char* ACTION_STAGE_RECORD = "game_stage_get_all_record";
    static constexpr const char* ACTION_NEW_STAGE = "game_stage_new";
    static constexpr const char* ACTION_END_STAGE = "game_stage_end";
    static constexpr const char* ACTION_TIME_ATK_INFO = "game_time_attack_get_info";
    static constexpr const char* ACTION_NEW_TIME_ATK = "game_time_attack_new";
    static constexpr const char* ACTION_END_TIME_ATK = "game_time_attack_end";
    static constexpr const char* ACTION_CHALLENGE_INFO = "game_challenge_get_info";
    static constexpr const char* ACTION_NEW_CHALLENGE = "game_challenge_new";
    static constexpr const char* ACTION_END_CHALLENGE = "game_challenge_end";
    static constexpr const char* ACTION_SURVIVAL_INFO = "game_survival_get_info";
    static constexpr const char* ACTION_NEW_SURVIVAL = "game_survival_new";
    static constexpr const char* ACTION_END_SURVIVAL = "game_survival_end";
    static constexpr const char* ACTION_MAIL_GET = "mailbox_get_mail";
    static constexpr const char* ACTION_MAIL_OPEN = "mailbox_open_mail";
    // One of three answers kept after the first load: its handler sets a flag in loadOnceFlags.
    // ACTION_PURCHASE_INFO and ACTION_STORE_INFO are the other two.
    static constexpr const char* ACTION_RANKING_DURATION = "game_rank_info";
    static constexpr const char* ACTION_RANKING = "game_rank_list";
    static constexpr const char* ACTION_SIGN_INFO = "sign_info";
    static constexpr const char* ACTION_SIGN_IN = "sign_sign";
    static constexpr const char* ACTION_SIGN_RESIGN = "sign_resign";
    static constexpr const char* ACTION_PURCHASE_INFO = "purchase_info";
    static constexpr const char* ACTION_PURCHASE_COMPLETE = "purchase_complete";
    static constexpr const char* ACTION_STORE_INFO = "store_info";
    // Shares its handler with ACTION_PURCHASE_COMPLETE, so both end in the same success popup
    // before the listener is told.
    static constexpr const char* ACTION_STORE_COMPLETE = "store_complete";
    static constexpr const char* ACTION_PRESENT_INFO = "entertainment_gift_box_info";
    static constexpr const char* ACTION_PRESENT_OPEN = "entertainment_gift_box_open";
    static constexpr const char* ACTION_ROULETTE_INFO = "entertainment_lucky_wheel_info";
    static constexpr const char* ACTION_ROULETTE_PLAY = "entertainment_lucky_wheel_draw";
    static constexpr const char* ACTION_MAGIC_POOL_INFO = "entertainment_magic_pool_info";
    static constexpr const char* ACTION_MAGIC_POOL_DEAL = "entertainment_magic_pool_deal";
    static constexpr const char* ACTION_SYLA_INFO = "entertainment_magic_tree_info";
    static constexpr const char* ACTION_SYLA_REWARD = "entertainment_magic_tree_reward";
    static constexpr const char* ACTION_SYLA_CHARGE = "entertainment_magic_tree_pay";
    static constexpr const char* ACTION_SYLA_USE_GAGE = "entertainment_magic_tree_collect_exp";
    static constexpr const char* ACTION_DAILY_MISSION = "mission_info";
    static constexpr const char* ACTION_ACHIEVE_INFO = "achievement_info";
    static constexpr const char* ACTION_HEAD_ICON = "user_set_display_avatar_type";

    // Each code is the name of an action followed by an underscore and a number:
    // "game_stage_new_2" belongs to ACTION_NEW_STAGE. The numbers count separately for each
    // action, so the same digit means different things under different actions.
    static constexpr const char* ERROR_STAGE_NOT_AVAILABLE = "game_stage_new_1";
    static constexpr const char* ERROR_STAGE_HEART_NOT_ENOUGH = "game_stage_new_2";
    static constexpr const char* ERROR_STAGE_COIN_NOT_ENOUGH = "game_stage_new_3";
    static constexpr const char* ERROR_STAGE_ID_ERROR = "game_stage_end_1";
    static constexpr const char* ERROR_TIME_ATK_HEART_NOT_ENOUGH = "game_time_attack_new_1";
    static constexpr const char* ERROR_TIME_ATK_COIN_NOT_ENOUGH = "game_time_attack_new_2";
    static constexpr const char* ERROR_TIME_ATK_ID_ERROR = "game_time_attack_end_1";
    static constexpr const char* ERROR_CHALLENGE_HEART_NOT_ENOUGH = "game_challenge_new_1";
    static constexpr const char* ERROR_CHALLENGE_COIN_NOT_ENOUGH = "game_challenge_new_2";
    static constexpr const char* ERROR_CHALLENGE_ID_ERROR = "game_challenge_end_1";
    static constexpr const char* ERROR_SURVIVAL_HEART_NOT_ENOUGH = "game_survival_new_1";
    static constexpr const char* ERROR_SURVIVAL_COIN_NOT_ENOUGH = "game_survival_new_2";
    static constexpr const char* ERROR_SURVIVAL_ID_ERROR = "game_survival_end_1";
    static constexpr const char* ERROR_MAIL_ID_ERROR = "mailbox_open_mail_1";
    static constexpr const char* ERROR_PURCHASE_GOOGLE_ERROR = "purchase_complete_1";
    static constexpr const char* ERROR_PURCHASE_SERVER_PRODUCT_ID = "purchase_complete_2";
    static constexpr const char* ERROR_PURCHASE_GOOGLE_PRODUCT_ID = "purchase_complete_3";
    static constexpr const char* ERROR_PURCHASE_GOOGLE_ORDER_ID = "purchase_complete_4";
    static constexpr const char* ERROR_EXCHANGE_ITEM_ERROR = "store_complete_1";
    static constexpr const char* ERROR_EXCHANGE_NOT_ENOUGH_DIA = "store_complete_2";
    static constexpr const char* ERROR_PRESENT_LEVEL_LESS = "entertainment_gift_box_open_1";
    static constexpr const char* ERROR_PRESENT_COOLDOWN = "entertainment_gift_box_open_2";
    static constexpr const char* ERROR_SIGN_CANNOT_SIGN = "sign_sign_1";
    static constexpr const char* ERROR_RESIGN_CANNOT_RESIGN = "sign_resign_2";

    // Positions in loadOnceFlags. They have to stay distinct and below LOAD_MAX_SIZE, or two
    // queries would share a flag or index past the array.
    static constexpr int LOAD_RANKING_DURATION = 0;
    static constexpr int LOAD_PURCHASE_INFO = 1;
    static constexpr int LOAD_STORE_INFO = 2;
    // The number of flags, not a flag itself. A new load-once query takes the value 3 and moves
    // this to 4, which also enlarges loadOnceFlags.
    static constexpr int LOAD_MAX_SIZE = 3;

    // The store product id of the VIP product (setting "vip_product_id").
    static std::string PRODUCT_ID_VIP();

    // The kept singleton, made (with init) on first use.
    static Networking& Net();
    static eng::Singleton<Networking> network;

    // ---- requests: each replies callback(bool) by name to the listener ----

    using Listener = eng::Object*;
    static void QueryStage(Listener listener, const std::string& callback);
    static void NewStage(int stageNumber, const std::vector<int>& usingItems, Listener listener,
                         const std::string& callback);
    static void EndStage(int basicScore, bool isAllCombo, bool isAllCorrect, bool isAllAnswered,
                         float timeLeft, Listener listener, const std::string& callback);
    static void QueryTimeAttack(Listener listener, const std::string& callback);
    static void NewTimeAttack(Listener listener, const std::string& callback);
    static void EndTimeAttack(int basicScore, bool isAllAnswered, double timeDuration, Listener listener,
                              const std::string& callback);
    static void QueryChallenge(Listener listener, const std::string& callback);
    static void NewChallenge(Listener listener, const std::string& callback);
    static void EndChallenge(int basicScore, Listener listener, const std::string& callback);
    static void QuerySurvival(Listener listener, const std::string& callback);
    static void NewSurvival(Listener listener, const std::string& callback);
    static void EndSurvival(int basicScore, Listener listener, const std::string& callback);
    static void QueryMailInfo(Listener listener, const std::string& callback);
    static void OpenMail(const std::vector<std::string>& ids, Listener listener, const std::string& callback);
    static void QueryRankingDuration(Listener listener, const std::string& callback);
    static void QueryRankingInfo(const std::string& type, Listener listener, const std::string& callback);
    static void QuerySignInfo(Listener listener, const std::string& callback);
    static void SignInEveryday(Listener listener, const std::string& callback);
    static void ReSignIn(int resignDayIndex, Listener listener, const std::string& callback);
    static void QueryPurchaseInfo(Listener listener, const std::string& callback);
    static void PurchaseItem(const std::string& purchaseID, const std::string& productID, Listener listener,
                             const std::string& callback);
    static void QueryStoreInfo(Listener listener, const std::string& callback);
    static void ExchangeItem(const std::string& itemID, Listener listener, const std::string& callback);
    static void QueryPresentInfo(Listener listener, const std::string& callback);
    static void OpenPresent(Listener listener, const std::string& callback);
    static void QueryRouletteInfo(Listener listener, const std::string& callback);
    static void PlayRoulette(Listener listener, const std::string& callback);
    static void QueryMagicPoolInfo(Listener listener, const std::string& callback);
    static void DealMagicPool(Listener listener, const std::string& callback);
    static void QuerySylaInfo(Listener listener, const std::string& callback);
    static void GetSylaReward(Listener listener, const std::string& callback);
    static void ChargeSyla(int chargeType, Listener listener, const std::string& callback);
    static void ConsumeSylaGage(Listener listener, const std::string& callback);
    static void QueryDailyInfo(Listener listener, const std::string& callback);
    static void QueryAchieveInfo(Listener listener, const std::string& callback);
    static void SetUsingHeadIcon(int headIcon, Listener listener, const std::string& callback);

    // ---- login, account and the SDK's services ----

    // Replies callback() without argument.
    static void Login(Listener listener, const std::string& callback);
    static bool IsLogin();
    static void ResetLoadingOptimize();
    // None without an account record.
    static std::optional<std::string> GetPlayerUID();
    static std::string GetPlayerName();
    static eng::Ref<eng::Texture> GetPlayerImage();
    static bool IsShowAd();
    static int GetUnreadMailCount();
    static void ShowInterstitialAd();
    static void ShowOfferWall();
    static void ConfirmLobbyPopupMessage();

    // ---- converters of loosely typed answer values ----

    // The text with its "[value]" replaced.
    static std::string replaced(std::string text, const std::string& value);
    // Takes a pointer so that the result of Json::find can be passed straight in. Values beyond 32
    // bits are limited to the nearest int instead of wrapping; use toLong for ids, experience
    // totals and dates.
    static int toInt(const eng::Json* value);
    // Whole numbers in 64 bits: ids and dates that do not fit 32.
    static int64_t toLong(const eng::Json* value);
    // Gives 0 when the value cannot be read as a number, so a caller cannot tell a bad value from
    // a real 0.
    static float toFloat(const eng::Json* value);
    // Gives an empty text when the value cannot be read as one; the failure shows up in the log
    // and not in the result.
    static std::string toString(const eng::Json* value);

    // ---- named callbacks ----

    static void bindMethods(eng::ClassInfo& c);
    void onDelayHttpRequest();
    void onDevLoginSuccess();
    void onLoginSuccess();
    // First stop of a request's answer. It stores nothing yet: the payload travels through the
    // mask and comes back in onHttpSuccessLoadingClose, so popups and replies do not appear while
    // the mask is still up.
    void onHttpRequestSuccess(eng::Json payload);
    // Reached from a request and from a login alike; handleAnswer tells them apart by paramStamp.
    void onHttpSuccessLoadingClose(eng::Json payload);
    void onHttpRequestFailed(int code);
    void onHttpFailedLoadingClose(int code);
    void onPopupBack(int selection);
    void onOfferwallReward(int reward);
    void onOfferwallRefresh(bool success);
    void onPurchaseItem(eng::Arg::StringList purchase);
    void onPurchaseFailedLoadingClose();
    // Each row describes one store product, with its product id at position 0 and its price text
    // at position 2. An empty table means the price query failed.
    void onQueryItems(eng::Arg::StringTable items);
    // Finishes the purchase-info answer that onPurchaseInfo left open with Reply::Later, so it has
    // to end in a reply on each path.
    void onQueryItemsLoadingClose(eng::Arg::StringTable items);
    // The button index is ignored. It exists so that a popup can end a request with success, as
    // onPurchaseComplete does.
    void callbackTrue(int selection);
    // The counterpart for a popup that ends a request with failure, as after a failed price query.
    void callbackFalse(int selection);
    // Reserved for a store that verifies purchases itself; nothing calls it.
    void purchaseCompleteAwaitingVerificationEvent(const std::string& purchaseData,
                                                   const std::string& signature);

    // ---- fields ----

    eng::Ref<eng::Object> listener;
    // Despite its name this is used for both outcomes: reply sends it with true or false, and
    // replyLogin sends it without an argument.
    std::string callbackOnSuccess;
    // Turns true in onLoginSuccess, before the login payload has been stored; the listener hears
    // of the login only later, from replyLogin.
    bool isLoginSuccess = false;
    // The parameters of the current request, kept until its answer is stored. handleAnswer reads
    // the action from it and onRankingInfo the payload, so changing it earlier would send the
    // answer to the wrong handler.
    Tamberlyn2::Parameters paramStamp; // empty for the login
    int errorStamp = -1;
    bool cancelToExit = false;
    std::string purchaseIDStamp;
    float admobCooldown = 0;
    // Starts all false. A flag is set only once its data is complete; on Android the purchase flag
    // therefore waits for the store prices, and a failed price query leaves it unset.
    std::array<bool, LOAD_MAX_SIZE> loadOnceFlags{};
    bool offerwallRefreshFlag = false;
    int consumeRetryCount = 0;
    std::string consumeSkuStamp;
    std::string consumeJsonStamp;
    std::string consumeSignatureStamp;

protected:
    void update() override;

private:
    // What a handler wants done after storing. True and False are sent to the listener at once.
    // Later means that a popup or another query is still running, and whatever ends it must call
    // reply, or the listener is never told and pending_ stays set.
    enum class Reply { True, False, Later };
    using Handler = Reply (Networking::*)(const eng::Json& payload);
    // The action is a view and not a copy. That holds because the rows point at the string
    // constants above, which live as long as the program; a row built from a temporary string
    // would dangle.
    struct Route {
        std::string_view action;
        Handler handler;
    };
    static const std::vector<Route>& routes();

    void init();

    // Request road.
    void target(Listener listener, const std::string& callback);
    static void request(const char* action, Listener listener, const std::string& callback);
    static void request(const char* action, const eng::Json& payload, Listener listener,
                        const std::string& callback);
    // A load-once query: true at once while its answer is kept, else a request.
    static void requestOnce(int flag, const char* action, Listener listener, const std::string& callback);
    void httpRequest(Tamberlyn2::Parameters table, bool showMask = true);
    void sendParamStamp();
    static std::string elapsedText();
    static eng::Json gameEnd(int basicScore);
    bool idle() const;
    static GameSystem& sys();

    // The connecting mask and the popup; a reply by name to this object once the mask has closed or the
    // player has answered.
    void mask(bool active, const char* callback = nullptr, eng::Arg param = {});
    void showMessage(const std::string& message, const char* button, const char* callback);
    // Two buttons: the first and "TEXT_BTN_CANCEL"; the answer goes to "onPopupBack".
    void showQuestion(const std::string& message, const char* first);

    // Answers (NetworkingAnswers.cpp).
    void handleAnswer(const eng::Json& payload);
    // Runs before the action's own handler. Fields that both write, such as gamePresentCooldown or
    // gameSylaNextReward, therefore end with the value from the handler.
    void storeAppInfo(const eng::Json& info);
    // Takes the total number of completed stages and may report several achievements in one call.
    // Each is reported at most once per run.
    void reportAchievements(int completeStage);
    // Announces finished achievements and missions that any answer may carry, whatever action was
    // asked for.
    void scheduleNotices(const eng::Json& payload);
    // Ends a request. Call it once per request, after everything is stored, because the listener
    // may read GameSystem as soon as it is told.
    void reply(bool success);
    // Separate from reply because login listeners expect a callback without the bool.
    void replyLogin();
    // Needs shoppingDatas to be filled already, since the product ids to ask for are taken from
    // it.
    void queryStorePrices();
    Reply onStageRecord(const eng::Json& payload);
    // Shared by all four modes; the started game is identified by its id alone, so nothing here
    // depends on the mode.
    Reply onNewGame(const eng::Json& payload);
    Reply onEndStage(const eng::Json& payload);
    // The common part of the three mode screens. The caller passes what differs: its best result
    // as text, the placeholder for an unranked player, and a function that turns a top-three entry
    // into text.
    void storeModeInfo(const eng::Json& payload, std::string bestResult, const char* unranked,
                       std::string (*result)(const eng::Json& entry));
    // The part that the info and charge answers have in common. The gage is not among it, so
    // onSylaInfo stores that itself.
    void storeSyla(const eng::Json& payload);
    Reply onTimeAttackInfo(const eng::Json& payload);
    Reply onScoreModeInfo(const eng::Json& payload);
    Reply onEndTimeAttack(const eng::Json& payload);
    Reply onEndScoreMode(const eng::Json& payload);
    Reply onMailInfo(const eng::Json& payload);
    Reply onRankingDuration(const eng::Json& payload);
    Reply onRankingInfo(const eng::Json& payload);
    Reply onSignInfo(const eng::Json& payload);
    Reply onPurchaseInfo(const eng::Json& payload);
    // Returns Later: the listener gets true only after the player has closed the success popup.
    Reply onPurchaseComplete(const eng::Json& payload);
    Reply onStoreInfo(const eng::Json& payload);
    Reply onPresentInfo(const eng::Json& payload);
    Reply onPresentOpen(const eng::Json& payload);
    Reply onRouletteInfo(const eng::Json& payload);
    Reply onRoulettePlay(const eng::Json& payload);
    Reply onMagicPoolInfo(const eng::Json& payload);
    Reply onSylaInfo(const eng::Json& payload);
    Reply onSylaReward(const eng::Json& payload);
    Reply onSylaCharge(const eng::Json& payload);
    Reply onSylaUseGage(const eng::Json& payload);
    Reply onDailyMission(const eng::Json& payload);
    Reply onAchieveInfo(const eng::Json& payload);
    // For actions where success itself is the whole answer.
    Reply onNothingToStore(const eng::Json& payload);

    // Failures (NetworkingFailures.cpp).
    bool showServerCode(const std::string& code);
    void showSdkCode(int code);
    void retry();
    void quit();

    // A request or login is on its way or waits for the player's answer to its popup.
    bool pending_ = false;
    // Game-service achievements already reported in this run.
    std::array<bool, 9> achievementReported_{};
};
