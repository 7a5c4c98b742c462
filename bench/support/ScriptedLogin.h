// The login chain of a first run, answered at once by a scripted transport, for the benchmarks that
// start from a logged-in player: registration, token login, account info, name upload and binding, each
// answered with this account's "user_info".
#pragma once

#include "engine/net/FakeTransport.h"

#include <memory>
#include <string>

namespace quiz::bench {

// `userInfo` is the JSON object of the account, e.g. {"uid":"u-1","name":"Mika"}.
std::shared_ptr<eng::FakeTransport> scriptedLogin(const std::string& userInfo);

// A successful answer envelope carrying `payload` (a JSON text).
std::string success(const std::string& payload);

} // namespace quiz::bench
