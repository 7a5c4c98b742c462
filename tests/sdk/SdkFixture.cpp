/*
 * Runs the SDK on a headless engine with a scripted server and keeps what comes back. A test calls
 * start(), then init(), sends a request and steps frames; the answers reach the listener by method
 * name and pile up in its list. Each start() replaces engine and listener together.
 */
#include "tests/sdk/SdkFixture.h"

#include "tests/support/EngineFixture.h"

#include <algorithm>

namespace quiz::test {

void Listener::bindMethods(eng::ClassInfo& c) {
    c.bind("onSuccess", &Listener::onSuccess);
    c.bind("onFailed", &Listener::onFailed);
    c.bind("onReward", &Listener::onReward);
    c.bind("onMessage", &Listener::onMessage);
    c.bind("onClosed", &Listener::onClosed);
}

void Listener::onSuccess(eng::Arg arg) {
    // Read before the answer is stored and left alone when there is no record, so -1 means that no
    // success handler saw one.
    if (auto data = Tamberlyn2::GetGameData()) coinAtSuccess = data->coin;
    answers.push_back({"onSuccess", std::move(arg)});
}

void Listener::onFailed(eng::Arg arg) { answers.push_back({"onFailed", std::move(arg)}); }
void Listener::onReward(eng::Arg arg) { answers.push_back({"onReward", std::move(arg)}); }
void Listener::onMessage(eng::Arg arg) { answers.push_back({"onMessage", std::move(arg)}); }
void Listener::onClosed(eng::Arg arg) { answers.push_back({"onClosed", std::move(arg)}); }

size_t Listener::count(std::string_view method) const {
    return static_cast<size_t>(std::count_if(answers.begin(), answers.end(),
                                             [method](const Answer& a) { return a.method == method; }));
}

int Listener::failure() const {
    // A failure whose argument is not an int is passed over, and the search goes on to the next
    // one.
    for (const Answer& a : answers)
        if (a.method == "onFailed")
            if (const int* code = std::get_if<int>(&a.arg.value())) return *code;
    return 0;
}

void SdkTest::start(eng::PlatformKind platform, std::shared_ptr<eng::PrefStore> prefs) {
    // The old engine goes before the new one is built; listener_ dangles until the last line sets
    // it again.
    engine.reset();
    eng::EngineConfig config = headlessConfig(platform);
    serve(config);
    config.prefs = std::move(prefs);
    engine = std::make_unique<eng::Engine>(config);
    listener_ = engine->createObject("listener")->addComponent<Listener>();
}

void SdkTest::init() { Tamberlyn2::InitializeWithAppKey("Numarill", kHashKey); }

void SdkTest::gameRequest(const std::string& action, const std::string& payload) {
    Tamberlyn2::Parameters table{{"action", action}};
    // An empty payload is left out of the table altogether.
    if (!payload.empty()) table["payload"] = payload;
    Tamberlyn2::HttpRequestToServer(table, listenerObject(), "onSuccess", "onFailed");
}

} // namespace quiz::test
