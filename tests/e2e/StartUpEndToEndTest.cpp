// The start-up against the local game server over real HTTP: from the first scene, with the splash
// skipped by a press, the login chain reaches the server and the title opens with the loader idle; a
// second run (a new engine over the same preferences) logs in by token without registering.
#include "core/CONST.h"
#include "core/GameInitial.h"
#include "core/GameLoading.h"
#include "core/Networking.h"
#include "core/StructLoading.h"
#include "engine/core/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/prefs/PrefStore.h"
#include "menus/GameHome.h"
#include "sdk/Tamberlyn2.h"
#include "tests/e2e/GameServerProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/UiPointer.h"
#include "toolkit/GTouch.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace quiz::test {
namespace {

// What one run leaves behind for the test to judge once its engine is gone. The defaults describe
// a run that got nowhere, so an early return from run() reads as a failure.
struct StartUpRun {
    bool reachedTitle = false;
    bool titleWaited = false; // the intro played to the prompt
    // Set when the loader has taken the hub as its next scene and is no longer idle; the hub
    // itself is not waited for.
    bool tapOpensHub = false;
    std::string playerName;
    std::string uid;
    std::vector<std::string> actions; // as the server logged them
};

// One server serves a whole test, while run() builds a new engine on each call. Accounts made in a
// first run are therefore still there for a second one to log in to.
class StartUpEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<GameServerProcess>(GameServerProcess::Options{.testControls = true});
        // A fatal failure in SetUp keeps the test body from running; TearDown still runs and stops
        // the server.
        ASSERT_FALSE(server->url().empty()) << server->errorOutput();
    }
    void TearDown() override {
        if (server) {
            EXPECT_EQ(server->stop(), 0) << server->errorOutput();
        }
    }

    // One run of the game from its first scene to the title, paced over libcurl.
    StartUpRun run(const std::shared_ptr<eng::PrefStore>& prefs) {
        StartUpRun result;
        // Clearing the log first makes `actions` hold this run's requests alone; otherwise the
        // first run's registration would show up in the second.
        if (server->control("/_fixture/log/clear", eng::Json::object()).isNull()) return result;
        eng::EngineConfig config = headlessConfig();
        config.paced = true;
        config.transport = std::make_shared<eng::CurlTransport>();
        config.prefs = prefs;
        eng::Engine engine(config);
        Tamberlyn2::SERVER_URL(server->url());
        engine.loadScene(CONST::SCENE_INITIAL);
        engine.step(1.0f / 60.0f);
        GameInitial* initial = engine.findFirst<GameInitial>();
        // The null test has to come first, since the condition being waited for dereferences
        // `initial`.
        if (!initial || !engine.runUntil([&] { return initial->state == GameInitial::STATE_LOGO; }, 600))
            return result;
        UiPointer(engine).tap(initial->splashTouch->object());

        const GameLoading& loader = GameLoading::Instance();
        result.reachedTitle = engine.runUntil(
            [&] {
                // The scene's name alone is not enough: the loader must also be idle and its
                // loading display gone before the title counts as reached.
                return engine.sceneName() == CONST::SCENE_HOME &&
                       loader.loadState == GameLoading::STATE_NONE && engine.findAll<StructLoading>().empty();
            },
            3000, 30.0);
        // The client's log is printed, but the run goes on, so that the name, the uid and the
        // server's log are still collected for a failed run.
        if (!result.reachedTitle)
            for (const auto& line : engine.log().lines())
                std::fprintf(stderr, "client log: %s\n", line.c_str());
        const GameHome* home = engine.findFirst<GameHome>();
        result.titleWaited =
            home && engine.runUntil([&] { return home->state() == GameHome::STATE_NONE; }, 600, 30.0);
        // The tap waits for the prompt, so it tests the title's response rather than a press
        // during the intro.
        if (result.titleWaited) {
            UiPointer(engine).tap(eng::Vec2(360, 640));
            result.tapOpensHub =
                loader.nextScene == CONST::SCENE_MENU && loader.loadState != GameLoading::STATE_NONE;
        }
        result.playerName = Networking::GetPlayerName();
        // A player without a uid gives "", which the test rejects before asking the server for the
        // account.
        result.uid = Networking::GetPlayerUID().value_or("");
        const eng::Json log = server->requestLog();
        for (const eng::Json& entry : log.items())
            if (const eng::Json* action = entry.find("action")) result.actions.push_back(action->asString());
        return result;
    }

    // Tells presence only, not order or number; the test checks the first action separately.
    static bool has(const std::vector<std::string>& actions, const std::string& action) {
        return std::find(actions.begin(), actions.end(), action) != actions.end();
    }

    std::unique_ptr<GameServerProcess> server;
};

TEST_F(StartUpEndToEnd, TheFirstRunRegistersOnTheWayToTheTitleAndTheSecondLogsInByToken) {
    // The same store goes to both runs and is the link between them on the client's side: what the
    // first run saves is what lets the second log in without registering.
    auto prefs = eng::PrefStore::inMemory();
    const StartUpRun first = run(prefs);
    ASSERT_TRUE(first.reachedTitle) << server->errorOutput();
    for (const char* action : {"user_register", "user_login", "user_get_info", "user_set_name", "user_bind"})
        EXPECT_TRUE(has(first.actions, action)) << action;
    EXPECT_EQ(first.actions.front(), "user_register");
    ASSERT_FALSE(first.uid.empty());
    // Asks the server directly, so the name the game holds is compared with the server's own
    // record and not with the game's copy of it.
    const eng::Json account = server->account(first.uid);
    const eng::Json* info = account.find("user_info");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->find("name"), nullptr);
    EXPECT_EQ(first.playerName, info->find("name")->asString()); // the game holds the server's name
    EXPECT_TRUE(first.titleWaited);
    EXPECT_TRUE(first.tapOpensHub);

    const StartUpRun second = run(prefs);
    ASSERT_TRUE(second.reachedTitle) << server->errorOutput();
    EXPECT_FALSE(has(second.actions, "user_register"));
    EXPECT_TRUE(has(second.actions, "user_login"));
    // Together with the missing registration, the equal uid shows that the second run came back to
    // the first account.
    EXPECT_EQ(second.uid, first.uid);
}

} // namespace
} // namespace quiz::test
