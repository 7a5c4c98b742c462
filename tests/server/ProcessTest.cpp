// The quiz-server program itself: its command line, its "listening on" line, its shutdown on a signal,
// and its database surviving a restart and a kill in the middle of writing.
#include "apps/server/Database.h"
#include "apps/server/GameContent.h"
#include "tests/server/ServerFixture.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <signal.h>
#include <thread>

namespace quiz::test {
namespace {

// Tests the server from outside as a child process, and its database file across restarts. The
// ServerProgram tests start the program through ServerProcess, read its port or its error output,
// and judge it by its exit status: 0 after a handled signal, 1 or 2 for a refused start. The kill
// test then opens the file left behind with a server inside the test process. RestartTest runs
// wholly inside the test process, where a second startServer on the same path plays the restart
// and the client goes on with the session it had.
TEST(ServerProgram, ServesOnAFreePortAndStopsCleanlyOnEitherSignal) {
    TempFolder folder;
    std::string settings = ServerProcess::writeSettings(folder.path());
    for (int sig : {SIGTERM, SIGINT}) {
        // Port 0 lets the system pick a free port, so tests running side by side don't collide;
        // the real number has to be read from the program's first line. The memory database gives
        // each round an empty server.
        ServerProcess p({"--port", "0", "--db", ":memory:", "--settings", settings});
        auto port = p.waitForPort();
        ASSERT_TRUE(port) << "first line: \"" << p.firstLine << "\", stderr: " << p.errorOutput();
        GameClient d(*port, ServerFixture::HASH_KEY);
        auto reg = d.registerAccount();
        EXPECT_TRUE(reg.result) << reg.body;
        EXPECT_TRUE(d.loginWithToken().result);
        p.signal(sig);
        // Status 0 shows that the program handled the signal and ended by itself. Death by the
        // signal would be reported as 128 plus its number, 143 for SIGTERM, in the way the kill
        // test expects it for SIGKILL.
        EXPECT_EQ(p.wait(), 0) << "signal " << sig << ", stderr: " << p.errorOutput();
    }
}

TEST(ServerProgram, RefusesToStartWithAReason) {
    TempFolder folder;
    std::string settings = ServerProcess::writeSettings(folder.path());
    // Each folder lacks or spoils one thing and is otherwise complete enough to reach the check in
    // question: this one has a good Table.json, so the missing hash_key is what stops the start.
    TempFolder noKey;
    std::ofstream(noKey.file("settings.json")) << R"({"vip_product_id": "x"})";
    std::ofstream(noKey.file("Table.json")) << R"({"參數設定": {"愛心上限": "5", "愛心恢復時間": "10"}})";
    TempFolder noTable;
    std::ofstream(noTable.file("settings.json")) << R"({"hash_key": "k"})";
    TempFolder zeroHearts;
    std::ofstream(zeroHearts.file("settings.json")) << R"({"hash_key": "k"})";
    std::ofstream(zeroHearts.file("Table.json"))
        << R"({"參數設定": {"愛心上限": "0", "愛心恢復時間": "10"}})";
    // The file must have content, as SQLite takes an empty file for a new database. 8192 bytes
    // without SQLite's header make it refuse the file.
    std::ofstream(folder.file("garbage.db")) << std::string(8192, 'x');
    // Data folders: the shipped files with one fault each.
    auto dataWith = [](TempFolder& dir, const std::string& file, const std::string& from,
                       const std::string& to) {
        // Both files are copied, since the data folder replaces the default one as a whole; only
        // the named file is changed.
        for (const char* name : {"content.json", "profiles.json"}) {
            std::ifstream in(server::GameContent::defaultDir() + "/" + name);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (name == file) {
                // Replaces the first match only. The search text must agree with the shipped file
                // to the byte, line breaks and indentation included: without a match the copy
                // stays as shipped and carries no fault.
                auto at = text.find(from);
                if (at != std::string::npos) text.replace(at, from.size(), to);
            }
            std::ofstream(dir.file(name)) << text;
        }
        // Returning the path lets the call stand inside a case's argument list, while the
        // TempFolder itself stays with the test and keeps the files until the last case has run.
        return dir.path();
    };
    TempFolder sevenSlots, unknownEvent, badProfile, noContent;
    // With profiles.json present, content.json is the one file missing from this folder.
    std::ofstream(noContent.file("profiles.json")) << "{}";

    // The table pairs a command line with its exit status and a piece of the error text. Status 2
    // marks a bad option, setting or data file; the garbage database gives 1, as its arguments are
    // in order and only opening it fails.
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    } cases[] = {
        {{"--port", "http"}, 2, "--port"},
        {{"--port", "70000"}, 2, "--port"},
        {{"--db"}, 2, "needs a value"},
        {{"--verbose"}, 2, "unknown option"},
        {{"--settings", folder.file("missing.json")}, 2, "cannot read"},
        {{"--settings", noKey.file("settings.json")}, 2, "hash_key"},
        {{"--settings", noTable.file("settings.json")}, 2, "Table.json"},
        {{"--settings", zeroHearts.file("settings.json")}, 2, "愛心上限"},
        {{"--settings", settings, "--db", folder.file("garbage.db")}, 1, "not a database"},
        {{"--settings", settings, "--data", noContent.path()}, 2, "content.json"},
        {{"--settings", settings, "--data",
          dataWith(
              sevenSlots, "content.json",
              "\"slots\": [\n   {\n    \"type\": \"coin\",\n    \"value\": 1000,\n    \"weight\": 25\n   },",
              "\"slots\": [")},
         2,
         "lucky_wheel: \"slots\" must hold exactly 8 slots"},
        {{"--settings", settings, "--data",
          dataWith(unknownEvent, "content.json", "\"spin\"", "\"spinning\"")},
         2,
         "unknown event \"spinning\""},
        {{"--settings", settings, "--data",
          dataWith(badProfile, "profiles.json", "\"coin\": 0", "\"coin\": -1")},
         2,
         "profile \"broke\": \"coin\" must be an integer"},
        {{"--settings", settings, "--profile", "nobody"}, 2, "no starting profile \"nobody\""},
        {{"--seed", "-3"}, 2, "--seed"},
    };
    // No signal is sent here: each program has to end by itself, and wait() collects its status
    // before the error text is read.
    for (const auto& c : cases) {
        ServerProcess p(c.args);
        EXPECT_EQ(p.wait(), c.status) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_NE(p.errorOutput().find(c.says), std::string::npos) << p.errorOutput();
    }
}

TEST(ServerProgram, ATakenPortIsReportedNotShared) {
    TempFolder folder;
    std::string settings = ServerProcess::writeSettings(folder.path());
    ServerProcess first({"--db", ":memory:", "--settings", settings});
    // Waiting for the port proves that the first server is already listening, so the second one
    // really meets a taken port.
    auto port = first.waitForPort();
    ASSERT_TRUE(port);
    ServerProcess second({"--port", std::to_string(*port), "--db", ":memory:", "--settings", settings});
    // Status 1 as for the garbage database: the command line is valid, but the start fails.
    EXPECT_EQ(second.wait(), 1);
    EXPECT_NE(second.errorOutput().find("cannot listen"), std::string::npos) << second.errorOutput();
}

TEST(ServerProgram, AKillInTheMiddleOfWritingLosesNoAnsweredAccount) {
    TempFolder folder;
    std::string settings = ServerProcess::writeSettings(folder.path());
    std::string db = folder.file("accounts.db");
    // Guards answeredTokens, which four writers fill while the main thread checks its size. After
    // the join below it is read without the lock.
    std::mutex mutex;
    std::vector<std::string> answeredTokens;
    {
        ServerProcess p({"--db", db, "--settings", settings});
        auto port = p.waitForPort();
        ASSERT_TRUE(port) << p.errorOutput();
        std::atomic<bool> run{true};
        std::vector<std::thread> writers;
        for (int i = 0; i < 4; ++i)
            writers.emplace_back([&, i] {
                while (run) {
                    // Each writer has its own device id, KILL-0 to KILL-3, and a new client for
                    // each round, so registrations keep arriving from four sides at once.
                    GameClient d(*port, ServerFixture::HASH_KEY, "KILL-" + std::to_string(i));
                    auto a = d.registerAccount();
                    // A token is noted only once its answer has arrived. A registration cut off by
                    // the kill may or may not be in the file, and the test claims nothing about
                    // it. After the kill, failed requests pass through here until run turns false.
                    if (!a.result) continue;
                    std::lock_guard lock(mutex);
                    answeredTokens.push_back(d.token);
                }
            });
        while (true) {
            // The sleep comes before the lock is taken, so the writers can add their tokens
            // meanwhile.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::lock_guard lock(mutex);
            // Twenty answered registrations give the check something to lose, and the writers are
            // still sending when the loop ends.
            if (answeredTokens.size() >= 20) break;
        }
        // SIGKILL can't be caught, so no shutdown code runs. The writers are stopped only after
        // the process is gone; stopping them first would let the database come to rest before the
        // kill.
        p.signal(SIGKILL);
        EXPECT_EQ(p.wait(), 128 + SIGKILL);
        run = false;
        for (auto& w : writers) w.join();
    }
    {
        // The file is opened after the killed process has ended, and the block closes it again
        // before the new server opens it. SQLite answers integrity_check with the single row "ok"
        // when it finds no damage.
        server::Database check(db);
        server::Database::Statement st(check, "PRAGMA integrity_check");
        ASSERT_TRUE(st.step());
        EXPECT_EQ(st.text(0), "ok");
    }
    server::QuizServer::Options options;
    options.database = db;
    server::QuizServer restarted(ServerFixture::testSettings(), options);
    int port = restarted.start();
    ASSERT_GT(port, 0);
    for (const std::string& token : answeredTokens) {
        GameClient d(port, ServerFixture::HASH_KEY);
        // Each token goes to a new client, so the login can succeed only from what the file has
        // kept.
        d.token = token;
        EXPECT_TRUE(d.loginWithToken().result) << "an account whose registration was answered is kept";
    }
}

// The folder lives as long as the test, so the database file is still there when startServer is
// called a second time.
class RestartTest : public ServerFixture {
protected:
    TempFolder folder;
};

TEST_F(RestartTest, AccountsSessionsAndUsedOrdersOutliveARestart) {
    std::string db = folder.file("accounts.db");
    startServer(db);
    GameClient d = loggedIn();
    ASSERT_TRUE(d.setName("Keeper").result);
    ASSERT_TRUE(d.bind(GAME_ID).result);
    auto bought =
        d.send("purchase_complete", GameClient::object({{"product_id", "1"}, {"order_id", "GPA.1"}}));
    ASSERT_TRUE(bought.result);
    // Read from the purchase's own answer, so discounts and mission rewards are already in it and
    // need no working out here.
    int diamonds = bought.userInfo().find("diamond")->asInt();

    startServer(db);
    // The new server may listen on another port. The client keeps its token and does not log in
    // again, so the next request depends on the stored session.
    d.port = port;
    auto info = d.getInfo();
    ASSERT_TRUE(info.result) << "the session is kept too: " << info.body;
    EXPECT_EQ(info.userInfo().find("name")->asString(), "Keeper");
    EXPECT_EQ(info.userInfo().find("network_id")->asString(), GAME_ID);
    EXPECT_EQ(info.userInfo().find("diamond")->asInt(), diamonds);
    auto repeat =
        d.send("purchase_complete", GameClient::object({{"product_id", "1"}, {"order_id", "GPA.1"}}));
    EXPECT_EQ(repeat.userInfo().find("diamond")->asInt(), diamonds) << "the order stays used";
    // The first account of this file took 10001, so 10002 shows that the numbering goes on after
    // the restart.
    EXPECT_EQ(device("NEXT").registerAccount().userInfo().find("uid")->asString(), "10002");
}

// A read-only request must cost no disk sync, so it may write nothing at all: the write-ahead log only
// grows when a session's last use is a minute old.
TEST_F(RestartTest, ReadOnlyRequestsWriteNothingAndTheLastUseAtMostOnceAMinute) {
    const std::string db = folder.file("accounts.db");
    startServer(db);
    control("POST", "/_fixture/clock", GameClient::object({{"set", int64_t{1736000000}}}));
    GameClient d = loggedIn();
    // In SQLite's write-ahead mode a commit is appended to the "-wal" file, so growth of that file
    // gives a write away.
    const auto logSize = [&] { return std::filesystem::file_size(db + "-wal"); };
    // Measured after the login, which writes by itself.
    const auto afterLogin = logSize();
    for (int i = 0; i < 20; ++i) {
        // Twenty steps of 2 seconds add up to 40, which stays below the minute.
        control("POST", "/_fixture/clock", GameClient::object({{"advance", int64_t{2}}}));
        ASSERT_TRUE(d.getInfo().result);
    }
    EXPECT_EQ(logSize(), afterLogin) << "get-info within a minute of the last write wrote something";
    // 40 and 60 make 100 seconds since the login, so this request is past the minute and must
    // write.
    control("POST", "/_fixture/clock", GameClient::object({{"advance", int64_t{60}}}));
    ASSERT_TRUE(d.getInfo().result);
    EXPECT_GT(logSize(), afterLogin) << "the last use a minute on is written";
}

TEST_F(RestartTest, TheGameStateOutlivesARestart) {
    std::string db = folder.file("game.db");
    startServer(db);
    setClock(WEDNESDAY);
    GameClient d = playerFrom("rich");
    // The rich profile has 30 stages behind it, so 31 is the next one. The ids of both games are
    // kept, as the stage's end is sent again after the restart.
    int stage =
        d.send("game_stage_new", GameClient::object({{"stage", "31"}})).payloadMember("game_id")->asInt();
    ASSERT_TRUE(d.send("game_stage_end", GameClient::object({{"game_id", std::to_string(stage)},
                                                             {"basic_score", "900"},
                                                             {"all_combo", false},
                                                             {"all_correct", true},
                                                             {"all_answer", true},
                                                             {"time_left_percent", "20"}}))
                    .result);
    int ranked = d.send("game_challenge_new").payloadMember("game_id")->asInt();
    ASSERT_TRUE(d.send("game_challenge_end",
                       GameClient::object({{"game_id", std::to_string(ranked)}, {"basic_score", 700}}))
                    .result);
    // Day 3 is the Wednesday the clock stands on; day 1 is the missed Monday, which has to go
    // through sign_resign.
    ASSERT_TRUE(d.send("sign_sign", GameClient::object({{"day", 3}})).result);
    ASSERT_TRUE(d.send("sign_resign", GameClient::object({{"day", 1}})).result);
    ASSERT_TRUE(
        d.send("mailbox_open_mail", GameClient::object({{"mail_ids", GameClient::array({"3"})}})).result);
    ASSERT_TRUE(d.send("entertainment_gift_box_open").result);
    ASSERT_TRUE(d.send("entertainment_lucky_wheel_draw", GameClient::object({{"id", 1}})).result);
    ASSERT_TRUE(d.send("entertainment_magic_tree_reward").result);
    ASSERT_TRUE(
        d.send("purchase_complete", GameClient::object({{"product_id", "2"}, {"order_id", "GPA.R"}})).result);
    // Taken after each kind of action has succeeded, so the comparison covers state that really
    // differs from a new account's.
    std::string before = stateSnapshot(d) + accountsSnapshot();

    startServer(db);
    // The clock is set again for the new server, so that values counted from the current time
    // compare equal.
    setClock(WEDNESDAY);
    d.port = port;
    EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before);
    auto again = d.send("game_stage_end", GameClient::object({{"game_id", std::to_string(stage)},
                                                              {"basic_score", "900"},
                                                              {"all_combo", false},
                                                              {"all_correct", true},
                                                              {"all_answer", true},
                                                              {"time_left_percent", "20"}}));
    EXPECT_TRUE(again.result) << "the stored end is answered after a restart too";
    // The repeated end was answered as a success, and the unchanged snapshot shows that it
    // credited nothing more.
    EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before);
}

} // namespace
} // namespace quiz::test
