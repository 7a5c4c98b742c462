// Gives the SDK of a test engine an account record, as any server answer carrying "user_info" does:
//   SdkAccount::give(e(), transport, R"({"level":3,"coin":120,"diamond":9})");
#pragma once

#include "engine/core/Engine.h"
#include "engine/json/Json.h"
#include "engine/net/FakeTransport.h"
#include "sdk/Tamberlyn2.h"

#include <gtest/gtest.h>
#include <string>

namespace quiz::test {

// Queues a user_get_info answer on the fake transport, sends that request through the SDK and
// steps frames until the SDK has its game data. The transport must be the one the engine uses, or
// the answer never arrives.
class SdkAccount {
public:
    static void give(eng::Engine& engine, eng::FakeTransport& transport, const std::string& userInfo) {
        Tamberlyn2::InitializeWithUrl("http://127.0.0.1/Numarill/v1/", "TESTKEY0123456789abcdefABCDEF012");
        eng::Json payload = eng::Json::object();
        payload.set("user_info", eng::Json::parse(userInfo).value);
        eng::Json answer = eng::Json::object();
        answer.set("result", true);
        answer.set("payload", payload.dump());
        // The answer is queued before the request goes out, so it is ready when the transport
        // looks for it.
        transport.answerAction("user_get_info", eng::FakeTransport::Answer::ok(answer.dump()));
        Tamberlyn2::Parameters table{{"action", "user_get_info"}};
        Tamberlyn2::HttpRequestToServer(table, nullptr, "", "");
        for (int i = 0; i < 3 && !Tamberlyn2::GetGameData(); ++i) engine.step(1.0f / 60.0f);
        // ASSERT_TRUE returns from this function only; the calling test runs on after the failure.
        ASSERT_TRUE(Tamberlyn2::GetGameData()) << "the answer gave no account record";
    }
};

} // namespace quiz::test
