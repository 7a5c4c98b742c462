// Token logins answered per second by the local game server over loopback HTTP, from 1 and from 8
// client threads at once. Each thread is one device with its own account and a kept-alive connection,
// so the figure is the server's: form reading, signature check, session write and envelope.
#include "bench/ServerBenchClient.h"
#include "bench/support/Budget.h"

#include <benchmark/benchmark.h>

namespace {

using quiz::bench::ServerBenchClient;

void BM_ServerTokenLogin(benchmark::State& state) {
    auto& server = ServerBenchClient::sharedServer(ServerBenchClient::Storage::Memory);
    httplib::Client http("127.0.0.1", server.port());
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    std::string deviceId = "BENCH-" + std::to_string(state.thread_index());
    std::string token = ServerBenchClient::registerDevice(http, deviceId);
    if (token.empty()) {
        state.SkipWithError("the server did not register the device");
        return;
    }
    auto form = ServerBenchClient::signedForm(deviceId, "user_login", token, "",
                                              R"({"type":"token","value":")" + token + "\"}");
    for (auto _ : state) {
        if (!ServerBenchClient::succeeded(http.Post(ServerBenchClient::PATH, form))) {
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
