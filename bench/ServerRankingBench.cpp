// "game_rank_list" answers per second from the local game server over loopback HTTP, with 10,000
// accounts in its database, for an account ranking, a stage-sum ranking and a weekly ranking. The
// accounts are written straight into the database file before the server opens it, so the figure is
// the server's: form, signature, session, the ranking query with the bots mixed in, and the envelope.
#include "apps/server/AccountStore.h"
#include "apps/server/GameCalendar.h"
#include "apps/server/GameTables.h"
#include "apps/server/QuizServer.h"
#include "bench/support/Budget.h"
#include "sdk/RequestSignature.h"

#include <benchmark/benchmark.h>
#include <ctime>
#include <filesystem>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace {

// Goes into the server's settings and into signedForm; the two must agree for the requests to be
// accepted.
constexpr const char* kHashKey = "BENCHKEY0123456789abcdefABCDEF01";
constexpr int kAccounts = 10000;

quiz::server::ServerSettings settings() {
    quiz::server::ServerSettings s;
    s.hashKey = kHashKey;
    s.vipProductId = "numarill.vip.bench";
    s.heartMax = 5;
    s.heartSeconds = 600;
    return s;
}

// 10,000 accounts with stages, coins and a challenge result this week; the token of the first.
std::string fillDatabase(const std::string& path, int64_t now) {
    using namespace quiz::server;
    // Local to this function, so it is gone before shared() opens a server on the same path.
    Database db(path);
    AccountStore accounts(db);
    GameTables tables(db);
    // One transaction around all the accounts, so the fill does not pay for a commit on each
    // write.
    Database::Transaction tx(db);
    std::string token;
    for (int i = 0; i < kAccounts; ++i) {
        Account start;
        start.name = "Bench" + std::to_string(i);
        start.level = 1 + i % 90;
        // 7919 shares no factor with 1000000, so all 10,000 coin values differ and are scattered
        // over the accounts: i = 200 gives 1583800 % 1000000 = 583800.
        start.coin = (i * 7919) % 1000000;
        start.heart = 5;
        // Every account is created with the device id that signedForm sends, so the first
        // account's token can be used with it.
        Account a = accounts.create(start, "BENCH-DEVICE");
        if (i == 0) token = a.token;
        // Loads the account's state first and changes two fields, so the rest is saved back as it
        // was.
        PlayerState state = tables.players.load(a.uid);
        // The largest product, 9999 * 104729 = 1047185271, fits a 32-bit int; with kAccounts above
        // 20,506 it would overflow.
        state.stageScore = (i * 104729) % 500000;
        state.stageNum = i % 300;
        tables.players.save(state);
        // Filed under the start of the week that contains `now`, which the caller reads once, so
        // all results land in the same week.
        tables.rankings.setBest(a.uid, "challenge", GameCalendar::weekStart(now), (i * 31) % 90000);
    }
    tx.commit();
    return token;
}

// A memory-backed folder where there is one, so that the disk's flushes do not hide the server's work.
std::filesystem::path benchFolder() {
    // With the error_code overload a system without /dev/shm yields false instead of an exception,
    // and the temporary folder is used.
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

struct Fixture {
    std::string folder;
    std::unique_ptr<quiz::server::QuizServer> server;
    std::string accessToken;
    std::string token;
};

// Fills the database and starts the server on the first call only; the three rankings then share
// both, and the slow fill stays outside their timed loops.
Fixture& shared() {
    static Fixture f;
    static std::once_flag once;
    std::call_once(once, [] {
        // The process id keeps two runs at the same time out of each other's database.
        f.folder = (benchFolder() / ("quiz-rank-bench-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(f.folder);
        std::string db = f.folder + "/bench.db";
        int64_t now = std::time(nullptr);
        f.token = fillDatabase(db, now);
        quiz::server::QuizServer::Options options;
        options.database = db;
        f.server = std::make_unique<quiz::server::QuizServer>(settings(), options);
        f.server->start();
        // Registered after `f` was constructed, so it runs before `f` is destroyed and the folder
        // name is still valid. The server is stopped before its files are removed.
        std::atexit([] {
            f.server.reset();
            std::filesystem::remove_all(f.folder);
        });
    });
    return f;
}

httplib::Params signedForm(const std::string& action, const std::string& token,
                           const std::string& accessToken, const std::string& payload) {
    RequestSignature::Fields fields{{"action", action},
                                    {"device_id", "BENCH-DEVICE"},
                                    {"token", token},
                                    {"access_token", accessToken},
                                    {"store", "google_play"},
                                    {"version", "1"},
                                    {"lang", "en"}};
    fields["payload"] = payload;
    // Signed once all other fields are in place; a field changed after this would no longer match
    // the hash.
    fields["hash"] = RequestSignature::sign(fields, kHashKey);
    return httplib::Params(fields.begin(), fields.end());
}

// Returns the access token, or "" when the request fails or the status is not 200. The payload is
// JSON text inside the JSON envelope, so it is parsed separately.
std::string login(httplib::Client& http, const std::string& token) {
    auto res = http.Post("/Numarill/v1/",
                         signedForm("user_login", token, "", R"({"type":"token","value":")" + token + "\"}"));
    if (!res || res->status != 200) return {};
    auto envelope = eng::Json::parse(res->body).value;
    return eng::Json::parse(envelope["payload"].asString()).value["access_token"].asString();
}

void BM_ServerRankList(benchmark::State& state, const char* type) {
    Fixture& f = shared();
    httplib::Client http("127.0.0.1", f.server->port());
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    std::string access = login(http, f.token);
    if (access.empty()) {
        state.SkipWithError("the server did not log the bench account in");
        return;
    }
    // Built and signed once, so signing is not timed and every iteration posts the same form. For
    // "coin" the payload is {"type":"coin"}.
    auto form = signedForm("game_rank_list", f.token, access, std::string(R"({"type":")") + type + "\"}");
    for (auto _ : state) {
        auto res = http.Post("/Numarill/v1/", form);
        if (!res || res->status != 200 || res->body.rfind(R"({"result":true)", 0) != 0) {
            state.SkipWithError("a ranking list was not answered with success");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    // The budget is in nanoseconds: 10 ms a list, though the report prints milliseconds.
    quiz::bench::timeBudget(state, std::string("ns per ") + type + " list of 100 among 10,000 accounts",
                            10'000'000);
}
// Real time, because the client thread mostly waits for the answer and its own CPU time would
// leave out the server's work.
BENCHMARK_CAPTURE(BM_ServerRankList, coin, "coin")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ServerRankList, stage_score, "stage_score")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ServerRankList, challenge_score, "challenge_score")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
