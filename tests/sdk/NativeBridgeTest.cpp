// The bridge to the native plug-in, on Android (against the scriptable fake) and off it (fixed answers,
// nothing called), and the decoding of the plug-in's callbacks.
#include "engine/native/FakePlugin.h"
#include "sdk/PluginText.h"
#include "sdk/SdkSettings.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using Args = std::vector<eng::NativeValue>;
using quiz::test::SdkTest;

struct CallCase {
    const char* method;
    Args args;
    void (*call)();
};

// Every one-way operation, with the plug-in method and arguments it must produce.
const CallCase kCalls[] = {
    {"SetDebug", {false}, [] { Tamberlyn2::DEV_DEBUG(false); }},
    {"SetUsingLanguage", {"en_us"}, [] { Tamberlyn2::LanguageSetting(Tamberlyn2::Language::EN_US); }},
    {"SetUsingLanguage", {"zh_tw"}, [] { Tamberlyn2::LanguageSetting(Tamberlyn2::Language::ZH_TW); }},
    {"GPGSReportProgress", {"ach-3"}, [] { Tamberlyn2::ReportProgress("ach-3"); }},
    {"GPGSReportScore",
     {"board-1", int64_t{5000000000}},
     [] { Tamberlyn2::ReportScore(5000000000, "board-1"); }},
    {"PopupOfferWall", {}, [] { Tamberlyn2::PopupOfferWall(); }},
    {"ShowAd", {}, [] { Tamberlyn2::ShowAd(); }},
    {"ShowOfferWall", {}, [] { Tamberlyn2::ShowOfferWall(nullptr, "onReward"); }},
    {"ConfirmLobbyPopupMessage", {}, [] { Tamberlyn2::ConfirmLobbyPopupMessage(nullptr, "onReward"); }},
    {"QueryIAB",
     {"Tamberlyn2RunTime", "onQueryItems", Args::value_type(std::vector<std::string>{"p1", "p2"})},
     [] {
         Tamberlyn2::QueryItems(nullptr, "onMessage", {"p1", "p2"});
     }},
    {"IABPurchase",
     {"Tamberlyn2RunTime", "onPurchaseItem", "p1"},
     [] { Tamberlyn2::PurchaseItem(nullptr, "onMessage", "p1"); }},
    {"GetLobbyPopupMessage",
     {"Tamberlyn2RunTime", "onGetLobbyPopupMessage", true},
     [] { Tamberlyn2::GetLobbyPopupMessage(nullptr, "onMessage", true); }},
    {"LoadInterstitialAd",
     {"ad-1", "Tamberlyn2RunTime", "onAdLoadedSuccess", "onAdLoadedFailed", "onAdClosed"},
     [] { Tamberlyn2::LoadInterstitialAd("ad-1", nullptr, "onSuccess", "onFailed", "onClosed"); }},
    {"RegisterNotification",
     {"n1", "icon", "T", "M", 60, 0},
     [] { Tamberlyn2::RegisterNotification("n1", "icon", "T", "M", 60, 0); }},
    {"CancelNotification", {"n1"}, [] { Tamberlyn2::CancelNotification("n1"); }},
    {"ScheduleNotification",
     {100, 2130837505, "Hearts", "Full", int64_t{600}},
     [] { Tamberlyn2::AndroidNotification(100, 2130837505, "Hearts", "Full", 600); }},
    {"ScheduleNotification",
     {7, "T", "S", int64_t{30}},
     [] { Tamberlyn2::AndroidNotification(7, "T", "S", 30); }},
    {"CancelNotification", {200}, [] { Tamberlyn2::AndroidCancelNotification(200); }},
    {"CancelNotification", {}, [] { Tamberlyn2::AndroidCancelNotification(); }},
    {"Support", {"Amy", "1,200", "30"}, [] { Tamberlyn2::Support("Amy", "1,200", "30"); }},
    {"IsAppInstalled", {"com.other"}, [] { Tamberlyn2::IsAppInstalled("com.other"); }},
};

TEST_F(SdkTest, OnAndroidEveryOperationCallsThePluginByName) {
    for (const CallCase& c : kCalls) {
        SCOPED_TRACE(c.method);
        start(eng::PlatformKind::Android);
        Tamberlyn2::Instance();
        eng::FakePlugin& plugin = eng::FakePlugin::current();
        plugin.clearCalls();
        c.call();
        const eng::FakePlugin::Call* call = plugin.last(c.method);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->className, SdkSettings::text(SdkSettings::ANDROID_PLUGIN));
        EXPECT_EQ(call->args, c.args);
    }
}

TEST_F(SdkTest, OffAndroidQueriesGiveTheDevelopmentValues) {
    Tamberlyn2::DEV_INSTALLED_APP = true;
    EXPECT_EQ(Tamberlyn2::GetAppVersion(), SdkSettings::text(SdkSettings::DEV_APP_VERSION));
    EXPECT_EQ(Tamberlyn2::getVersionWithoutDot(), "100");
    EXPECT_EQ(Tamberlyn2::GetAppIdentifier(), "");
    EXPECT_EQ(Tamberlyn2::GetAppName(), "");
    EXPECT_EQ(Tamberlyn2::GetIMEI(), SdkSettings::text(SdkSettings::DEV_DEVICE_ID));
    EXPECT_TRUE(Tamberlyn2::IsAppInstalled("com.other"));
    EXPECT_FALSE(Tamberlyn2::IsLoginPlatform());
    EXPECT_EQ(Tamberlyn2::GetAppURL("com.other"),
              SdkSettings::text(SdkSettings::STORE_PAGE_URL) + "com.other");
    EXPECT_EQ(Tamberlyn2::GetLobbyPopupMessage(true), std::vector<std::string>{});
    EXPECT_TRUE(Tamberlyn2::HasNetwork());
    Tamberlyn2::DEV_HAS_NETWORK = false;
    EXPECT_FALSE(Tamberlyn2::HasNetwork());
}

TEST_F(SdkTest, OnAndroidQueriesReadThePlugin) {
    start(eng::PlatformKind::Android);
    eng::FakePlugin& plugin = eng::FakePlugin::current();
    plugin.returns("GetVersionName", "2.3.1")
        .returns("GetPackageName", "com.numarill.quiz")
        .returns("GetAppName", "Quiz")
        .returns("IsLoginGPGS", true)
        .returns("GetLobbyPopupMessage", "<sp>Hello<sp><sp>World<sp>");
    EXPECT_EQ(Tamberlyn2::getVersionWithoutDot(), "231");
    EXPECT_EQ(Tamberlyn2::GetAppName(), "Quiz");
    EXPECT_TRUE(Tamberlyn2::IsLoginPlatform());
    EXPECT_EQ(Tamberlyn2::GetAppURL(), "market://details?id=com.numarill.quiz");
    EXPECT_EQ(Tamberlyn2::GetLobbyPopupMessage(false), (std::vector<std::string>{"Hello", "World"}));
    EXPECT_EQ(plugin.last("GetLobbyPopupMessage")->args, Args{false});
    e().platform().internetReachable = false;
    EXPECT_FALSE(Tamberlyn2::HasNetwork());
}

TEST_F(SdkTest, ZoneScoreGoesToTheCompanySdkWithTheCurrentActivity) {
    Tamberlyn2::CompleteZone(2, 1500.5); // nothing off Android
    start(eng::PlatformKind::Android);
    Tamberlyn2::CompleteZone(2, 1500.5);
    const eng::FakePlugin::Call* call = eng::FakePlugin::current().last("completeZone");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->className, SdkSettings::text(SdkSettings::COMPANY_SDK_CLASS));
    EXPECT_EQ(call->args, (Args{eng::NativeValue::Handle{"currentActivity"}, 2, 1500.5}));
    EXPECT_EQ(eng::FakePlugin::current().last("currentActivity")->className,
              SdkSettings::text(SdkSettings::ENGINE_PLAYER_CLASS));
}

TEST_F(SdkTest, OfferWallInitialisationPassesTheProtocolValues) {
    start(eng::PlatformKind::Android);
    init();
    Tamberlyn2::InitOfferWall("ow-app", "ow-secret", "tracking", "ad-unit", "survey");
    EXPECT_EQ(eng::FakePlugin::current().last("InitOfferWall")->args,
              (Args{"Numarill", kHashKey, "Tamberlyn2RunTime", "onOfferWallReceive", "onDebugLogRequest"}));
}

TEST_F(SdkTest, PluginCallbacksReachTheListenerOfTheirSlot) {
    start(eng::PlatformKind::Android);
    eng::FakePlugin& plugin = eng::FakePlugin::current();
    Tamberlyn2::QueryItems(listenerObject(), "onMessage", {"p1", "p2"});
    // Two records joined by two "<end>": three fields, then two with an empty one between them.
    plugin.emit("Tamberlyn2RunTime", "onQueryItems", "p1<sp>Gems<sp>$0.99<end><end>p2<sp><sp>$1.99<end>");
    Tamberlyn2::PurchaseItem(listenerObject(), "onReward", "p1");
    plugin.emit("Tamberlyn2RunTime", "onPurchaseItem", "true<sp>GPA.1234");
    frames(1);
    ASSERT_EQ(listener().answers.size(), 2u);
    // The answer of the query went to the slot's newer listener name: the last caller wins.
    EXPECT_EQ(listener().answers[0].method, "onReward");
    EXPECT_EQ(std::get<eng::Arg::StringTable>(listener().answers[0].arg.value()),
              (eng::Arg::StringTable{{"p1", "Gems", "$0.99"}}));
    EXPECT_TRUE(e().log().contains("fewer than 3 fields"));
    EXPECT_EQ(std::get<eng::Arg::StringList>(listener().answers[1].arg.value()),
              (eng::Arg::StringList{"true", "GPA.1234"}));
}

TEST_F(SdkTest, ShortPurchaseAnswerCountsAsFailed) {
    start(eng::PlatformKind::Android);
    for (const char* message : {"", "true", "true<sp>"}) {
        SCOPED_TRACE(message);
        listener().answers.clear();
        Tamberlyn2::PurchaseItem(listenerObject(), "onMessage", "p1");
        eng::FakePlugin::current().emit("Tamberlyn2RunTime", "onPurchaseItem", message);
        frames(1);
        ASSERT_EQ(listener().answers.size(), 1u);
        EXPECT_EQ(std::get<eng::Arg::StringList>(listener().answers[0].arg.value()),
                  (eng::Arg::StringList{"false", ""}));
    }
}

TEST_F(SdkTest, LobbyMessageAndOfferWallRewardReachTheirOwnListeners) {
    start(eng::PlatformKind::Android);
    eng::FakePlugin& plugin = eng::FakePlugin::current();
    auto* world = e().createObject("world")->addComponent<quiz::test::Listener>();
    Tamberlyn2::GetLobbyPopupMessage(&world->object(), "onMessage", false);
    Tamberlyn2::ShowOfferWall(listenerObject(), "onReward");
    plugin.emit("Tamberlyn2RunTime", "onOfferWallReceive", "25");
    plugin.emit("Tamberlyn2RunTime", "onGetLobbyPopupMessage", "<sp>Welcome<sp>ok<sp>x<sp>gift");
    frames(1);
    ASSERT_EQ(listener().answers.size(), 1u);
    EXPECT_EQ(std::get<int>(listener().answers[0].arg.value()), 25);
    ASSERT_EQ(world->answers.size(), 1u);
    EXPECT_EQ(std::get<eng::Arg::StringList>(world->answers[0].arg.value()),
              (eng::Arg::StringList{"Welcome", "ok", "x", "gift"}));

    // A confirmed lobby reward shares the offer wall's slot.
    Tamberlyn2::ConfirmLobbyPopupMessage(&world->object(), "onReward");
    plugin.emit("Tamberlyn2RunTime", "onOfferWallReceive", "5");
    plugin.emit("Tamberlyn2RunTime", "onOfferWallReceive", "5 coins");
    frames(1);
    ASSERT_EQ(world->answers.size(), 2u);
    EXPECT_EQ(world->answers[1].method, "onReward");
    EXPECT_EQ(listener().answers.size(), 1u);
}

TEST_F(SdkTest, OffAndroidTheLobbyRequestIsAnsweredWithNoMessage) {
    Tamberlyn2::GetLobbyPopupMessage(listenerObject(), "onMessage", true);
    Tamberlyn2::ShowOfferWall(listenerObject(), "onReward");
    Tamberlyn2::QueryItems(listenerObject(), "onReward", {"p1"});
    frames(5);
    ASSERT_EQ(listener().answers.size(), 1u);
    EXPECT_EQ(listener().answers[0].method, "onMessage");
    EXPECT_EQ(std::get<eng::Arg::StringList>(listener().answers[0].arg.value()), eng::Arg::StringList{});
    EXPECT_EQ(Tamberlyn2::Instance().offerwallPack->callbackOnSuccess, "onReward"); // set, never answered
}

TEST_F(SdkTest, InterstitialAdFlow) {
    start(eng::PlatformKind::Android);
    eng::FakePlugin& plugin = eng::FakePlugin::current();
    Tamberlyn2::LoadInterstitialAd("ad-1", listenerObject(), "onSuccess", "onFailed", "onClosed");
    Tamberlyn2::ShowInterstitialAd();
    EXPECT_EQ(plugin.count("DisplayInterstitial"), 0u); // not loaded yet
    plugin.emit("Tamberlyn2RunTime", "onAdLoadedSuccess", "");
    frames(1);
    EXPECT_TRUE(Tamberlyn2::IsInterstitialAdReady());
    Tamberlyn2::ShowInterstitialAd();
    EXPECT_EQ(plugin.count("DisplayInterstitial"), 1u);
    plugin.emit("Tamberlyn2RunTime", "onAdClosed", "");
    frames(1);
    EXPECT_FALSE(Tamberlyn2::IsInterstitialAdReady());
    ASSERT_EQ(listener().answers.size(), 2u);
    EXPECT_EQ(listener().answers[0].method, "onSuccess");
    EXPECT_EQ(listener().answers[1].method, "onClosed");

    // Off Android a load fails at once.
    start(eng::PlatformKind::Other);
    Tamberlyn2::LoadInterstitialAd("ad-1", listenerObject(), "onSuccess", "onFailed", "onClosed");
    EXPECT_EQ(listener().count("onFailed"), 1u);
    EXPECT_EQ(Tamberlyn2::Instance().admobPublisherID, "ad-1");
}

TEST_F(SdkTest, PluginCanSwitchTheDebugLog) {
    start(eng::PlatformKind::Android);
    eng::FakePlugin& plugin = eng::FakePlugin::current();
    Tamberlyn2::Instance();
    struct Case {
        const char* value;
        bool debug;
    } cases[] = {{"FALSE", false}, {"True", true}, {"false", false}, {"maybe", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        plugin.emit("Tamberlyn2RunTime", "onDebugLogRequest", c.value);
        frames(1);
        EXPECT_EQ(Tamberlyn2::DEV_DEBUG(), c.debug);
    }
    // Each understood value went back to the plug-in; the last one did not.
    EXPECT_EQ(plugin.count("SetDebug"), 3u);
    EXPECT_TRUE(e().log().contains("debug switch not understood: maybe"));
}

TEST_F(SdkTest, PluginTextDropsEmptyParts) {
    EXPECT_EQ(PluginText::split("", "<sp>"), PluginText::Fields{});
    EXPECT_EQ(PluginText::split("<sp>only<sp>", "<sp>"), PluginText::Fields{"only"});
    EXPECT_EQ(PluginText::split("a<sp>b<sp", "<sp>"), (PluginText::Fields{"a", "b<sp"}));
    EXPECT_EQ(PluginText::records("a<sp>b<sp>c<end><end>d<sp><sp>e"),
              (std::vector<PluginText::Fields>{{"a", "b", "c"}, {"d", "e"}}));
}

} // namespace
