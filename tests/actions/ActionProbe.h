// Test helpers of the action suite: an interval action that records the times it is given, a
// receiver of calls by name, and a fixture that runs frames at a fixed rate.
#pragma once

#include "actions/CCActionInterval.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace quiz::test {

// Records every update(t), and how often it was started and stopped.
class ProbeAction : public CCActionInterval {
public:
    static std::shared_ptr<ProbeAction> create(float duration) {
        auto probe = std::make_shared<ProbeAction>();
        probe->initWithDuration(duration);
        return probe;
    }
    void startWithTarget(eng::Object* target) override {
        CCActionInterval::startWithTarget(target);
        ++starts;
    }
    void stop() override {
        CCActionInterval::stop();
        ++stops;
    }
    void update(float t) override { times.push_back(t); }

    std::vector<float> times;
    int starts = 0;
    int stops = 0;
};

// Receives calls by name and writes them into a shared log, in order.
class CallReceiver : public eng::Component {
    ENG_COMPONENT(CallReceiver, eng::Component)
public:
    std::vector<std::string>* calls = nullptr;
    std::string name = "r";

    static void bindMethods(eng::ClassInfo& c) {
        c.bind("ping", &CallReceiver::ping);
        c.bind("pong", &CallReceiver::pong);
        c.bind("value", &CallReceiver::value);
    }
    void ping() { calls->push_back(name + ".ping"); }
    void pong() { calls->push_back(name + ".pong"); }
    void value(int v) { calls->push_back(name + ".value(" + std::to_string(v) + ")"); }
};

class ActionFixture : public EngineFixture {
protected:
    static constexpr float kDt = 0.1f; // ten frames a second

    eng::Object* object(const std::string& name = "o") { return e().createObject(name); }
    CallReceiver* receiver(const std::string& name = "r") {
        auto* r = object(name)->addComponent<CallReceiver>();
        r->calls = &calls;
        r->name = name;
        return r;
    }
    void pass() { frame(kDt); }
    void passes(int n) { frames(n, kDt); }

    std::vector<std::string> calls;
};

} // namespace quiz::test
