// Token logins answered per second by the local game server over loopback HTTP, from 1 and from 8
// client threads at once. Each thread is one device with its own account and a kept-alive connection,
// so the figure is the server's: form reading, signature check, session write and envelope.
#include "apps/server/QuizServer.h"
#include "bench/support/Budget.h"
#include "sdk/RequestSignature.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <memory>
#include <mutex>

namespace {

constexpr const char* kHashKey = "BENCHKEY0123456789abcdefABCDEF01";

quiz::server::QuizServer& sharedServer() {
    static std::unique_ptr<quiz::server::QuizServer> server;
    static std::once_flag once;
    std::call_once(once, [] {
        quiz::server::ServerSettings settings;
        settings.hashKey = kHashKey;
        settings.heartMax = 5;
        settings.heartSeconds = 600;
        server = std::make_unique<quiz::server::QuizServer>(settings, quiz::server::QuizServer::Options{});
        server->start();
    });
    return *server;
}

httplib::Params signedForm(const std::string& deviceId, const std::string& action, const std::string& token,
                           const std::string& payload) {
    RequestSignature::Fields f{{"action", action},   {"device_id", deviceId},  {"token", token},
                               {"access_token", ""}, {"store", "google_play"}, {"version", "1"},
                               {"lang", "en"}};
    if (!payload.empty()) f["payload"] = payload;
    f["hash"] = RequestSignature::sign(f, kHashKey);
    return httplib::Params(f.begin(), f.end());
}

// The token of a new account, or "" when the server did not answer.
std::string registerDevice(httplib::Client& http, const std::string& deviceId) {
    auto res = http.Post("/Numarill/v1/", signedForm(deviceId, "user_register", "", ""));
    if (!res || res->status != 200) return {};
    auto envelope = eng::Json::parse(res->body).value;
    auto payload = eng::Json::parse(envelope["payload"].asString()).value;
    return payload["token"].asString();
}

void BM_ServerTokenLogin(benchmark::State& state) {
    auto& server = sharedServer();
    httplib::Client http("127.0.0.1", server.port());
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    std::string deviceId = "BENCH-" + std::to_string(state.thread_index());
    std::string token = registerDevice(http, deviceId);
    if (token.empty()) {
        state.SkipWithError("the server did not register the device");
        return;
    }
    auto form = signedForm(deviceId, "user_login", token, R"({"type":"token","value":")" + token + "\"}");
    for (auto _ : state) {
        auto res = http.Post("/Numarill/v1/", form);
        if (!res || res->status != 200 || res->body.rfind(R"({"result":true)", 0) != 0) {
            state.SkipWithError("a login was not answered with success");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    // Real time per iteration is wall time per login over all threads, so one budget serves both runs.
    quiz::bench::timeBudget(state, "ns per token login on loopback", 2'000'000);
}
BENCHMARK(BM_ServerTokenLogin)->Threads(1)->Threads(8)->UseRealTime();

} // namespace
