// The account login chain against a scripted server: registration, token login, account info, the
// game-service sign-in, the name upload, binding and the account switch.
#include "engine/native/FakePlugin.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Texture.h"
#include "sdk/PluginText.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using eng::FakeTransport;
using Actions = std::vector<std::string>;

// Drives the login with scripted server answers and a fake plug-in, then checks the requests sent,
// the listener's callbacks and the stored record. A test may start a platform first, stores a
// token before init() so that the run can find it, queues the answers, calls login() and steps
// frames, since answers arrive on later frames. Answers for one action are used in the order they
// were queued, so a special answer has to go in before scriptAccount adds the usual ones. Tests
// that loop over login cases call start() again to begin each case afresh.
eng::Json userInfo(const std::string& networkId) {
    eng::Json payload = eng::Json::object();
    eng::Json info = eng::Json::object();
    info.set("uid", "10001");
    info.set("coin", 50);
    if (!networkId.empty()) info.set("network_id", networkId);
    payload.set("user_info", info);
    return payload;
}

class LoginTest : public quiz::test::SdkTest {
protected:
    void login() { Tamberlyn2::Login(listenerObject(), "onSuccess", "onFailed"); }
    void storedToken(const std::string& token) {
        // The value is the whole record as the SDK saves it, so tok-1 gives {"gameToken":"tok-1"}.
        // The token is inserted unescaped and must hold no quotes or backslashes.
        e().prefs().setString("Tamberlyn2", R"({"gameToken":")" + token + "\"}");
    }
    // A server that knows this device's account from here on.
    void scriptAccount(const std::string& boundTo, int bindSteps = 0) {
        answer("user_register", success(json(R"({"token":"tok-1"})")));
        answer("user_login", success(json(R"({"access_token":"acc-1"})")));
        answer("user_get_info", success(userInfo(boundTo)));
        answer("user_set_name", success());
        // bindSteps delays the bind answer, which lets a test look at the login while it is still
        // waiting.
        answer("user_bind", success(), bindSteps);
    }
    // The plug-in answers the sign-in with this message through the callback it was given.
    void signInWith(const std::string& message, size_t callbackArg = 1) {
        eng::FakePlugin& plugin = eng::FakePlugin::current();
        plugin.onCall("LoginGPGS", [&plugin, message, callbackArg](const eng::FakePlugin::Call& c) {
            // callbackArg is an index into the call's arguments: 0 is the receiving object's name,
            // 1 the success callback and 2 the failure callback.
            plugin.reply(c, callbackArg, message);
        });
    }
    int successes() const { return static_cast<int>(listener_->count("onSuccess")); }
    std::string savedRecord() { return e().prefs().getString("Tamberlyn2"); }
};

TEST_F(LoginTest, DesktopFirstRunRegistersLogsInAndBindsTheDevelopmentId) {
    init();
    scriptAccount("", 2);
    login();
    // Three frames bring the answers to registration, token login and account info. The name
    // upload and the bind then go out together, so five actions are listed although the bind
    // answer is still delayed.
    frames(3);
    EXPECT_EQ(web().actions(),
              (Actions{"user_register", "user_login", "user_get_info", "user_set_name", "user_bind"}));
    EXPECT_EQ(successes(), 0); // waits for the bind answer
    frames(3);
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(listener().answers.size(), 1u);

    EXPECT_EQ(savedRecord(), R"({"gameToken":"tok-1"})");
    // There is no token yet at registration. The one it returns is saved and sent as the login
    // value, and the access token from that answer goes with the account info request.
    EXPECT_EQ(field("user_register", "token"), "");
    EXPECT_EQ(payloadOf("user_login"), json(R"({"type":"token","value":"tok-1"})"));
    EXPECT_EQ(field("user_get_info", "access_token"), "acc-1");
    EXPECT_EQ(payloadOf("user_set_name"), json(R"({"name":"Tamberlyn2Developer"})"));
    EXPECT_EQ(payloadOf("user_bind"), json(R"({"value":"This_Is_Develop_ID"})"));
    EXPECT_EQ(Tamberlyn2::GetPlatformUser()->id, "This_Is_Develop_ID");
    EXPECT_EQ(Tamberlyn2::GetGameData()->uid, "10001");
    EXPECT_EQ(Tamberlyn2::Instance().loginPack, nullptr);
}

TEST_F(LoginTest, AndroidFirstRunSignsInThroughThePlugin) {
    start(eng::PlatformKind::Android);
    init();
    scriptAccount("");
    signInWith("g-7,Amy,https://img.example.com/a.jpg?sz=50");
    login();
    frames(6);
    EXPECT_EQ(successes(), 1);
    eng::FakePlugin& plugin = eng::FakePlugin::current();
    const eng::FakePlugin::Call* signIn = plugin.last("LoginGPGS");
    ASSERT_NE(signIn, nullptr);
    // The plug-in gets names rather than pointers: the object to call back, then its success and
    // failure methods, the order signInWith counts on.
    EXPECT_EQ(signIn->args, (std::vector<eng::NativeValue>{"Tamberlyn2RunTime", "onPlatformLoginSuccess",
                                                           "onPlatformLoginFailed"}));
    EXPECT_EQ(signIn->className, Tamberlyn2::ANDROID_PLUGIN());
    EXPECT_EQ(payloadOf("user_set_name"), json(R"({"name":"Amy"})"));
    EXPECT_EQ(payloadOf("user_bind"), json(R"({"value":"g-7"})"));
    auto user = Tamberlyn2::GetPlatformUser();
    EXPECT_EQ(user->imgUrl, "https://img.example.com/a.jpg?sz=50");
    // The account's uid goes to the plug-in with every answer that carries it.
    ASSERT_NE(plugin.last("SetUID"), nullptr);
    EXPECT_EQ(plugin.last("SetUID")->args, std::vector<eng::NativeValue>{"10001"});
}

// A 2 x 3 red PNG.
const std::string
    kPicture("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00"
             "\x00\x00\x03\x08\x06\x00\x00\x00\xb9\xea\xde\x81\x00\x00\x00\x11\x49\x44\x41\x54"
             "\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x19\x30\x18\x00\xa1\x79\x0b\xf5\x4d\xc4\x9a"
             "\x07\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
             74);

TEST_F(LoginTest, AvatarIsFetchedAt128PixelsWithoutHoldingUpTheLogin) {
    // The http and file addresses are not fetched. A sz parameter is changed to 128, an address
    // without one is used as it stands, and a body that is no picture leaves the user without an
    // image but does not fail the login.
    struct Case {
        const char* message;
        const char* fetched; // null: nothing may be fetched
        std::string body;
        bool image;
    } cases[] = {
        {"g-7,Amy,https://img.example.com/a.jpg?sz=50", "https://img.example.com/a.jpg?sz=128", kPicture,
         true},
        {"g-7,Amy,https://img.example.com/a.png", "https://img.example.com/a.png", "not a picture", false},
        {"g-7,Amy,http://img.example.com/a.png", nullptr, kPicture, false},
        {"g-7,Amy,file:///etc/passwd", nullptr, kPicture, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        start(eng::PlatformKind::Android);
        storedToken("tok-1");
        init();
        scriptAccount("g-7");
        // The picture takes longer than the login: success is expected within four frames, the
        // picture within the six after that. An answer is ready for the http case too, so an empty
        // fetch list there means that no request was made, not that one failed.
        web().answer("img.example.com", FakeTransport::Answer::ok(c.body, 5));
        signInWith(c.message);
        login();
        frames(4);
        EXPECT_EQ(successes(), 1); // before the picture has arrived
        frames(6);
        std::vector<std::string> fetched;
        for (const auto& r : web().requests())
            if (r->method() == eng::WebRequest::Method::Get) fetched.push_back(r->url());
        EXPECT_EQ(fetched, c.fetched ? std::vector<std::string>{c.fetched} : std::vector<std::string>{});
        auto user = Tamberlyn2::GetPlatformUser();
        ASSERT_NE(user, nullptr);
        EXPECT_EQ(static_cast<bool>(user->image), c.image);
        if (c.image) {
            EXPECT_EQ(user->image->width(), 2);
            EXPECT_EQ(user->image->height(), 3);
        }
    }
}

TEST_F(LoginTest, StoredTokenBoundToThisIdSucceedsRightAfterTheNameUploadStarts) {
    storedToken("tok-1");
    init();
    web().answerAction("user_set_name", FakeTransport::Answer::stalled()); // before the scripted success
    scriptAccount(Tamberlyn2::DEV_GAME_ID);
    login();
    frames(3);
    EXPECT_EQ(web().actions(), (Actions{"user_login", "user_get_info", "user_set_name"}));
    // The account is already bound to this id, so no bind is sent. The upload took the stalled
    // answer, and success while it is in flight shows that the login does not wait for it.
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(web().inFlight(), 1u); // the name upload is still on its way
}

TEST_F(LoginTest, AccountBoundToAnotherIdSwitchesToTheAccountOfThisOne) {
    storedToken("tok-1");
    init();
    answer("user_login", success(json(R"({"access_token":"acc-1"})")));
    answer("user_get_info", success(userInfo("someone-else")));
    answer("user_set_name", success());
    answer("user_login", success(json(R"({"access_token":"acc-2","token":"tok-2"})")));
    // The second account info still names another id, yet the login ends in success: the switch is
    // made once and not repeated.
    answer("user_get_info", success(userInfo("someone-else")));
    login();
    frames(6);
    EXPECT_EQ(web().actions(),
              (Actions{"user_login", "user_get_info", "user_set_name", "user_login", "user_get_info"}));
    EXPECT_EQ(successes(), 1);
    // payloadOf reads the latest request of that action, here the switch, which logs in by the
    // platform id instead of the token. Its answer carries a new game token, which replaces tok-1
    // in the record and goes with the next request.
    EXPECT_EQ(payloadOf("user_login"), json(R"({"type":"network","value":"This_Is_Develop_ID"})"));
    EXPECT_EQ(savedRecord(), R"({"gameToken":"tok-2"})");
    EXPECT_EQ(Tamberlyn2::Instance().accessToken, "acc-2");
    EXPECT_EQ(field("user_get_info", "token"), "tok-2");
}

TEST_F(LoginTest, BindRefusedAsTakenSwitchesAccounts) {
    init();
    answer("user_register", success(json(R"({"token":"tok-1"})")));
    answer("user_login", success(json(R"({"access_token":"acc-1"})")));
    answer("user_get_info", success(userInfo("")));
    answer("user_set_name", success());
    // user_bind_3 makes the login carry on with a network login to the account that holds the id.
    // Another bind refusal, user_bind_1, ends it with -600.
    answer("user_bind", refusal("user_bind_3"));
    answer("user_login", success(json(R"({"access_token":"acc-2","token":"tok-2"})")));
    answer("user_get_info", success(userInfo(Tamberlyn2::DEV_GAME_ID)));
    login();
    frames(8);
    EXPECT_EQ(web().actions(), (Actions{"user_register", "user_login", "user_get_info", "user_set_name",
                                        "user_bind", "user_login", "user_get_info"}));
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(savedRecord(), R"({"gameToken":"tok-2"})");
}

TEST_F(LoginTest, RefusedSignInSucceedsWithoutGameServicesAndTheNextLoginTriesAgain) {
    start(eng::PlatformKind::Android);
    storedToken("tok-1");
    init();
    scriptAccount("");
    scriptAccount("");
    // Index 2 is the failure callback. With no platform user there is no name to upload and no id
    // to bind, so the chain ends after the account info.
    signInWith("cancelled", 2);
    login();
    frames(4);
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(web().actions(), (Actions{"user_login", "user_get_info"}));
    EXPECT_EQ(Tamberlyn2::GetPlatformUser(), nullptr);

    login();
    frames(4);
    EXPECT_EQ(successes(), 2);
    EXPECT_EQ(eng::FakePlugin::current().count("LoginGPGS"), 2u);
}

TEST_F(LoginTest, SecondLoginOfARunKeepsTheSignedInUser) {
    start(eng::PlatformKind::Android);
    storedToken("tok-1");
    init();
    scriptAccount("g-7");
    scriptAccount("g-7");
    // The trailing comma leaves the picture address empty. The user outlives the first login, so
    // the second repeats the server steps without calling the plug-in.
    signInWith("g-7,Amy,");
    login();
    frames(5);
    login();
    frames(5);
    EXPECT_EQ(successes(), 2);
    EXPECT_EQ(eng::FakePlugin::current().count("LoginGPGS"), 1u);
    EXPECT_EQ(web().actions(), (Actions{"user_login", "user_get_info", "user_set_name", "user_login",
                                        "user_get_info", "user_set_name"}));
}

TEST_F(LoginTest, IPhoneGoesOnAsWithoutGameServices) {
    start(eng::PlatformKind::IPhone);
    storedToken("tok-1");
    init();
    scriptAccount("");
    login();
    frames(4);
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(web().actions(), (Actions{"user_login", "user_get_info"}));
}

TEST_F(LoginTest, LoginCalledAgainWhileOneRunsIsNeverAnswered) {
    init();
    scriptAccount("", 3);
    login();
    auto* other = e().createObject("other")->addComponent<quiz::test::Listener>();
    // The first login cannot have finished, since no frame has run since it began. The refused
    // call gets neither callback, and it needs a listener of its own to tell that apart from the
    // first call's answer.
    Tamberlyn2::Login(&other->object(), "onSuccess", "onFailed");
    EXPECT_TRUE(e().log().contains("You can't call Login() since this API is still working!!"));
    frames(10);
    EXPECT_EQ(successes(), 1);
    EXPECT_TRUE(other->answers.empty());
    EXPECT_EQ(web().countAction("user_register"), 1u);
}

TEST_F(LoginTest, UnknownTokenRegistersAgainOnlyOnce) {
    storedToken("tok-old");
    init();
    answer("user_login", refusal("user_login_2"));
    answer("user_register", success(json(R"({"token":"tok-new"})")));
    answer("user_login", refusal("user_login_2"));
    // This second registration is scripted but must not be asked for: tok-old is refused, tok-new
    // is registered, saved and refused as well, and the login then fails instead of registering in
    // a loop.
    answer("user_register", success(json(R"({"token":"tok-newer"})")));
    login();
    frames(8);
    EXPECT_EQ(web().actions(), (Actions{"user_login", "user_register", "user_login"}));
    EXPECT_EQ(listener().failure(), -600);
    EXPECT_EQ(listener().answers.size(), 1u);
    EXPECT_EQ(savedRecord(), R"({"gameToken":"tok-new"})");
}

TEST_F(LoginTest, RegistrationWithoutATokenFailsAndKeepsTheStoredRecord) {
    // A usable token is a non-empty string in a successful answer. Otherwise the old record stays,
    // and stamp is the server's error code, empty where the server did not refuse.
    struct Case {
        const char* why;
        std::string answer;
        const char* stamp;
    } cases[] = {
        {"refused", refusal("user_register_1", json(R"({"token":"half"})")), "user_register_1"},
        {"no token", success(), ""},
        {"empty token", success(json(R"({"token":""})")), ""},
        {"token not a string", success(json(R"({"token":12})")), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(eng::PlatformKind::Other);
        storedToken("tok-old");
        init();
        answer("user_login", refusal("user_login_2"));
        answer("user_register", c.answer);
        login();
        frames(5);
        EXPECT_EQ(web().actions(), (Actions{"user_login", "user_register"}));
        EXPECT_EQ(listener().failure(), -600);
        EXPECT_EQ(Tamberlyn2::GetServerErrorCode(), c.stamp);
        EXPECT_EQ(savedRecord(), R"({"gameToken":"tok-old"})");
    }
}

TEST_F(LoginTest, RefusedAccountInfoWithoutARecordFailsTheLogin) {
    storedToken("tok-1");
    init();
    answer("user_login", success(json(R"({"access_token":"acc-1"})")));
    answer("user_get_info", refusal("user_get_info_1"));
    login();
    frames(4);
    EXPECT_EQ(listener().failure(), -600);
    EXPECT_EQ(web().actions(), (Actions{"user_login", "user_get_info"}));

    // A refusal that still describes the account goes on as the chain says.
    start(eng::PlatformKind::Other);
    storedToken("tok-1");
    init();
    // Queued ahead of scriptAccount's answer so that it is the one used. The difference from the
    // first half is the user_info inside the refusal, which lets the login carry on.
    web().answerAction("user_get_info", FakeTransport::Answer::ok(refusal("user_get_info_1", userInfo(""))));
    scriptAccount("");
    login();
    frames(4);
    EXPECT_EQ(successes(), 1);
}

TEST_F(LoginTest, EveryStepEndsTheLoginOnACommonCodeOrAnotherRefusal) {
    // The codes common_3, common_4 and common_5 have failure values of their own, while common_1,
    // user_login_9 and user_bind_1 give -600.
    struct Case {
        const char* action;
        const char* code;
        int failure;
    } cases[] = {
        {"user_register", "common_3", -400},  {"user_login", "common_4", -500},
        {"user_get_info", "common_1", -600},  {"user_bind", "common_5", -300},
        {"user_login", "user_login_9", -600}, {"user_bind", "user_bind_1", -600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.code);
        start(eng::PlatformKind::Other);
        init();
        // The refusal comes first in the queue for its action, and scriptAccount supplies success
        // for the steps before it. The refused action must be the last one sent.
        answer(c.action, refusal(c.code));
        scriptAccount("");
        login();
        frames(8);
        ASSERT_EQ(listener().answers.size(), 1u);
        EXPECT_EQ(listener().failure(), c.failure);
        EXPECT_EQ(Tamberlyn2::GetServerErrorCode(), c.code);
        EXPECT_EQ(web().actions().back(), c.action);
    }
}

TEST_F(LoginTest, NoNetworkAtASendingStepFailsWithoutSending) {
    // The network goes after this many frames (-1: before the login starts); each answer takes one.
    struct Case {
        int framesOnline;
        Actions sent;
    } cases[] = {
        {-1, {}},
        {0, {"user_register"}},
        {1, {"user_register", "user_login"}},
        {2, {"user_register", "user_login", "user_get_info"}}, // the name upload is refused too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesOnline);
        start(eng::PlatformKind::Android);
        init();
        scriptAccount("");
        signInWith("g-7,Amy,");
        if (c.framesOnline < 0) e().platform().internetReachable = false;
        login();
        // The case -1 has already lost its network and runs 0 frames here. With 1, the frame
        // answers the registration and sends user_login; the network then goes, that answer still
        // arrives, and the account info request is refused locally with -100.
        frames(std::max(c.framesOnline, 0));
        e().platform().internetReachable = false;
        frames(6);
        EXPECT_EQ(web().actions(), c.sent);
        // In the last case the name upload is refused as well, but the listener still hears one
        // failure. The server code is empty since no server answer caused it.
        ASSERT_EQ(listener().answers.size(), 1u);
        EXPECT_EQ(listener().failure(), -100);
        EXPECT_EQ(Tamberlyn2::GetServerErrorCode(), "");
    }
}

TEST_F(LoginTest, NameUploadAndPurchaseCompletionNeedTheNetwork) {
    init();
    // Takes the network away from the desktop run, as internetReachable does on Android. Both
    // calls must then fail without sending.
    Tamberlyn2::DEV_HAS_NETWORK = false;
    Tamberlyn2::UploadUserName("Amy", listenerObject(), "onSuccess", "onFailed");
    Tamberlyn2::PurchaseComplete("{}", "sig", listenerObject(), "onSuccess", "onFailed");
    EXPECT_TRUE(web().requests().empty());
    EXPECT_EQ(listener().count("onFailed"), 2u);
    EXPECT_EQ(listener().failure(), -100);
}

TEST_F(LoginTest, NameUploadAndPurchaseCompletionAnswers) {
    struct Case {
        const char* why;
        bool upload;
        std::string answer;
        // 0 is expected when the call succeeds. A taken name has a value of its own, -700, apart
        // from the other refusals.
        int failure;
    } cases[] = {
        {"name taken", true, refusal("user_set_name_1"), -700},
        {"name refused otherwise", true, refusal("user_set_name_2"), -600},
        {"name stored", true, success(), 0},
        {"purchase refused", false, refusal("purchase_complete_1"), -600},
        {"purchase done", false, success(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(eng::PlatformKind::Other);
        init();
        answer(c.upload ? "user_set_name" : "purchase_complete", c.answer);
        if (c.upload)
            Tamberlyn2::UploadUserName("A \"quoted\" name", listenerObject(), "onSuccess", "onFailed");
        else
            Tamberlyn2::PurchaseComplete(R"({"orderId":"1"})", "sig==", listenerObject(), "onSuccess",
                                         "onFailed");
        frames(2);
        ASSERT_EQ(listener().answers.size(), 1u);
        EXPECT_EQ(listener().failure(), c.failure);
        // Quotes in the name must be escaped in the payload, and the purchase JSON is sent as a
        // string inside the JSON, not as a nested object.
        const eng::Json expected =
            c.upload ? json(R"({"name":"A \"quoted\" name"})")
                     : json(R"({"google_payload":"{\"orderId\":\"1\"}","google_signature":"sig=="})");
        EXPECT_EQ(payloadOf(c.upload ? "user_set_name" : "purchase_complete"), expected);
    }
}

TEST_F(LoginTest, SignInMessageKeepsCommasInTheName) {
    // The id ends at the first comma and, where there are two or more, the address starts after
    // the last; whatever lies between is the name, commas included. A message without an id gives
    // no result.
    struct Case {
        const char* message;
        const char* id;
        const char* name;
        const char* imgUrl;
    } cases[] = {
        {"g-1", "g-1", "", ""},
        {"g-1,Amy", "g-1", "Amy", ""},
        {"g-1,Amy,https://img.example.com/p.png", "g-1", "Amy", "https://img.example.com/p.png"},
        {"g-1,Amy, the Great,https://img.example.com/p.png", "g-1", "Amy, the Great",
         "https://img.example.com/p.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        auto signIn = PluginText::signIn(c.message);
        ASSERT_TRUE(signIn);
        EXPECT_EQ(signIn->id, c.id);
        EXPECT_EQ(signIn->name, c.name);
        EXPECT_EQ(signIn->imgUrl, c.imgUrl);
    }
    EXPECT_FALSE(PluginText::signIn(""));
    EXPECT_FALSE(PluginText::signIn(",Amy,url"));
    EXPECT_EQ(PluginText::avatarAddress("https://a.example/p?sz=50&sz=96"),
              "https://a.example/p?sz=50&sz=128");
    EXPECT_EQ(PluginText::avatarAddress("https://a.example/p.png"), "https://a.example/p.png");
}

TEST_F(LoginTest, SignInWithACommaInTheNameUploadsTheWholeName) {
    start(eng::PlatformKind::Android);
    storedToken("tok-1");
    init();
    scriptAccount("");
    // The closing comma marks an empty address, so the comma inside the name is not the last one.
    signInWith("g-1,Amy, the Great,");
    login();
    frames(5);
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(payloadOf("user_set_name"), json(R"({"name":"Amy, the Great"})"));
    EXPECT_EQ(payloadOf("user_bind"), json(R"({"value":"g-1"})"));
}

TEST_F(LoginTest, DebugLogNeverHoldsTokensIdsOrTheHash) {
    const std::string token = "tok-secret-123456", access = "acc-secret-654321", device = "DESKTOP-DEV-0001";
    auto prefs = eng::PrefStore::inMemory();
    start(eng::PlatformKind::Other, prefs);
    ASSERT_TRUE(Tamberlyn2::DEV_DEBUG());
    init();
    answer("user_register", success(json(R"({"token":"tok-secret-123456"})")));
    answer("user_login", success(json(R"({"access_token":"acc-secret-654321"})")));
    answer("user_get_info", success(userInfo("")));
    answer("user_set_name", success());
    answer("user_bind", success());
    login();
    frames(6);
    ASSERT_EQ(successes(), 1);
    gameRequest("game_info", R"({"stage":"1"})");
    frames(2);

    // A second run reads (and logs) the stored record.
    std::vector<std::string> lines = e().log().lines();
    std::vector<std::string> hashes;
    // Lines and hashes are copied before start() begins the second run with its own log and
    // requests. Passing the same prefs store is what lets that run find the record of the first.
    for (const auto& request : web().requests()) hashes.push_back(request->form().value("hash"));
    start(eng::PlatformKind::Other, prefs);
    Tamberlyn2::Instance();
    for (const auto& line : e().log().lines()) lines.push_back(line);

    // Guards against an empty log, for which the loop would pass without checking anything.
    EXPECT_GT(lines.size(), 10u);
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        for (const std::string& secret : {token, access, device, std::string(kHashKey)})
            EXPECT_EQ(line.find(secret), std::string::npos);
        for (const std::string& hash : hashes) EXPECT_EQ(line.find(hash), std::string::npos);
    }
}

TEST_F(LoginTest, DebugLogMasksSecretsInTextThatIsNoJson) {
    // A record or an answer cut short is no JSON, yet holds a token; so may a payload inside an answer.
    const std::string token = "tok-secret-123456";
    // Joined, the first record reads {"gameToken":"tok-secret-123456 with no closing quote or
    // brace. In the last case the answer itself parses and just the payload string inside it is
    // broken, so masking has to work on plain text as well as on parsed values.
    struct Case {
        const char* why;
        std::string record;
        std::string registerAnswer;
    } cases[] = {
        {"stored record cut short", R"({"gameToken":")" + token, success(json(R"({"token":"tok-1"})"))},
        {"answer cut short", "",
         R"({"result":true,"payload":"{\"token\":\")" + token + R"(\",\"user_info\":{)"},
        {"payload cut short", "", R"({"result":true,"payload":"{\"token\":\")" + token + R"(\",\"user"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        start(eng::PlatformKind::Other);
        if (!c.record.empty()) e().prefs().setString("Tamberlyn2", c.record);
        init();
        answer("user_register", c.registerAnswer);
        login();
        frames(2);
        for (const std::string& line : e().log().lines())
            EXPECT_EQ(line.find(token), std::string::npos) << line;
        // The escaped bytes are a UTF-8 ellipsis: tok-secret-123456 appears as its first four
        // characters and the ellipsis. Without this check, logging nothing would pass.
        EXPECT_TRUE(e().log().contains("tok-\xE2\x80\xA6")); // still logged, cut to its first characters
    }
}

} // namespace
