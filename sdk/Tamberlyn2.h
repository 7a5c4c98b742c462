// The platform SDK: the game's one door to its services. Everything is static and works on one kept
// object, "Tamberlyn2RunTime", made by the first call: the account login, the signed request channel to
// the game server, the account record and login token, and the bridge to the native plug-in, whose
// callbacks arrive as messages to that object.
//
// The implementation is split by concern: Tamberlyn2.cpp (object, settings, token record, answer slots),
// Tamberlyn2Request.cpp (request channel), Tamberlyn2Login.cpp (login chain, account record) and
// Tamberlyn2Native.cpp (plug-in calls and callbacks).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/json/Json.h"
#include "engine/msg/Arg.h"
#include "engine/native/NativeValue.h"
#include "engine/net/WebForm.h"
#include "engine/render/Texture.h"
#include "sdk/RequestSignature.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AnswerEnvelope;

class Tamberlyn2 : public eng::Component {
    ENG_COMPONENT(Tamberlyn2, eng::Component)
public:
    // ---- nested types ----

    enum class Language { ZH_TW = 0, EN_US = 1 };

    // The persisted login token record, {"gameToken": ...} under the preference "Tamberlyn2".
    struct FileData {
        std::string gameToken; // "" until this device has registered an account

        static FileData NewFile() { return {}; }
        std::string toJson() const;
        // False, with the token left as it was, when the text is no object with a string "gameToken".
        bool toObject(const std::string& jsonText);
    };

    // The answer slot of one request, one login or one kind of plug-in answer.
    class ListenPack {
    public:
        ListenPack() = default;
        ListenPack(eng::Object* listener, std::string callbackOnSuccess, std::string callbackOnFailed);

        eng::Ref<eng::Object> listener; // the answer is dropped once it is gone, or when none was given
        std::string callbackOnSuccess;
        std::string callbackOnFailed;
        std::string callbackOnClosed; // ad slot only
        int state = 0;                // login step; 0 for every other request

        // The one answer of a request or login: a second one is dropped. Either clears the SDK's
        // login slot when this is it.
        void callSuccess(const eng::Arg& param = {});
        void callFailed(int errorCode);
        bool answered() const { return answered_; }
        // A message by name to the listener, for the plug-in's slots, which may be answered repeatedly.
        void notify(const std::string& method, const eng::Arg& param = {}) const;

    private:
        void answer(const std::string& method, const eng::Arg& param);
        bool answered_ = false;
    };
    using Pack = std::shared_ptr<ListenPack>;

    // The server-side player record, updated from every answer that carries "user_info".
    struct GameData {
        std::string uid;
        std::string playerName;
        int level = 0;
        int exp = 0;
        int diamond = 0;
        int coin = 0;
        int heart = 0;
        float heartTime = 0; // seconds to the next heart
        bool hasAd = false;
        int unreadMailCount = 0;
    };

    // The game-service user of the session.
    struct User {
        std::string id;
        std::string name;
        std::string imgUrl;           // as received
        eng::Ref<eng::Texture> image; // the avatar once downloaded
    };

    // Request table: key -> value, all strings, enumerated in byte order of the keys.
    using Parameters = RequestSignature::Fields;

    // ---- named constants ----

    static constexpr const char* ACTION_REGISTER = "user_register";
    static constexpr const char* ACTION_LOGIN = "user_login";
    static constexpr const char* ACTION_BIND = "user_bind";
    static constexpr const char* ACTION_GET_INFO = "user_get_info";
    static constexpr const char* ACTION_SET_USER_NAME = "user_set_name";
    static constexpr const char* ACTION_PURCHASE_COMPLETE = "purchase_complete";
    static constexpr const char* ACTION_CUSTOMIZE = "customize";

    static constexpr const char* KEY_ACTION = "action";
    static constexpr const char* KEY_TOKEN = "token";
    static constexpr const char* KEY_ACCESS_TOKEN = "access_token";
    static constexpr const char* KEY_DEVICE_ID = "device_id";
    static constexpr const char* KEY_VERSION = "version";
    static constexpr const char* KEY_STORE = "store";
    static constexpr const char* KEY_DEVELOP = "dev";
    static constexpr const char* KEY_LANGUAGE = "lang";
    static constexpr const char* KEY_HASH = "hash";
    static constexpr const char* KEY_LOGIN_TYPE = "type";
    static constexpr const char* KEY_LOGIN_VALUE = "value";
    static constexpr const char* KEY_NAME = "name";

    static constexpr const char* KEY_RESULT = "result";
    static constexpr const char* KEY_ERROR_CODE = "code";
    static constexpr const char* KEY_PAY_LOAD = "payload";
    static constexpr const char* KEY_USER_INFO = "user_info";
    static constexpr const char* KEY_UID = "uid";
    static constexpr const char* KEY_LEVEL = "level";
    static constexpr const char* KEY_DIAMOND = "diamond";
    static constexpr const char* KEY_COIN = "coin";
    static constexpr const char* KEY_HEART = "heart";
    static constexpr const char* KEY_HEART_RECOVERY = "next_heart";
    static constexpr const char* KEY_EXP = "exp";
    static constexpr const char* KEY_NETWORK_ID = "network_id";
    static constexpr const char* KEY_HAS_AD = "has_ad";
    static constexpr const char* KEY_UNREAD_MAIL = "unread_mail";

    static constexpr const char* VALUE_GOOGLE_PLAY = "google_play";
    static constexpr const char* VALUE_APP_STORE = "app_store";
    static constexpr const char* VALUE_TOKEN = "token";
    static constexpr const char* VALUE_NETWORK_ID = "network";
    static constexpr const char* VALUE_ZH_TW = "zh";
    static constexpr const char* VALUE_EN_US = "en";

    static constexpr const char* VALUE_ERR_COMMON_1 = "common_1";
    static constexpr const char* VALUE_ERR_COMMON_2 = "common_2";
    static constexpr const char* VALUE_ERR_COMMON_3 = "common_3";
    static constexpr const char* VALUE_ERR_COMMON_4 = "common_4";
    static constexpr const char* VALUE_ERR_COMMON_5 = "common_5";
    static constexpr const char* VALUE_ERR_LOGIN_2 = "user_login_2";
    static constexpr const char* VALUE_ERR_BIND_3 = "user_bind_3";
    static constexpr const char* VALUE_ERR_SET_NAME_1 = "user_set_name_1";

    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_LOGIN_WITH_ID = 1;
    static constexpr int STATE_LOGIN_WITH_TOKEN = 2;

    static constexpr int ERROR_CODE_NETWORK_NOT_REACHABLE = -100;
    static constexpr int ERROR_CODE_TIME_OUT = -200;
    static constexpr int ERROR_CODE_HTTP_ERROR = -300;
    static constexpr int ERROR_CODE_OLDER_VERSION = -400;
    static constexpr int ERROR_CODE_ACCOUNT_ERROR = -500;
    static constexpr int ERROR_CODE_IRREGULAR = -600;
    static constexpr int ERROR_CODE_CUSTOMIZE = -700;

    static constexpr const char* GAME_OBJECT_NAME = "Tamberlyn2RunTime";
    // The preference holding the token record.
    static constexpr const char* RECORD_KEY = "Tamberlyn2";

    // The full class name of the native plug-in (settings).
    static std::string ANDROID_PLUGIN();
    // The SDK server's base address, ending in "/": the settings' address unless the program set one.
    static std::string SERVER_URL();
    static void SERVER_URL(const std::string& address);

    // ---- static settings (class-wide; each new engine starts from the defaults) ----

    static inline bool LINK_RELEASE_DATABASE = false;
    static bool DEV_DEBUG() { return devDebug; }
    // Also tells the plug-in, on Android.
    static void DEV_DEBUG(bool debug);
    static inline std::string DEV_GAME_ID;
    static inline std::string DEV_USER_NAME;
    static inline std::string DEV_APP_VERSION;
    static inline bool DEV_HAS_NETWORK = true;
    static inline bool DEV_INSTALLED_APP = false;
    static inline float DEV_EXTRA_LOADING = 0;
    static inline float WWW_TIME_OUT = 5.0f;

    // ---- object, settings and token record ----

    static Tamberlyn2& Instance();
    static void InitializeWithAppKey(const std::string& appKey, const std::string& hashKey);
    static void InitializeWithUrl(const std::string& serverUrl, const std::string& hashKey);
    static void initProtocol(const std::string& appkey, const std::string& serverUrl,
                             const std::string& hashKey);
    static Language LanguageSetting();
    static void LanguageSetting(Language language);
    // Resets the persisted token record to {"gameToken": ""}; the session keeps its token.
    static void ClearRecordData();
    static std::string getFilePath();

    // ---- request channel ----

    // Adds the base fields to `parameter` (in place), signs and posts it; the answer is the message
    // callbackOnSuccess with the payload table, or callbackOnFailed with an error code, exactly once.
    static void HttpRequestToServer(Parameters& parameter, eng::Object* listener,
                                    const std::string& callbackOnSuccess,
                                    const std::string& callbackOnFailed);
    static std::string GetServerErrorCode();
    static eng::Json GetServerPayload();
    static bool HasNetwork();

    // ---- account login and record ----

    static void Login(eng::Object* listener, const std::string& callbackOnSuccess,
                      const std::string& callbackOnFailed);
    // Null before the first answer with "user_info".
    static std::shared_ptr<GameData> GetGameData();
    // Null before the game-service sign-in and after a failed one.
    static std::shared_ptr<User> GetPlatformUser();
    static void UploadUserName(const std::string& userName, eng::Object* listener = nullptr,
                               const std::string& callbackOnSuccess = {},
                               const std::string& callbackOnFailed = {});
    static void PurchaseComplete(const std::string& payloadJson, const std::string& signature,
                                 eng::Object* listener, const std::string& callbackOnSuccess,
                                 const std::string& callbackOnFailed);

    // ---- native bridge ----

    static bool IsLoginPlatform();
    static void ReportProgress(const std::string& achievementID);
    static void ReportScore(int64_t score, const std::string& leaderboardID);
    static void InitOfferWall(const std::string& offerwallAppID, const std::string& offerwallSecretKey,
                              const std::string& trackingID, const std::string& adUnitID,
                              const std::string& surveyKey);
    static void InitOfferWall();
    static void ShowOfferWall(eng::Object* listener, const std::string& rewardCallback);
    static void PopupOfferWall();
    static void ShowAd();
    static void QueryItems(eng::Object* listener, const std::string& callback,
                           const std::vector<std::string>& productDetails);
    static void PurchaseItem(eng::Object* listener, const std::string& callback,
                             const std::string& productID);
    // Off Android the answer is an empty message, as the plug-in gives when it has none.
    static void GetLobbyPopupMessage(eng::Object* listener, const std::string& callback, bool hasPlayed);
    // Empty when there is none.
    static std::vector<std::string> GetLobbyPopupMessage(bool hasPlayed);
    static void ConfirmLobbyPopupMessage(eng::Object* listener, const std::string& rewardCallback);
    static void LoadInterstitialAd(const std::string& admobPublisherID, eng::Object* listener,
                                   const std::string& callbackOnSuccess, const std::string& callbackOnFailed,
                                   const std::string& callbackOnClosed);
    static void ShowInterstitialAd();
    static bool IsInterstitialAdReady();
    static std::string GetAppVersion();
    static std::string getVersion();
    static std::string getVersionWithoutDot();
    static std::string GetAppIdentifier();
    static std::string GetAppName();
    static std::string GetIMEI();
    static bool IsAppInstalled(const std::string& appIdentifier);
    // The store page of an app; without an id, this app's.
    static std::string GetAppURL(const std::optional<std::string>& appIdentifier = std::nullopt);
    static void RegisterNotification(const std::string& id, const std::string& iconName,
                                     const std::string& title, const std::string& message, int delay,
                                     int repeatInterval);
    static void CancelNotification(const std::string& id);
    static void AndroidNotification(int notifyID, int iconID, const std::string& title,
                                    const std::string& subject, int64_t duration);
    static void AndroidNotification(int iconID, const std::string& title, const std::string& subject,
                                    int64_t duration);
    static void AndroidCancelNotification(int notifyID);
    static void AndroidCancelNotification();
    static void Support(const std::string& name, const std::string& coin, const std::string& gem);
    static void CompleteZone(int zone, double score);

    // ---- callbacks of the plug-in (one string each) ----

    void onDebugLogRequest(std::string value);
    void onOfferWallReceive(std::string reward);
    void onGetLobbyPopupMessage(std::string message);
    void onQueryItems(std::string message);
    void onPurchaseItem(std::string message);
    void onPlatformLoginSuccess(std::string message);
    void onPlatformLoginFailed(std::string message);
    void onAdLoadedSuccess(std::string message);
    void onAdLoadedFailed(std::string message);
    void onAdClosed(std::string message);

    static void bindMethods(eng::ClassInfo& c);

    // ---- instance fields ----

    Language usingLanguage = Language::ZH_TW;
    std::string appkey;
    std::string serverUrl;
    std::string hashKey;
    std::string errorCodeStamp;
    FileData gameFile;
    std::shared_ptr<User> currentUser;
    std::shared_ptr<GameData> currentData;
    std::string accessToken;
    std::string networkIDStamp;
    eng::Json recentlyPayload = eng::Json::object();
    std::string admobPublisherID;
    bool isInterstitialAdReady = false;
    Pack loginPack;
    Pack offerwallPack; // offer-wall and confirmed lobby rewards
    Pack lobbyPack;     // lobby messages, apart so that a reward cannot take their answer
    Pack admobPack;
    Pack purchasePack;

private:
    static inline bool devDebug = true;
    static inline std::string serverUrlOverride;
    static eng::Singleton<Tamberlyn2> single;
    static eng::ResetRegistry::Hook resetHook;

    // Object and record.
    void init();
    void loadFile();
    void saveFile();
    static void resetStatics();
    static void debugLog(const std::string& line);
    // A value that must never reach the log.
    void keepSecret(const std::string& value) const;

    // Request channel.
    void addBaseData(Parameters& table);
    eng::WebForm createFormWithMD5(const Parameters& table) const;
    void httpRequestToServer(eng::WebForm form, std::string actionState, Pack pack);
    eng::Routine onHttpRequestReceive(eng::WebForm form, std::string actionState, Pack pack);
    void parseRequestWithJson(const std::string& jsonStr, const std::string& actionState, Pack pack);
    void handOn(const std::string& actionState, const AnswerEnvelope& answer, Pack pack);
    void deleteListenPack(Pack pack);
    // An SDK-made request: "action" and, when given, "payload", then as a game request.
    void sendRequest(const std::string& action, const std::optional<eng::Json>& payload, Pack pack);
    // False, after failing the pack with -100, when there is no network.
    bool checkNetwork(Pack pack);

    // Login chain.
    void connectLogin(Pack pack);
    void connectRegister(Pack pack);
    void connectGetInfo(Pack pack);
    void loginPlatform();
    void onLoginPlatform(const std::optional<std::string>& platformID);
    void connectBind(Pack pack);
    void onRegisterAnswer(const AnswerEnvelope& answer, Pack pack);
    void onLoginAnswer(const AnswerEnvelope& answer, Pack pack);
    void onGetInfoAnswer(const AnswerEnvelope& answer, Pack pack);
    void onBindAnswer(const AnswerEnvelope& answer, Pack pack);
    void onSetNameAnswer(const AnswerEnvelope& answer, Pack pack);
    void onPurchaseCompleteAnswer(const AnswerEnvelope& answer, Pack pack);
    void updateGameData(const eng::Json& userInfo);
    eng::Routine loadImageFromNet(std::string imgUrl, int excute, int extra01, int extra02, Pack pack);
    bool reregistered_ = false; // this login already registered again after "user_login_2"

    // Native bridge.
    static bool onAndroid();
    static eng::NativeValue callPlugin(const std::string& method, std::vector<eng::NativeValue> args = {});
    static void setNativeDebug(bool debug);
    static int getServerVersion();
    void setOfferwallUID(const std::string& uid);
};
