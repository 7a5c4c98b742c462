// get-info requests answered per second by the local game server over loopback HTTP, from 1 and from
// 16 client threads at once, on a database file. Each thread is one signed-in device with a kept-alive
// connection; get-info reads the account and changes nothing, so it should cost no disk sync.
#include "bench/ServerBenchClient.h"
#include "bench/support/Budget.h"

#include <benchmark/benchmark.h>

namespace {

using quiz::bench::ServerBenchClient;

void BM_ServerGetInfo(benchmark::State& state) {
    auto& server = ServerBenchClient::sharedServer(ServerBenchClient::Storage::File);
    httplib::Client http("127.0.0.1", server.port());
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    const std::string deviceId = "INFO-" + std::to_string(state.thread_index());
    const std::string token = ServerBenchClient::registerDevice(http, deviceId);
    const std::string session = token.empty() ? "" : ServerBenchClient::login(http, deviceId, token);
    if (session.empty()) {
        state.SkipWithError("the server did not sign the device in");
        return;
    }
    const auto form = ServerBenchClient::signedForm(deviceId, "user_get_info", token, session, "");
    for (auto _ : state) {
        if (!ServerBenchClient::succeeded(http.Post(ServerBenchClient::PATH, form))) {
            state.SkipWithError("a get-info was not answered with success");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    // Wall time per request over all threads: 100 us is 10,000 requests a second.
    quiz::bench::timeBudget(state, "ns per get-info on loopback", 100'000);
}
BENCHMARK(BM_ServerGetInfo)->Threads(1)->Threads(16)->UseRealTime();

} // namespace
