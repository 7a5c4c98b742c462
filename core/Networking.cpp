// Networking: the singleton, the request road and the 36 requests, the login, the account accessors,
// the store purchase and the frame step.
#include "core/Networking.h"

#include "core/AnswerRecords.h"
#include "core/GameMenuHub.h"
#include "core/GameRules.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "sdk/SdkSettings.h"
#include "toolkit/GAudio.h"

#include <algorithm>
#include <chrono>

eng::Singleton<Networking> Networking::network{"_Networking", eng::Singleton<Networking>::Kept,
                                               [](Networking& net) { net.init(); }};

Networking& Networking::Net() { return network.get(); }

std::string Networking::PRODUCT_ID_VIP() { return SdkSettings::text("vip_product_id"); }

// Replies from the SDK, the invoke timer and MenuPopup find their handler by these names. A
// handler renamed here must be renamed in the strings that ask for it too; the two FUNCTION_
// constants spare that for the common success and failure replies.
void Networking::bindMethods(eng::ClassInfo& c) {
    c.bind("onDelayHttpRequest", &Networking::onDelayHttpRequest);
    c.bind("onDevLoginSuccess", &Networking::onDevLoginSuccess);
    c.bind("onLoginSuccess", &Networking::onLoginSuccess);
    c.bind(FUNCTION_HTTP_SUCCESS, &Networking::onHttpRequestSuccess);
    c.bind("onHttpSuccessLoadingClose", &Networking::onHttpSuccessLoadingClose);
    c.bind(FUNCTION_HTTP_FAILED, &Networking::onHttpRequestFailed);
    c.bind("onHttpFailedLoadingClose", &Networking::onHttpFailedLoadingClose);
    c.bind("onPopupBack", &Networking::onPopupBack);
    c.bind("onOfferwallReward", &Networking::onOfferwallReward);
    c.bind("onOfferwallRefresh", &Networking::onOfferwallRefresh);
    c.bind("onPurchaseItem", &Networking::onPurchaseItem);
    c.bind("onPurchaseFailedLoadingClose", &Networking::onPurchaseFailedLoadingClose);
    c.bind("onQueryItems", &Networking::onQueryItems);
    c.bind("onQueryItemsLoadingClose", &Networking::onQueryItemsLoadingClose);
    c.bind("callbackTrue", &Networking::callbackTrue);
    c.bind("callbackFalse", &Networking::callbackFalse);
}

void Networking::init() {
    isLoginSuccess = false;
    Tamberlyn2::DEV_GAME_ID = SdkSettings::text("dev_game_id");
    Tamberlyn2::DEV_USER_NAME = SdkSettings::text("dev_user_name");
    Tamberlyn2::DEV_DEBUG(false);
    Tamberlyn2::LINK_RELEASE_DATABASE = true;
    Tamberlyn2::InitializeWithAppKey(SdkSettings::text("app_key"), SdkSettings::text("hash_key"));
    GameSystem& sys = *GameSystem::Sys();
    // Language 0 selects traditional Chinese; any other value selects English.
    Tamberlyn2::LanguageSetting(sys.language() != 0 ? Tamberlyn2::Language::EN_US
                                                    : Tamberlyn2::Language::ZH_TW);
    Tamberlyn2::InitOfferWall(SdkSettings::text("offerwall_app_id"),
                              SdkSettings::text("offerwall_secret_key"),
                              SdkSettings::text("analytics_tracking_id"), SdkSettings::text("ad_unit_id"),
                              SdkSettings::text("survey_api_key"));
    GAudio::setBGMVolume(sys.music() ? 1.0f : 0.0f);
    GAudio::setSFXVolume(sys.sound() ? 1.0f : 0.0f);
    // All flags down: the first requestOnce for each list goes to the server.
    loadOnceFlags = {};
}

// ---- request road ----

void Networking::target(Listener to, const std::string& callback) {
    // There is a single reply slot: a request made before the last one has answered takes it over,
    // and the earlier listener is no longer known here.
    listener = to;
    callbackOnSuccess = callback;
}

void Networking::request(const char* action, Listener to, const std::string& callback) {
    Networking& net = Net();
    net.target(to, callback);
    net.httpRequest({{KEY_ACTION, action}});
}

void Networking::request(const char* action, const eng::Json& payload, Listener to,
                         const std::string& callback) {
    Networking& net = Net();
    net.target(to, callback);
    net.httpRequest({{KEY_ACTION, action}, {KEY_PAYLOAD, payload.dump()}});
}

// Saves a round trip for data that is loaded already: with loadOnceFlags[flag] set, the listener
// gets true straight away, with no mask and no change to the reply slot. Here the flag is just
// read; ResetLoadingOptimize clears all of them, so the next query asks the server again.
void Networking::requestOnce(int flag, const char* action, Listener to, const std::string& callback) {
    if (Net().loadOnceFlags[flag]) {
        if (to) to->sendMessage(callback, true);
        return;
    }
    request(action, to, callback);
}

// Stores the table, then sends it later from sendParamStamp, either after a short timer or after
// the editor's login. pending_ goes up at once, so idle() is false while the request waits.
// Callers set the reply slot beforehand.
void Networking::httpRequest(Tamberlyn2::Parameters table, bool showMask) {
    paramStamp = std::move(table);
    pending_ = true;
    // onPurchaseItem passes false, as the mask from PurchaseItem is still up.
    if (showMask) mask(true);
    // A request made before the last one left replaces it: only one send may follow.
    cancelInvoke("onDelayHttpRequest");
    // In the Windows editor the first request logs in first; onDevLoginSuccess then sets
    // isLoginSuccess and sends the waiting table, so later requests take the timer below.
    if (engine().platform().kind == eng::PlatformKind::WindowsEditor && !isLoginSuccess) {
        Tamberlyn2::Login(&object(), "onDevLoginSuccess", FUNCTION_HTTP_FAILED);
        return;
    }
    invoke("onDelayHttpRequest", 0.016f);
}

void Networking::onDelayHttpRequest() { sendParamStamp(); }

void Networking::onDevLoginSuccess() {
    isLoginSuccess = true;
    sendParamStamp();
}

// Reads paramStamp at the time of sending, so what goes out is the table stored last.
void Networking::sendParamStamp() {
    Tamberlyn2::HttpRequestToServer(paramStamp, &object(), FUNCTION_HTTP_SUCCESS, FUNCTION_HTTP_FAILED);
}

std::string Networking::elapsedText() {
    // duration<double> counts in seconds with fractions: a game begun 1 min 30.5 s ago gives 90.5.
    const std::chrono::duration<double> elapsed =
        eng::Time::localNow() - GameSystem::Sys()->gameStartTimeStamp;
    return GameRules::NumberText(elapsed.count());
}

// Shared by EndChallenge and EndSurvival. The score goes in as a number here, whereas EndStage
// sends it as text; keep each as its action has it.
eng::Json Networking::gameEnd(int basicScore) {
    eng::Json payload = eng::Json::object();
    payload.set("game_id", GameSystem::Sys()->gameStageIDStamp);
    payload.set("basic_score", basicScore);
    payload.set("active_time", GameRules::NumberText(GameSystem::Sys()->activeTime()));
    payload.set(KEY_REAL_ELAPSED, elapsedText());
    return payload;
}

// ---- the requests ----

void Networking::QueryStage(Listener to, const std::string& callback) {
    request(ACTION_STAGE_RECORD, to, callback);
}

// Boosters travel as separate keys set to true, beside the stage number as text: stage 12 with no
// items gives just "stage": "12".
void Networking::NewStage(int stageNumber, const std::vector<int>& usingItems, Listener to,
                          const std::string& callback) {
    eng::Json payload = eng::Json::object();
    payload.set("stage", std::to_string(stageNumber));
    for (int item : usingItems) {
        const std::string_view key = GameRules::StageBoosterKey(item);
        if (!key.empty()) payload.set(key, true);
    }
    request(ACTION_NEW_STAGE, payload, to, callback);
}

void Networking::EndStage(int basicScore, bool isAllCombo, bool isAllCorrect, bool isAllAnswered,
                          float timeLeft, Listener to, const std::string& callback) {
    GameSystem& sys = *GameSystem::Sys();
    eng::Json payload = eng::Json::object();
    payload.set("game_id", sys.gameStageIDStamp);
    payload.set("basic_score", std::to_string(basicScore));
    payload.set("all_combo", isAllCombo);
    payload.set("all_correct", isAllCorrect);
    payload.set("all_answer", isAllAnswered);
    payload.set("time_left_percent", GameRules::NumberText(timeLeft));
    payload.set("active_time", GameRules::NumberText(sys.activeTime()));
    payload.set(KEY_REAL_ELAPSED, elapsedText());
    request(ACTION_END_STAGE, payload, to, callback);
}

void Networking::QueryTimeAttack(Listener to, const std::string& callback) {
    request(ACTION_TIME_ATK_INFO, to, callback);
}

void Networking::NewTimeAttack(Listener to, const std::string& callback) {
    request(ACTION_NEW_TIME_ATK, to, callback);
}

void Networking::EndTimeAttack(int basicScore, bool isAllAnswered, double timeDuration, Listener to,
                               const std::string& callback) {
    GameSystem& sys = *GameSystem::Sys();
    eng::Json payload = eng::Json::object();
    payload.set("game_id", sys.gameStageIDStamp);
    payload.set("all_answer", isAllAnswered);
    payload.set("time", timeDuration);
    payload.set("basic_score", basicScore);
    payload.set("active_time", GameRules::NumberText(sys.activeTime()));
    payload.set(KEY_REAL_ELAPSED, elapsedText());
    request(ACTION_END_TIME_ATK, payload, to, callback);
}

void Networking::QueryChallenge(Listener to, const std::string& callback) {
    request(ACTION_CHALLENGE_INFO, to, callback);
}

void Networking::NewChallenge(Listener to, const std::string& callback) {
    request(ACTION_NEW_CHALLENGE, to, callback);
}

void Networking::EndChallenge(int basicScore, Listener to, const std::string& callback) {
    request(ACTION_END_CHALLENGE, gameEnd(basicScore), to, callback);
}

void Networking::QuerySurvival(Listener to, const std::string& callback) {
    request(ACTION_SURVIVAL_INFO, to, callback);
}

void Networking::NewSurvival(Listener to, const std::string& callback) {
    request(ACTION_NEW_SURVIVAL, to, callback);
}

void Networking::EndSurvival(int basicScore, Listener to, const std::string& callback) {
    request(ACTION_END_SURVIVAL, gameEnd(basicScore), to, callback);
}

void Networking::QueryMailInfo(Listener to, const std::string& callback) {
    request(ACTION_MAIL_GET, to, callback);
}

void Networking::OpenMail(const std::vector<std::string>& ids, Listener to, const std::string& callback) {
    // One request opens the whole batch; an empty ids still sends an empty list.
    eng::Json list = eng::Json::array();
    for (const std::string& id : ids) list.push_back(id);
    eng::Json payload = eng::Json::object();
    payload.set("mail_ids", std::move(list));
    request(ACTION_MAIL_OPEN, payload, to, callback);
}

void Networking::QueryRankingDuration(Listener to, const std::string& callback) {
    requestOnce(LOAD_RANKING_DURATION, ACTION_RANKING_DURATION, to, callback);
}

void Networking::QueryRankingInfo(const std::string& type, Listener to, const std::string& callback) {
    eng::Json payload = eng::Json::object();
    payload.set("type", AnswerRecords::rankingServerKey(type));
    request(ACTION_RANKING, payload, to, callback);
}

void Networking::QuerySignInfo(Listener to, const std::string& callback) {
    request(ACTION_SIGN_INFO, to, callback);
}

void Networking::SignInEveryday(Listener to, const std::string& callback) {
    eng::Json payload = eng::Json::object();
    // gameTodayIndex counts from 0 and the server's days from 1: index 0 is sent as day 1, index 6
    // as day 7.
    payload.set("day", GameSystem::Sys()->gameTodayIndex + 1);
    request(ACTION_SIGN_IN, payload, to, callback);
}

// Takes a zero-based index too, so callers must not add the 1 themselves.
void Networking::ReSignIn(int resignDayIndex, Listener to, const std::string& callback) {
    eng::Json payload = eng::Json::object();
    payload.set("day", resignDayIndex + 1);
    request(ACTION_SIGN_RESIGN, payload, to, callback);
}

void Networking::QueryPurchaseInfo(Listener to, const std::string& callback) {
    requestOnce(LOAD_PURCHASE_INFO, ACTION_PURCHASE_INFO, to, callback);
}

void Networking::QueryStoreInfo(Listener to, const std::string& callback) {
    requestOnce(LOAD_STORE_INFO, ACTION_STORE_INFO, to, callback);
}

void Networking::ExchangeItem(const std::string& itemID, Listener to, const std::string& callback) {
    eng::Json payload = eng::Json::object();
    payload.set("item_id", itemID);
    request(ACTION_STORE_COMPLETE, payload, to, callback);
}

void Networking::QueryPresentInfo(Listener to, const std::string& callback) {
    request(ACTION_PRESENT_INFO, to, callback);
}

void Networking::OpenPresent(Listener to, const std::string& callback) {
    request(ACTION_PRESENT_OPEN, to, callback);
}

void Networking::QueryRouletteInfo(Listener to, const std::string& callback) {
    request(ACTION_ROULETTE_INFO, to, callback);
}

void Networking::PlayRoulette(Listener to, const std::string& callback) {
    eng::Json payload = eng::Json::object();
    // The id comes from GameSystem and not from the caller, so it has to be stored there before a
    // spin.
    payload.set("id", GameSystem::Sys()->gameRouletteID);
    request(ACTION_ROULETTE_PLAY, payload, to, callback);
}

void Networking::QueryMagicPoolInfo(Listener to, const std::string& callback) {
    request(ACTION_MAGIC_POOL_INFO, to, callback);
}

void Networking::DealMagicPool(Listener to, const std::string& callback) {
    request(ACTION_MAGIC_POOL_DEAL, to, callback);
}

void Networking::QuerySylaInfo(Listener to, const std::string& callback) {
    request(ACTION_SYLA_INFO, to, callback);
}

void Networking::GetSylaReward(Listener to, const std::string& callback) {
    request(ACTION_SYLA_REWARD, to, callback);
}

void Networking::ChargeSyla(int chargeType, Listener to, const std::string& callback) {
    eng::Json payload = eng::Json::object();
    // 0 is "few_coin", 1 is "more_coin"; every other value, negative ones included, falls to
    // "diamond".
    payload.set("type", chargeType == 0 ? "few_coin" : chargeType == 1 ? "more_coin" : "diamond");
    request(ACTION_SYLA_CHARGE, payload, to, callback);
}

void Networking::ConsumeSylaGage(Listener to, const std::string& callback) {
    request(ACTION_SYLA_USE_GAGE, to, callback);
}

void Networking::QueryDailyInfo(Listener to, const std::string& callback) {
    request(ACTION_DAILY_MISSION, to, callback);
}

void Networking::QueryAchieveInfo(Listener to, const std::string& callback) {
    request(ACTION_ACHIEVE_INFO, to, callback);
}

void Networking::SetUsingHeadIcon(int headIcon, Listener to, const std::string& callback) {
    eng::Json payload = eng::Json::object();
    // 0 is "system" and 1 is "network"; whatever else comes in is sent as "custom".
    payload.set("display_avatar_type", headIcon == 0 ? "system" : headIcon == 1 ? "network" : "custom");
    request(ACTION_HEAD_ICON, payload, to, callback);
}

// ---- login and account ----

void Networking::Login(Listener to, const std::string& callback) {
    Networking& net = Net();
    net.target(to, callback);
    // Login bypasses httpRequest, so it repeats its bookkeeping. The old table is emptied, and the
    // timer below must be cancelled with it, or onDelayHttpRequest would send an empty table
    // during the login.
    net.paramStamp.clear();
    net.pending_ = true;
    net.cancelInvoke("onDelayHttpRequest");
    net.mask(true);
    Tamberlyn2::Login(&net.object(), "onLoginSuccess", FUNCTION_HTTP_FAILED);
}

bool Networking::IsLogin() { return Net().isLoginSuccess; }

void Networking::ResetLoadingOptimize() { Net().loadOnceFlags = {}; }

// Empty until the SDK has game data; unlike the name and the mail count there is no default value,
// so the caller has to handle that case.
std::optional<std::string> Networking::GetPlayerUID() {
    if (auto data = Tamberlyn2::GetGameData()) return data->uid;
    return std::nullopt;
}

std::string Networking::GetPlayerName() {
    if (auto data = Tamberlyn2::GetGameData()) return data->playerName;
    return "Player";
}

eng::Ref<eng::Texture> Networking::GetPlayerImage() {
    if (auto user = Tamberlyn2::GetPlatformUser()) return user->image;
    return {};
}

// Without game data the answer is true, so ShowInterstitialAd still asks for an ad when the
// player's status is unknown.
bool Networking::IsShowAd() {
    if (auto data = Tamberlyn2::GetGameData()) return data->hasAd;
    return true;
}

int Networking::GetUnreadMailCount() {
    if (auto data = Tamberlyn2::GetGameData()) return data->unreadMailCount;
    return 0;
}

void Networking::ShowInterstitialAd() {
    if (IsShowAd()) Tamberlyn2::ShowAd();
}

// Leaves the reply slot and pending_ alone, so the offerwall can be opened without disturbing a
// request; its answer arrives in onOfferwallReward.
void Networking::ShowOfferWall() { Tamberlyn2::ShowOfferWall(&Net().object(), "onOfferwallReward"); }

void Networking::ConfirmLobbyPopupMessage() {
    Tamberlyn2::ConfirmLobbyPopupMessage(&Net().object(), "onOfferwallReward");
}

// The amount is ignored: the refresh in update() asks the server instead. Several rewards before
// that raise the same flag and cost one refresh.
void Networking::onOfferwallReward(int) { offerwallRefreshFlag = true; }

void Networking::onOfferwallRefresh(bool) {
    if (GameMenuHub* hub = GameMenuHub::Instance()) hub->resetValueLabel(false);
}

// ---- purchase ----

void Networking::PurchaseItem(const std::string& purchaseID, const std::string& productID, Listener to,
                              const std::string& callback) {
    Networking& net = Net();
    net.target(to, callback);
    // Kept for onPurchaseItem: the store is asked with productID, but the server is told
    // purchaseID, and the store's answer brings a result and an order id, not this.
    net.purchaseIDStamp = purchaseID;
    if (net.engine().platform().kind == eng::PlatformKind::Android) {
        // httpRequest is not reached until the store has answered, so pending_ and the mask are
        // raised here; otherwise update() could start a refresh and take the reply slot in
        // between.
        net.pending_ = true;
        net.mask(true);
        Tamberlyn2::PurchaseItem(&net.object(), "onPurchaseItem", productID);
        return;
    }
    // No store off Android: every build here talks to the local game server, which takes this receipt.
    eng::Json payload = eng::Json::object();
    payload.set("product_id", purchaseID);
    payload.set("google_payload", "payload");
    payload.set("google_signature", "signature");
    net.httpRequest({{KEY_ACTION, ACTION_PURCHASE_COMPLETE}, {KEY_PAYLOAD, payload.dump()}});
}

void Networking::onPurchaseItem(eng::Arg::StringList purchase) {
    // The SDK turns a short answer into {"false", ""}; only the first entry decides.
    if (purchase.size() >= 2 && purchase[0] == "true") {
        eng::Json payload = eng::Json::object();
        payload.set("product_id", purchaseIDStamp);
        payload.set("order_id", purchase[1]);
        httpRequest({{KEY_ACTION, ACTION_PURCHASE_COMPLETE}, {KEY_PAYLOAD, payload.dump()}}, false);
        return;
    }
    // The failure message waits until the mask has gone, since one popup serves both.
    mask(false, "onPurchaseFailedLoadingClose");
}

void Networking::onPurchaseFailedLoadingClose() {
    // An empty value drops the [value] tag from the text.
    showMessage(replaced(sys().getText("TEXT_PURCHASE_FAILED"), ""), "TEXT_BTN_OK", "callbackFalse");
}

void Networking::purchaseCompleteAwaitingVerificationEvent(const std::string&, const std::string&) {}

// ---- frame step ----

void Networking::update() {
    // Counts down in real time and stops at 0: with 0.01 s left and a 0.016 s frame the result is
    // 0, not -0.006.
    admobCooldown = std::max(0.0f, admobCooldown - sys().getRealTimeDelta());
    // The refresh takes the one reply slot, so it waits until nothing else needs it.
    if (offerwallRefreshFlag && idle()) {
        // Lowered before the query, so a reward that comes in while it runs raises it again and
        // gets its own refresh.
        offerwallRefreshFlag = false;
        QuerySylaInfo(&object(), "onOfferwallRefresh");
    }
}

// Uses Current(), which makes nothing, because update() may ask each frame; Menu() would create
// the popup. Having no popup counts as idle, while an open window or mask does not, even with
// pending_ down.
bool Networking::idle() const {
    const MenuPopup* popup = MenuPopup::Current();
    return !pending_ && !(popup && (popup->isOpening() || popup->isLoading()));
}

// ---- mask and popup ----

GameSystem& Networking::sys() { return *GameSystem::Sys(); }

// With a callback this object becomes the popup's listener, and the handling resumes in that
// method once the mask has gone; without one the popup gets a null listener and an empty name, so
// its reply reaches nobody.
void Networking::mask(bool active, const char* callback, eng::Arg param) {
    if (MenuPopup* popup = MenuPopup::Menu()) {
        popup->loading(active, callback ? &object() : nullptr, callback ? callback : "", std::move(param));
        return;
    }
    // Nothing to show without a popup (logged by it); the handling goes on at once.
    if (callback) object().sendMessage(callback, param);
}

// message is finished text, while button is a text key looked up here. The press arrives in
// callback as 0, the answer of a lone OK.
void Networking::showMessage(const std::string& message, const char* button, const char* callback) {
    if (MenuPopup* popup = MenuPopup::Menu()) {
        popup->open(message, {sys().getText(button)}, &object(), callback);
        return;
    }
    eng::Log::write("Networking: no popup to show: " + message);
    // Passes the same 0 an OK press would give, so the flow goes on without a popup.
    object().sendMessage(callback, 0);
}

// The first button answers 0 and Cancel answers 1, both through onPopupBack, so the code there
// tells them apart by number.
void Networking::showQuestion(const std::string& message, const char* first) {
    if (MenuPopup* popup = MenuPopup::Menu()) {
        popup->open(message, {sys().getText(first), sys().getText("TEXT_BTN_CANCEL")}, &object(),
                    "onPopupBack");
        return;
    }
    // Nobody can choose: the second button, which never loops.
    eng::Log::write("Networking: no popup to show: " + message);
    object().sendMessage("onPopupBack", 1);
}

// With "Need [value] coins" and "50" the result is "Need 50 coins"; the text is taken by value so
// it can be moved on.
std::string Networking::replaced(std::string text, const std::string& value) {
    return GameRules::ReplaceTag(std::move(text), "[value]", value);
}
