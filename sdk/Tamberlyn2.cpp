// Tamberlyn2: the kept object, the static settings, the token record and the answer slots.
#include "sdk/Tamberlyn2.h"

#include "engine/core/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/prefs/PrefStore.h"
#include "sdk/LogRedaction.h"
#include "sdk/SdkSettings.h"

eng::Singleton<Tamberlyn2> Tamberlyn2::single{GAME_OBJECT_NAME, eng::Singleton<Tamberlyn2>::Kept,
                                              [](Tamberlyn2& sdk) { sdk.init(); }};
eng::ResetRegistry::Hook Tamberlyn2::resetHook([] { Tamberlyn2::resetStatics(); });

// Values assigned to these statics at run time, the server address override included, are lost at
// each reset; the three texts are read from the settings again.
void Tamberlyn2::resetStatics() {
    LINK_RELEASE_DATABASE = false;
    devDebug = true;
    DEV_GAME_ID = SdkSettings::text(SdkSettings::SDK_DEV_GAME_ID);
    DEV_USER_NAME = SdkSettings::text(SdkSettings::SDK_DEV_USER_NAME);
    DEV_APP_VERSION = SdkSettings::text(SdkSettings::DEV_APP_VERSION);
    DEV_HAS_NETWORK = true;
    DEV_INSTALLED_APP = false;
    DEV_EXTRA_LOADING = 0;
    WWW_TIME_OUT = 5.0f;
    serverUrlOverride.clear();
}

// ---- answer slots ----

Tamberlyn2::ListenPack::ListenPack(eng::Object* listener, std::string callbackOnSuccess,
                                   std::string callbackOnFailed)
    : listener(listener), callbackOnSuccess(std::move(callbackOnSuccess)),
      callbackOnFailed(std::move(callbackOnFailed)) {}

void Tamberlyn2::ListenPack::callSuccess(const eng::Arg& param) { answer(callbackOnSuccess, param); }

void Tamberlyn2::ListenPack::callFailed(int errorCode) { answer(callbackOnFailed, errorCode); }

void Tamberlyn2::ListenPack::answer(const std::string& method, const eng::Arg& param) {
    // The first answer wins: after callSuccess, a later callFailed on the same pack does nothing.
    if (answered_) return;
    answered_ = true;
    // The slot may be the only owner of this pack: keep it alive while it answers.
    Pack self;
    // Moving the pack out also empties loginPack before the listener is told, so a login the
    // listener starts from its callback is not wiped afterwards. The method argument refers to a
    // string inside this pack, which is another reason it must outlive notify.
    if (Tamberlyn2* sdk = single.ifAny(); sdk && sdk->loginPack.get() == this)
        self = std::move(sdk->loginPack);
    notify(method, param);
}

// Sends the message without reading or setting answered_. An empty method name or a listener that
// no longer exists means nothing is sent.
void Tamberlyn2::ListenPack::notify(const std::string& method, const eng::Arg& param) const {
    if (method.empty()) return;
    if (eng::Object* target = listener.get()) target->sendMessage(method, param);
}

// ---- token record ----

std::string Tamberlyn2::FileData::toJson() const {
    eng::Json record = eng::Json::object();
    record.set("gameToken", gameToken);
    return record.dump();
}

// On false, gameToken keeps the value it had; an empty token string still counts as readable.
bool Tamberlyn2::FileData::toObject(const std::string& jsonText) {
    const eng::Json::Parsed parsed = eng::Json::parse(jsonText);
    const eng::Json* token = parsed.value.find("gameToken");
    if (parsed.outcome != eng::Json::Parsed::Outcome::Object || !token || !token->isString()) return false;
    gameToken = token->asString();
    return true;
}

// Starts from a new record, so a missing or unreadable stored record leaves gameFile at its
// defaults.
void Tamberlyn2::loadFile() {
    gameFile = FileData::NewFile();
    eng::PrefStore& prefs = engine().prefs();
    if (!prefs.hasKey(RECORD_KEY)) return;
    const std::string text = prefs.getString(RECORD_KEY, "{}");
    // The token is not yet registered with the log at this point, so the text has to be redacted
    // here.
    debugLog(LogRedaction::redactText(text));
    if (gameFile.toObject(text)) {
        keepSecret(gameFile.gameToken);
        return;
    }
    // The next save would overwrite the only copy of the account's token: keep the text aside first.
    std::string aside = std::string(RECORD_KEY) + ".unreadable";
    // Looks for a free key, trying ".unreadable", then ".unreadable.2", ".unreadable.3" and so on,
    // so a text set aside earlier is not overwritten.
    for (int n = 2; prefs.hasKey(aside); ++n)
        aside = std::string(RECORD_KEY) + ".unreadable." + std::to_string(n);
    // The text under RECORD_KEY itself is not changed here; saveFile or ClearRecordData replaces
    // it.
    prefs.setString(aside, text);
    prefs.save();
    eng::Log::write("Tamberlyn2: the token record could not be read; it is kept under \"" + aside + "\"");
}

void Tamberlyn2::saveFile() {
    // gameFile may hold a newer token than the one loadFile registered, so it is registered again
    // before the record is written.
    keepSecret(gameFile.gameToken);
    eng::PrefStore& prefs = engine().prefs();
    prefs.setString(RECORD_KEY, gameFile.toJson());
    prefs.save();
}

// Replaces the stored record with a default one; this method does not touch the gameFile in
// memory.
void Tamberlyn2::ClearRecordData() {
    // Only the SDK's own record: the game's preferences are not the SDK's to erase.
    eng::PrefStore& prefs = Instance().engine().prefs();
    prefs.deleteKey(RECORD_KEY);
    prefs.setString(RECORD_KEY, FileData::NewFile().toJson());
    prefs.save();
}

// Only composes a path; loadFile and saveFile go through the preference store under RECORD_KEY and
// do not use it.
std::string Tamberlyn2::getFilePath() {
    return Instance().engine().platform().persistentDataPath + "/" + RECORD_KEY;
}

// ---- the object ----

Tamberlyn2& Tamberlyn2::Instance() { return single.get(); }

// Session state starts empty and the game token comes back from the stored record. The app key,
// server address and hash key are not set here; they come from initProtocol.
void Tamberlyn2::init() {
    errorCodeStamp.clear();
    accessToken.clear();
    currentUser.reset();
    currentData.reset();
    networkIDStamp.clear();
    loadFile();
}

// The text names are what incoming messages are matched against, so a renamed method must keep the
// string its sender uses.
void Tamberlyn2::bindMethods(eng::ClassInfo& c) {
    c.bind("onDebugLogRequest", &Tamberlyn2::onDebugLogRequest);
    c.bind("onOfferWallReceive", &Tamberlyn2::onOfferWallReceive);
    c.bind("onGetLobbyPopupMessage", &Tamberlyn2::onGetLobbyPopupMessage);
    c.bind("onQueryItems", &Tamberlyn2::onQueryItems);
    c.bind("onPurchaseItem", &Tamberlyn2::onPurchaseItem);
    c.bind("onPlatformLoginSuccess", &Tamberlyn2::onPlatformLoginSuccess);
    c.bind("onPlatformLoginFailed", &Tamberlyn2::onPlatformLoginFailed);
    c.bind("onAdLoadedSuccess", &Tamberlyn2::onAdLoadedSuccess);
    c.bind("onAdLoadedFailed", &Tamberlyn2::onAdLoadedFailed);
    c.bind("onAdClosed", &Tamberlyn2::onAdClosed);
}

void Tamberlyn2::debugLog(const std::string& line) {
    if (devDebug) eng::Log::write(line);
}

void Tamberlyn2::keepSecret(const std::string& value) const { engine().log().addSecret(value); }

// ---- settings ----

std::string Tamberlyn2::ANDROID_PLUGIN() { return SdkSettings::text(SdkSettings::ANDROID_PLUGIN); }

// The override wins over the settings. The closing "/" lets InitializeWithAppKey append the app
// key directly; an empty address stays empty so that the caller can detect it.
std::string Tamberlyn2::SERVER_URL() {
    std::string address =
        serverUrlOverride.empty() ? SdkSettings::text(SdkSettings::SERVER_URL) : serverUrlOverride;
    if (!address.empty() && address.back() != '/') address += '/';
    return address;
}

// Takes effect at the next InitializeWithAppKey, as the serverUrl already stored is not changed.
// An empty address goes back to the settings.
void Tamberlyn2::SERVER_URL(const std::string& address) { serverUrlOverride = address; }

void Tamberlyn2::DEV_DEBUG(bool debug) {
    devDebug = debug;
    if (onAndroid()) setNativeDebug(debug);
}

Tamberlyn2::Language Tamberlyn2::LanguageSetting() { return Instance().usingLanguage; }

// Every language other than ZH_TW is passed to the plug-in as "en_us".
void Tamberlyn2::LanguageSetting(Language language) {
    Instance().usingLanguage = language;
    if (onAndroid()) callPlugin("SetUsingLanguage", {language == Language::ZH_TW ? "zh_tw" : "en_us"});
}

// With base "B/", app key "abc" and server version 3 the address becomes "B/abc/v3/". An empty
// base is logged, but the set-up goes on.
void Tamberlyn2::InitializeWithAppKey(const std::string& appKey, const std::string& hashKey) {
    const std::string base = SERVER_URL();
    if (base.empty()) eng::Log::write("Tamberlyn2: the settings give no server address");
    initProtocol(appKey, base + appKey + "/v" + std::to_string(getServerVersion()) + "/", hashKey);
}

void Tamberlyn2::InitializeWithUrl(const std::string& serverUrl, const std::string& hashKey) {
    // The app key stands between the last "/" before the first "/v" and that "/v".
    std::string appkey;
    const size_t version = serverUrl.find("/v");
    // The test for 0 keeps version - 1 from wrapping round. For "B/abc/v3/" version is 5 and slash
    // is 1, so the key is the three characters from index 2, "abc". When no key is found it stays
    // "" and initProtocol still runs.
    if (version != std::string::npos && version > 0) {
        const size_t slash = serverUrl.rfind('/', version - 1);
        if (slash != std::string::npos) appkey = serverUrl.substr(slash + 1, version - slash - 1);
    }
    initProtocol(appkey, serverUrl, hashKey);
}

// Both Initialize methods end here; calling again replaces all three values.
void Tamberlyn2::initProtocol(const std::string& appkey, const std::string& serverUrl,
                              const std::string& hashKey) {
    Tamberlyn2& sdk = Instance();
    sdk.appkey = appkey;
    sdk.serverUrl = serverUrl;
    sdk.hashKey = hashKey;
    // Registered with the log as soon as it is known, before the address check below can write a
    // line.
    sdk.keepSecret(hashKey);
    // https keeps its certificate checks; plain http only reaches a loopback host.
    const std::string refusal = eng::CurlTransport::refusal(serverUrl);
    // A refusal is only logged at this point; the address stays stored.
    if (!refusal.empty()) eng::Log::write("Tamberlyn2: the server address is refused: " + refusal);
}
