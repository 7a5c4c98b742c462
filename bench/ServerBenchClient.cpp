/*
 * Runs one game server inside the benchmark process and gives the benchmarks the client side of
 * its protocol. A caller first gets the shared server, registers a device for an account token,
 * trades that token for an access token by logging in, and then posts signed forms carrying both.
 * Server and forms use the same HASH_KEY, so the signatures match. Failures come back as empty
 * strings or false, not as exceptions, and the benchmark decides whether to skip.
 */
#include "bench/ServerBenchClient.h"

#include "sdk/RequestSignature.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace quiz::bench {
namespace {

// Removes the database and its write-ahead files once the server is gone.
struct BenchServer {
    std::filesystem::path folder;
    std::unique_ptr<server::QuizServer> server;
    // The server must go before the folder, since it may still have the database open. The
    // error_code overload keeps a failed removal from throwing out of a destructor.
    ~BenchServer() {
        server.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

// The envelope carries its payload as a string of JSON, hence the second parse. A failed request
// or a status other than 200 gives an empty value.
eng::Json payloadOf(const httplib::Result& res) {
    if (!res || res->status != 200) return {};
    auto envelope = eng::Json::parse(res->body).value;
    return eng::Json::parse(envelope["payload"].asString()).value;
}

} // namespace

server::QuizServer& ServerBenchClient::sharedServer(Storage storage) {
    static BenchServer bench;
    static std::once_flag once;
    // The first caller's storage decides for the whole process; later calls get the same server
    // whatever they pass. Benchmark threads arriving together wait here until start() has
    // returned.
    std::call_once(once, [storage] {
        bench.folder = std::filesystem::temp_directory_path() / ("quiz-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(bench.folder);
        server::ServerSettings settings;
        settings.hashKey = HASH_KEY;
        settings.heartMax = 5;
        settings.heartSeconds = 600;
        server::QuizServer::Options options;
        if (storage == Storage::File) options.database = (bench.folder / "bench.db").string();
        bench.server = std::make_unique<server::QuizServer>(settings, options);
        bench.server->start();
    });
    return *bench.server;
}

httplib::Params ServerBenchClient::signedForm(const std::string& deviceId, const std::string& action,
                                              const std::string& token, const std::string& accessToken,
                                              const std::string& payload) {
    RequestSignature::Fields f{
        {"action", action},       {"device_id", deviceId}, {"token", token}, {"access_token", accessToken},
        {"store", "google_play"}, {"version", "1"},        {"lang", "en"}};
    // An empty payload is left out altogether, so it is not part of the signed fields either. The
    // hash comes last because it is computed over the fields present at that point.
    if (!payload.empty()) f["payload"] = payload;
    f["hash"] = RequestSignature::sign(f, HASH_KEY);
    return httplib::Params(f.begin(), f.end());
}

std::string ServerBenchClient::registerDevice(httplib::Client& http, const std::string& deviceId) {
    return payloadOf(http.Post(PATH, signedForm(deviceId, "user_register", "", "", "")))["token"].asString();
}

std::string ServerBenchClient::login(httplib::Client& http, const std::string& deviceId,
                                     const std::string& token) {
    auto form = signedForm(deviceId, "user_login", token, "", R"({"type":"token","value":")" + token + "\"}");
    return payloadOf(http.Post(PATH, form))["access_token"].asString();
}

bool ServerBenchClient::succeeded(const httplib::Result& res) {
    // Compares only the start of the body, which is cheaper in a timed loop than parsing the
    // envelope. It relies on "result" being the first key, written without spaces.
    return res && res->status == 200 && res->body.rfind(R"({"result":true)", 0) == 0;
}

} // namespace quiz::bench
