// Tamberlyn2: the bridge to the native plug-in. On Android every operation is a static call by method
// name on the plug-in's class, and asynchronous answers come back as one string to a callback of the
// kept object. Elsewhere the calls do nothing and the queries give the development values.
#include "engine/core/Engine.h"
#include "engine/native/NativePlugin.h"
#include "sdk/PluginText.h"
#include "sdk/SdkSettings.h"
#include "sdk/Tamberlyn2.h"
#include "sdk/ValueConverter.h"

#include <algorithm>
#include <cctype>

namespace {

using eng::NativeValue;

Tamberlyn2::Pack slot(eng::Object* listener, const std::string& callback) {
    return std::make_shared<Tamberlyn2::ListenPack>(listener, callback, std::string());
}

bool onPlatform(eng::PlatformKind kind) {
    eng::Engine* engine = eng::Engine::currentOrNull();
    return engine && engine->platform().kind == kind;
}

} // namespace

bool Tamberlyn2::onAndroid() { return onPlatform(eng::PlatformKind::Android); }

NativeValue Tamberlyn2::callPlugin(const std::string& method, std::vector<NativeValue> args) {
    eng::NativePlugin* plugin = eng::NativePlugin::current();
    if (!plugin) return {};
    return plugin->callStatic(ANDROID_PLUGIN(), method, std::move(args));
}

void Tamberlyn2::setNativeDebug(bool debug) { callPlugin("SetDebug", {debug}); }

int Tamberlyn2::getServerVersion() {
    // Asked each time: an update installed while the game runs changes it.
    if (onAndroid()) return callPlugin("GetVersionCode").asInt(0);
    return SdkSettings::integer(SdkSettings::DEV_VERSION_CODE, 0);
}

void Tamberlyn2::setOfferwallUID(const std::string& uid) { callPlugin("SetUID", {uid}); }

// ---- game service ----

bool Tamberlyn2::IsLoginPlatform() { return onAndroid() && callPlugin("IsLoginGPGS").asBool(false); }

void Tamberlyn2::ReportProgress(const std::string& achievementID) {
    if (onAndroid()) callPlugin("GPGSReportProgress", {achievementID});
}

void Tamberlyn2::ReportScore(int64_t score, const std::string& leaderboardID) {
    if (onAndroid()) callPlugin("GPGSReportScore", {leaderboardID, score});
}

void Tamberlyn2::CompleteZone(int zone, double score) {
    if (!onAndroid()) return;
    eng::NativePlugin* plugin = eng::NativePlugin::current();
    NativeValue activity =
        plugin->getStatic(SdkSettings::text(SdkSettings::ENGINE_PLAYER_CLASS), "currentActivity");
    plugin->callStatic(SdkSettings::text(SdkSettings::COMPANY_SDK_CLASS), "completeZone",
                       {activity, zone, score});
}

// ---- offer wall, lobby message, ads ----

void Tamberlyn2::InitOfferWall(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::string&) {
    InitOfferWall();
}

void Tamberlyn2::InitOfferWall() {
    if (!onAndroid()) return;
    const Tamberlyn2& sdk = Instance();
    callPlugin("InitOfferWall",
               {sdk.appkey, sdk.hashKey, GAME_OBJECT_NAME, "onOfferWallReceive", "onDebugLogRequest"});
}

void Tamberlyn2::ShowOfferWall(eng::Object* listener, const std::string& rewardCallback) {
    Instance().offerwallPack = slot(listener, rewardCallback);
    if (onAndroid()) callPlugin("ShowOfferWall");
}

void Tamberlyn2::PopupOfferWall() {
    if (onAndroid()) callPlugin("PopupOfferWall");
}

void Tamberlyn2::ShowAd() {
    if (onAndroid()) callPlugin("ShowAd");
}

void Tamberlyn2::GetLobbyPopupMessage(eng::Object* listener, const std::string& callback, bool hasPlayed) {
    Tamberlyn2& sdk = Instance();
    sdk.lobbyPack = slot(listener, callback);
    if (onAndroid())
        callPlugin("GetLobbyPopupMessage", {GAME_OBJECT_NAME, "onGetLobbyPopupMessage", hasPlayed});
    else // no plug-in to answer, and the caller waits for an answer: give the one for "no message"
        sdk.engine().postToNamed(GAME_OBJECT_NAME, "onGetLobbyPopupMessage", std::string());
}

std::vector<std::string> Tamberlyn2::GetLobbyPopupMessage(bool hasPlayed) {
    if (!onAndroid()) return {};
    return PluginText::split(callPlugin("GetLobbyPopupMessage", {hasPlayed}).asString(),
                             PluginText::FIELD_SEPARATOR);
}

void Tamberlyn2::ConfirmLobbyPopupMessage(eng::Object* listener, const std::string& rewardCallback) {
    Instance().offerwallPack = slot(listener, rewardCallback);
    if (onAndroid()) callPlugin("ConfirmLobbyPopupMessage");
}

void Tamberlyn2::LoadInterstitialAd(const std::string& admobPublisherID, eng::Object* listener,
                                    const std::string& callbackOnSuccess, const std::string& callbackOnFailed,
                                    const std::string& callbackOnClosed) {
    Tamberlyn2& sdk = Instance();
    sdk.admobPublisherID = admobPublisherID;
    sdk.admobPack = std::make_shared<ListenPack>(listener, callbackOnSuccess, callbackOnFailed);
    sdk.admobPack->callbackOnClosed = callbackOnClosed;
    sdk.isInterstitialAdReady = false;
    if (onAndroid()) {
        callPlugin("LoadInterstitialAd", {admobPublisherID, GAME_OBJECT_NAME, "onAdLoadedSuccess",
                                          "onAdLoadedFailed", "onAdClosed"});
    } else if (!onPlatform(eng::PlatformKind::IPhone)) {
        debugLog("Interstitial ads are only served on Android");
        sdk.admobPack->notify(callbackOnFailed);
    }
}

void Tamberlyn2::ShowInterstitialAd() {
    if (!Instance().isInterstitialAdReady) return;
    if (onAndroid())
        callPlugin("DisplayInterstitial");
    else if (!onPlatform(eng::PlatformKind::IPhone))
        debugLog("Interstitial ads are only shown on Android");
}

bool Tamberlyn2::IsInterstitialAdReady() { return Instance().isInterstitialAdReady; }

// ---- store ----

void Tamberlyn2::QueryItems(eng::Object* listener, const std::string& callback,
                            const std::vector<std::string>& productDetails) {
    Instance().purchasePack = slot(listener, callback);
    if (onAndroid()) callPlugin("QueryIAB", {GAME_OBJECT_NAME, "onQueryItems", productDetails});
}

void Tamberlyn2::PurchaseItem(eng::Object* listener, const std::string& callback,
                              const std::string& productID) {
    Instance().purchasePack = slot(listener, callback);
    if (onAndroid()) callPlugin("IABPurchase", {GAME_OBJECT_NAME, "onPurchaseItem", productID});
}

// ---- app and device ----

std::string Tamberlyn2::GetAppVersion() {
    return onAndroid() ? callPlugin("GetVersionName").asString() : DEV_APP_VERSION;
}

std::string Tamberlyn2::getVersion() { return GetAppVersion(); }

std::string Tamberlyn2::getVersionWithoutDot() {
    std::string version = getVersion();
    std::erase(version, '.');
    return version;
}

std::string Tamberlyn2::GetAppIdentifier() {
    return onAndroid() ? callPlugin("GetPackageName").asString() : "";
}

std::string Tamberlyn2::GetAppName() { return onAndroid() ? callPlugin("GetAppName").asString() : ""; }

std::string Tamberlyn2::GetIMEI() {
    return onAndroid() ? callPlugin("GetIMEI").asString() : SdkSettings::text(SdkSettings::DEV_DEVICE_ID);
}

bool Tamberlyn2::IsAppInstalled(const std::string& appIdentifier) {
    return onAndroid() ? callPlugin("IsAppInstalled", {appIdentifier}).asBool(false) : DEV_INSTALLED_APP;
}

std::string Tamberlyn2::GetAppURL(const std::optional<std::string>& appIdentifier) {
    const std::string id = appIdentifier ? *appIdentifier : GetAppIdentifier();
    if (onAndroid()) return "market://details?id=" + id;
    return SdkSettings::text(SdkSettings::STORE_PAGE_URL) + id;
}

// ---- notifications and contact ----

void Tamberlyn2::RegisterNotification(const std::string& id, const std::string& iconName,
                                      const std::string& title, const std::string& message, int delay,
                                      int repeatInterval) {
    if (onAndroid())
        callPlugin("RegisterNotification", {id, iconName, title, message, delay, repeatInterval});
}

void Tamberlyn2::CancelNotification(const std::string& id) {
    if (onAndroid()) callPlugin("CancelNotification", {id});
}

void Tamberlyn2::AndroidNotification(int notifyID, int iconID, const std::string& title,
                                     const std::string& subject, int64_t duration) {
    if (onAndroid()) callPlugin("ScheduleNotification", {notifyID, iconID, title, subject, duration});
}

void Tamberlyn2::AndroidNotification(int iconID, const std::string& title, const std::string& subject,
                                     int64_t duration) {
    if (onAndroid()) callPlugin("ScheduleNotification", {iconID, title, subject, duration});
}

void Tamberlyn2::AndroidCancelNotification(int notifyID) {
    if (onAndroid()) callPlugin("CancelNotification", {notifyID});
}

void Tamberlyn2::AndroidCancelNotification() {
    if (onAndroid()) callPlugin("CancelNotification");
}

void Tamberlyn2::Support(const std::string& name, const std::string& coin, const std::string& gem) {
    if (onAndroid()) callPlugin("Support", {name, coin, gem});
}

// ---- callbacks ----

void Tamberlyn2::onDebugLogRequest(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (value == "true" || value == "false")
        DEV_DEBUG(value == "true");
    else
        eng::Log::write("Tamberlyn2: debug switch not understood: " + value);
}

void Tamberlyn2::onOfferWallReceive(std::string reward) {
    const eng::Json text(reward);
    const std::optional<int> amount = reward.empty() ? std::nullopt : ValueConverter::toInt(&text);
    if (!amount) {
        eng::Log::write("Tamberlyn2: offer-wall reward not understood: " + reward);
        return;
    }
    if (offerwallPack) offerwallPack->notify(offerwallPack->callbackOnSuccess, *amount);
}

void Tamberlyn2::onGetLobbyPopupMessage(std::string message) {
    eng::Arg::StringList fields = PluginText::split(message, PluginText::FIELD_SEPARATOR);
    if (lobbyPack) lobbyPack->notify(lobbyPack->callbackOnSuccess, std::move(fields));
}

void Tamberlyn2::onQueryItems(std::string message) {
    // The game reads a product's id at [0] and its price at [2]: a shorter record cannot be used.
    eng::Arg::StringTable products;
    for (PluginText::Fields& record : PluginText::records(message)) {
        if (record.size() >= 3)
            products.push_back(std::move(record));
        else
            eng::Log::write("Tamberlyn2: a product record with fewer than 3 fields is skipped");
    }
    if (purchasePack) purchasePack->notify(purchasePack->callbackOnSuccess, std::move(products));
}

void Tamberlyn2::onPurchaseItem(std::string message) {
    // The game reads [0] "true"/"false" and [1] the order id; anything shorter is a failed purchase.
    eng::Arg::StringList fields = PluginText::split(message, PluginText::FIELD_SEPARATOR);
    if (fields.size() < 2) {
        eng::Log::write("Tamberlyn2: a purchase answer with fewer than 2 fields counts as failed");
        fields = {"false", ""};
    }
    if (purchasePack) purchasePack->notify(purchasePack->callbackOnSuccess, std::move(fields));
}

void Tamberlyn2::onAdLoadedSuccess(std::string) {
    isInterstitialAdReady = true;
    if (admobPack) admobPack->notify(admobPack->callbackOnSuccess);
}

void Tamberlyn2::onAdLoadedFailed(std::string) {
    isInterstitialAdReady = false;
    if (admobPack) admobPack->notify(admobPack->callbackOnFailed);
}

void Tamberlyn2::onAdClosed(std::string) {
    isInterstitialAdReady = false;
    if (admobPack) admobPack->notify(admobPack->callbackOnClosed);
}
