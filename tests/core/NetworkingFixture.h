// The server client over the scripted transport: a headless engine with a UI root (for the popup and the
// connecting mask), a listener that records every reply, and helpers that read and press the popup.
#pragma once

#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PrefStore.h"
#include "tests/support/NetworkingReplies.h"
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quiz::test {

class NetworkingTest : public ::testing::Test, protected ScriptedServer {
protected:
    void SetUp() override { start(eng::PlatformKind::Other); }
    void TearDown() override { endEngine(); }

    // A new engine on this platform, with the UI root the popup stands under and the listener.
    void start(eng::PlatformKind platform, std::shared_ptr<eng::PrefStore> prefs = nullptr);

    eng::Engine& e() { return *engine; }
    eng::Object* to() { return &replies_->object(); }
    const std::vector<std::optional<bool>>& answers() const { return replies_->answers; }
    GameSystem& sys() { return *GameSystem::Sys(); }
    std::string text(const char* key) { return sys().getText(key); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(1.0f / 60.0f);
    }
    // Enough frames for a request to go out, be answered and the mask to close (0.8 s when its
    // spinner showed).
    void settle(float seconds = 1.5f) { engine->runFor(seconds); }

    // The popup of the scene: open with its message window, its message and the texts of its shown buttons.
    bool popupOpen() const;
    std::string popupMessage() const;
    std::vector<std::string> popupButtons() const;
    // Taps the shown button (0: OK or the first of two, 1: the second) and lets the popup close.
    void press(int button);
    // The connecting mask's input blocker is up.
    bool masked() const;

    std::unique_ptr<eng::Engine> engine;
    NetworkingReplies* replies_ = nullptr;

private:
    void endEngine();
};

} // namespace quiz::test
