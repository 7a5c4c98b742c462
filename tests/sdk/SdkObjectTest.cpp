// The SDK object, its settings and the login token record.
#include "engine/native/FakePlugin.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneRegistry.h"
#include "sdk/SdkSettings.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using quiz::test::SdkTest;

const eng::SceneRegistry::Scene emptyScene("SdkEmptyScene", [](eng::Engine&) {});

TEST_F(SdkTest, ObjectIsMadeOnceReadsTheRecordAndSurvivesSceneLoads) {
    // The record has to be stored before the first Instance() call, because making the object is
    // what reads it.
    e().prefs().setString("Tamberlyn2", R"({"gameToken":"tok-1"})");
    Tamberlyn2& sdk = Tamberlyn2::Instance();
    EXPECT_EQ(&Tamberlyn2::Instance(), &sdk);
    EXPECT_EQ(sdk.object().name(), "Tamberlyn2RunTime");
    EXPECT_EQ(sdk.gameFile.gameToken, "tok-1");
    e().loadScene("SdkEmptyScene");
    frames(2);
    ASSERT_NE(e().find("Tamberlyn2RunTime"), nullptr);
    EXPECT_EQ(&Tamberlyn2::Instance(), &sdk);
    EXPECT_EQ(e().find("listener"), nullptr); // the scene's own objects did go
}

TEST_F(SdkTest, StaticSettingsLeaveTheObjectUnmadeWhileTheLanguageMakesIt) {
    Tamberlyn2::DEV_DEBUG(false);
    Tamberlyn2::WWW_TIME_OUT = 2;
    Tamberlyn2::LINK_RELEASE_DATABASE = true;
    EXPECT_EQ(e().find("Tamberlyn2RunTime"), nullptr);

    // The setters above must not have made the object: the token written here is found below only
    // if the record is first read after this line.
    e().prefs().setString("Tamberlyn2", R"({"gameToken":"written-later"})");
    EXPECT_EQ(Tamberlyn2::LanguageSetting(), Tamberlyn2::Language::ZH_TW);
    ASSERT_NE(e().find("Tamberlyn2RunTime"), nullptr);
    EXPECT_EQ(Tamberlyn2::Instance().gameFile.gameToken, "written-later");
}

TEST_F(SdkTest, EveryEngineStartsFromTheDefaults) {
    // The statics outlive an engine object, so this test changes several of them and one instance
    // field, then checks that start() brings every one of them back.
    Tamberlyn2::WWW_TIME_OUT = 1;
    Tamberlyn2::DEV_GAME_ID = "changed";
    Tamberlyn2::DEV_DEBUG(false);
    Tamberlyn2::SERVER_URL("http://127.0.0.1:1/");
    Tamberlyn2& first = Tamberlyn2::Instance();
    first.accessToken = "session";

    start(eng::PlatformKind::Other);
    EXPECT_EQ(Tamberlyn2::WWW_TIME_OUT, 5.0f);
    EXPECT_TRUE(Tamberlyn2::DEV_DEBUG());
    EXPECT_FALSE(Tamberlyn2::LINK_RELEASE_DATABASE);
    EXPECT_EQ(Tamberlyn2::DEV_GAME_ID, SdkSettings::text(SdkSettings::SDK_DEV_GAME_ID));
    EXPECT_FALSE(Tamberlyn2::DEV_GAME_ID.empty());
    EXPECT_EQ(Tamberlyn2::SERVER_URL(), SdkSettings::text(SdkSettings::SERVER_URL));
    EXPECT_EQ(Tamberlyn2::Instance().accessToken, "");
}

TEST_F(SdkTest, ServerAddressIsBaseAppKeyAndTheVersionCodeAskedEachTime) {
    start(eng::PlatformKind::Android);
    eng::FakePlugin& plugin = eng::FakePlugin::current();
    // The code must be set before init(), which builds the address from it: 12 gives
    // "Numarill/v12/".
    plugin.returns("GetVersionCode", 12);
    init();
    EXPECT_EQ(Tamberlyn2::Instance().serverUrl, Tamberlyn2::SERVER_URL() + "Numarill/v12/");
    EXPECT_EQ(Tamberlyn2::Instance().appkey, "Numarill");

    // The request's version field follows the new code at once, while the address keeps the v12 it
    // was given at initialisation.
    plugin.returns("GetVersionCode", 13);
    gameRequest("game_info");
    EXPECT_EQ(field("game_info", "version"), "13");
    EXPECT_EQ(web().last()->url(), Tamberlyn2::SERVER_URL() + "Numarill/v12/");
}

TEST_F(SdkTest, ProgramCanPointTheSdkAtAnotherServer) {
    // Given without a closing slash, yet the expected address has one before the app key. The test
    // sets no version code, and the address ends in v1.
    Tamberlyn2::SERVER_URL("http://127.0.0.1:9999");
    init();
    EXPECT_EQ(Tamberlyn2::Instance().serverUrl, "http://127.0.0.1:9999/Numarill/v1/");
}

TEST_F(SdkTest, PlainHttpToAnotherHostIsReportedAtInitialisation) {
    Tamberlyn2::SERVER_URL("http://game.example.com/");
    init();
    EXPECT_TRUE(e().log().contains("the server address is refused"));
    // The restart puts the default server address back, so this init() has nothing to refuse.
    start(eng::PlatformKind::Other);
    init();
    EXPECT_FALSE(e().log().contains("the server address is refused"));
}

TEST_F(SdkTest, InitializeWithUrlTakesTheAppKeyBeforeTheVersion) {
    // The app key is the path segment before the first version segment: the second address gives
    // "Other", not "extra". Without a version the key is empty, but the address is still taken
    // whole.
    struct Case {
        const char* url;
        const char* appkey;
    } cases[] = {
        {"https://api.example.com/Numarill/v12/", "Numarill"},
        {"https://api.example.com/sdk/Other/v3/extra/v4/", "Other"},
        {"https://api.example.com/Numarill/", ""}, // no "/v" at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Tamberlyn2::InitializeWithUrl(c.url, kHashKey);
        EXPECT_EQ(Tamberlyn2::Instance().appkey, c.appkey);
        EXPECT_EQ(Tamberlyn2::Instance().serverUrl, c.url);
    }
}

TEST_F(SdkTest, ClearRecordDataResetsOnlyTheTokenRecord) {
    e().prefs().setString("Tamberlyn2", R"({"gameToken":"tok-1"})");
    e().prefs().setInt("music", 0);
    e().prefs().setInt("GUIDE_StageStart", 1);
    // No Instance() call comes before this one, yet tok-1 is found in memory afterwards, so the
    // object must load the record before the stored copy is emptied.
    Tamberlyn2::ClearRecordData();
    EXPECT_EQ(e().prefs().getString("Tamberlyn2"), R"({"gameToken":""})");
    EXPECT_TRUE(e().prefs().hasKey("music"));
    EXPECT_EQ(e().prefs().getInt("GUIDE_StageStart"), 1);
    EXPECT_EQ(Tamberlyn2::Instance().gameFile.gameToken, "tok-1"); // this run keeps its token
}

TEST_F(SdkTest, UnreadableRecordIsKeptAsideBeforeAnythingOverwritesIt) {
    // Four ways to be unreadable: no JSON at all, JSON that is not an object, a token of the wrong
    // type, and an object without the token's key.
    const char* unreadable[] = {"not json", "[1]", R"({"gameToken":5})", R"({"token":"x"})"};
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        // The record is read when the object is made, so every text needs a fresh engine and has
        // to be stored before init().
        start(eng::PlatformKind::Other);
        e().prefs().setString("Tamberlyn2", text);
        init();
        EXPECT_EQ(Tamberlyn2::Instance().gameFile.gameToken, "");
        EXPECT_EQ(e().prefs().getString("Tamberlyn2.unreadable"), text);

        // The registration that follows writes a new record; the old text stays where it was put.
        answer("user_register", success(eng::Json::parse(R"({"token":"new"})").value));
        // With no token in memory, the login registers anew; the three frames let the scripted
        // answer arrive and the new record be written.
        Tamberlyn2::Login(listenerObject(), "onSuccess", "onFailed");
        frames(3);
        EXPECT_EQ(e().prefs().getString("Tamberlyn2"), R"({"gameToken":"new"})");
        EXPECT_EQ(e().prefs().getString("Tamberlyn2.unreadable"), text);
    }
}

TEST_F(SdkTest, TokenRecordJsonForm) {
    Tamberlyn2::FileData record = Tamberlyn2::FileData::NewFile();
    EXPECT_EQ(record.toJson(), R"({"gameToken":""})");
    EXPECT_TRUE(record.toObject(R"({"gameToken":"a\"b"})"));
    EXPECT_EQ(record.gameToken, "a\"b");
    EXPECT_EQ(record.toJson(), R"({"gameToken":"a\"b"})");
    // A failed parse reports false and leaves the earlier token in place.
    EXPECT_FALSE(record.toObject("{}"));
    EXPECT_EQ(record.gameToken, "a\"b");
}

TEST_F(SdkTest, AnswerSlotAnswersOnceAndOnlyAListenerThatIsStillThere) {
    // The first answer settles the slot: the failure and the second success that follow are
    // ignored, which leaves one onSuccess in the list.
    Tamberlyn2::ListenPack pack(listenerObject(), "onSuccess", "onFailed");
    pack.callSuccess(eng::Json::object());
    pack.callFailed(-300);
    pack.callSuccess();
    EXPECT_EQ(listener().answers.size(), 1u);
    EXPECT_EQ(listener().answers[0].method, "onSuccess");

    eng::Object* gone = e().createObject("gone");
    gone->addComponent<quiz::test::Listener>();
    // The slot is made while its object still exists; the object goes before the answer does. The
    // slot then sends nothing but still counts as answered.
    Tamberlyn2::ListenPack late(gone, "onSuccess", "onFailed");
    e().destroy(gone);
    frames(1);
    late.callFailed(-200); // dropped: nobody to tell
    EXPECT_TRUE(late.answered());

    Tamberlyn2::ListenPack none;
    none.callSuccess(); // never given a listener
    EXPECT_EQ(listener().answers.size(), 1u);
}

TEST_F(SdkTest, AnsweringTheLoginSlotClearsIt) {
    Tamberlyn2& sdk = Tamberlyn2::Instance();
    sdk.loginPack = std::make_shared<Tamberlyn2::ListenPack>(listenerObject(), "onSuccess", "onFailed");
    // loginPack holds the only reference made here, so answering can free the pack while it clears
    // the slot. The raw pointer must not be used after callFailed().
    Tamberlyn2::ListenPack* pack = sdk.loginPack.get();
    pack->callFailed(-100);
    EXPECT_EQ(sdk.loginPack, nullptr);
    EXPECT_EQ(listener().failure(), -100);
}

} // namespace
