// A headless engine with the scripted transport, and a listener object that records every answer the
// SDK sends it, for the platform SDK's tests.
#pragma once

#include "engine/core/Engine.h"
#include "engine/native/NativeValue.h"
#include "engine/net/FakeTransport.h"
#include "sdk/Tamberlyn2.h"
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace eng {
inline void PrintTo(const NativeValue& value, std::ostream* out) { *out << value.describe(); }
} // namespace eng

namespace quiz::test {

// Every message it gets, in order, under the method's name.
class Listener : public eng::Component {
    ENG_COMPONENT(Listener, eng::Component)
public:
    struct Answer {
        std::string method;
        eng::Arg arg;
    };
    std::vector<Answer> answers;
    // Set by a success handler from the SDK's account record, to see what it held at that moment.
    int coinAtSuccess = -1;

    static void bindMethods(eng::ClassInfo& c);
    void onSuccess(eng::Arg arg);
    void onFailed(eng::Arg arg);
    void onReward(eng::Arg arg);
    void onMessage(eng::Arg arg);
    void onClosed(eng::Arg arg);

    size_t count(std::string_view method) const;
    // The int of the only failure; 0 when there is none.
    int failure() const;
};

class SdkTest : public ::testing::Test, protected ScriptedServer {
protected:
    static constexpr const char* kHashKey = "TESTKEY0123456789abcdefABCDEF012";

    void SetUp() override { start(eng::PlatformKind::Other); }
    void TearDown() override { engine.reset(); }

    // A new engine (and so a fresh SDK) on this platform, over the given preference store.
    void start(eng::PlatformKind platform, std::shared_ptr<eng::PrefStore> prefs = nullptr);
    // InitializeWithAppKey with the game's app key and the test key.
    void init();

    eng::Engine& e() { return *engine; }
    Listener& listener() { return *listener_; }
    eng::Object* listenerObject() { return &listener_->object(); }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine->step(dt);
    }

    // A game request with only "action" (and "payload" when given).
    void gameRequest(const std::string& action, const std::string& payload = {});

    std::unique_ptr<eng::Engine> engine;
    Listener* listener_ = nullptr;
};

} // namespace quiz::test
