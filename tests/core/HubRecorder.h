// A stand-in hub for the core's tests: it fills the hub slot while its component lives and writes
// every call into a list, as "resetHeartLabel(true)".
#pragma once

#include "core/GameMenuHub.h"
#include "engine/core/Engine.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quiz::test {

class HubRecorder : public eng::Component, public GameMenuHub {
    ENG_COMPONENT(HubRecorder, eng::Component)
public:
    std::vector<std::string> calls;

    // A recorder on a new scene object, in the slot at once.
    static HubRecorder* create(eng::Engine& engine) {
        return engine.createObject("HubRecorder")->addComponent<HubRecorder>();
    }
    int count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    void resetValueLabel() override { calls.push_back("resetValueLabel()"); }
    void resetValueLabel(bool smooth) override { add("resetValueLabel", smooth); }
    void resetHeartLabel(bool smooth) override { add("resetHeartLabel", smooth); }
    void resetCoinLabel(bool smooth) override { add("resetCoinLabel", smooth); }
    void resetExpLabel() override { calls.push_back("resetExpLabel()"); }
    void refreshHeadIcon() override { calls.push_back("refreshHeadIcon()"); }
    void scheduleNotice(int iconType, std::string message, float delay) override {
        calls.push_back("scheduleNotice(" + std::to_string(iconType) + ", " + message + ", " +
                        std::to_string(delay) + ")");
    }

protected:
    void awake() override { Fill(*this, *this); }
    void onDestroy() override { Release(*this); }

private:
    void add(const char* name, bool smooth) {
        calls.push_back(std::string(name) + (smooth ? "(true)" : "(false)"));
    }
};

} // namespace quiz::test
