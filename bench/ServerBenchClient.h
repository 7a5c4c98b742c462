// What the server benchmarks share: one local game server for the whole run, in memory or on a database
// file of its own (so that disk syncs count as they do in play), and signed forms as the game sends them.
#pragma once

#include "apps/server/QuizServer.h"

#include <httplib.h>
#include <string>

namespace quiz::bench {

class ServerBenchClient {
public:
    static constexpr const char* HASH_KEY = "BENCHKEY0123456789abcdefABCDEF01";
    static constexpr const char* PATH = "/Numarill/v1/";

    enum class Storage { Memory, File };

    // Started on first use with that storage, stopped and its database removed at exit.
    static server::QuizServer& sharedServer(Storage storage);

    static httplib::Params signedForm(const std::string& deviceId, const std::string& action,
                                      const std::string& token, const std::string& accessToken,
                                      const std::string& payload);
    // The token of a new account, or "" when the server did not answer.
    static std::string registerDevice(httplib::Client& http, const std::string& deviceId);
    // The access token of a token login, or "".
    static std::string login(httplib::Client& http, const std::string& deviceId, const std::string& token);
    // True for an answer {"result":true, ...}.
    static bool succeeded(const httplib::Result& res);
};

} // namespace quiz::bench
