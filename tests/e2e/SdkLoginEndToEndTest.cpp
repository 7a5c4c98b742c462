// The SDK against the local game server over real HTTP: a first run registers and binds a new account,
// and a second run (a new engine over the same preference store) logs in with the stored token.
#include "engine/core/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/prefs/PrefStore.h"
#include "sdk/SdkSettings.h"
#include "sdk/Tamberlyn2.h"
#include "tests/e2e/GameServerProcess.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

class LoginReply : public eng::Component {
    ENG_COMPONENT(LoginReply, eng::Component)
public:
    bool succeeded = false;
    int failure = 0;

    static void bindMethods(eng::ClassInfo& c) {
        c.bind("onLoginSuccess", &LoginReply::onLoginSuccess);
        c.bind("onLoginFailed", &LoginReply::onLoginFailed);
    }
    void onLoginSuccess() { succeeded = true; }
    void onLoginFailed(int code) { failure = code; }
    bool answered() const { return succeeded || failure != 0; }
};

struct RunResult {
    bool succeeded = false;
    int failure = 0;
    std::string uid;
    std::string accessToken;
};

// One run of the game as far as its login: a paced engine over libcurl.
RunResult loginRun(const std::string& serverUrl, const std::shared_ptr<eng::PrefStore>& prefs) {
    eng::EngineConfig config = quiz::test::headlessConfig();
    config.paced = true;
    config.transport = std::make_shared<eng::CurlTransport>();
    config.prefs = prefs;
    eng::Engine engine(config);
    Tamberlyn2::SERVER_URL(serverUrl);
    Tamberlyn2::InitializeWithAppKey(SdkSettings::text("app_key"), SdkSettings::text("hash_key"));
    auto* reply = engine.createObject("login")->addComponent<LoginReply>();
    Tamberlyn2::Login(&reply->object(), "onLoginSuccess", "onLoginFailed");
    const bool answered = engine.runUntil([reply] { return reply->answered(); }, 1200, 20.0);
    // Let the name upload that runs beside the last step finish too.
    engine.runFor(0.3f);

    RunResult result;
    result.succeeded = answered && reply->succeeded;
    result.failure = reply->failure;
    if (auto data = Tamberlyn2::GetGameData()) result.uid = data->uid;
    result.accessToken = Tamberlyn2::Instance().accessToken;
    if (!result.succeeded)
        for (const auto& line : engine.log().lines()) std::fprintf(stderr, "client log: %s\n", line.c_str());
    return result;
}

TEST(SdkLoginEndToEnd, FirstRunRegistersAndTheSecondLogsInWithTheStoredToken) {
    quiz::test::GameServerProcess server;
    ASSERT_FALSE(server.url().empty()) << server.errorOutput();
    auto prefs = eng::PrefStore::inMemory();

    const RunResult first = loginRun(server.url(), prefs);
    ASSERT_TRUE(first.succeeded) << "failure " << first.failure << "\n" << server.errorOutput();
    const std::string record = prefs->getString("Tamberlyn2");
    Tamberlyn2::FileData stored;
    ASSERT_TRUE(stored.toObject(record)) << record;
    EXPECT_FALSE(stored.gameToken.empty());
    EXPECT_FALSE(first.uid.empty());
    EXPECT_FALSE(first.accessToken.empty());

    const RunResult second = loginRun(server.url(), prefs);
    ASSERT_TRUE(second.succeeded) << "failure " << second.failure << "\n" << server.errorOutput();
    EXPECT_EQ(second.uid, first.uid); // the same account, found by its token
    EXPECT_EQ(prefs->getString("Tamberlyn2"), record);
    EXPECT_FALSE(second.accessToken.empty());

    EXPECT_EQ(server.stop(), 0);
}

} // namespace
