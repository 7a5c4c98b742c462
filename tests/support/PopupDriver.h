// Reads and presses the game's popup the way a player does, for the tests of screens and of the server
// client: whether it (or its connecting mask) is up, its message (and title, in the titled window), the
// texts of its shown buttons, and a tap on one of them through the UI camera.
#pragma once

#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace quiz::test {

class PopupDriver {
public:
    explicit PopupDriver(eng::Engine& engine) : engine_(engine) {}

    // The message window is shown.
    bool open() const;
    // The connecting mask's input blocker is up.
    bool masked() const;
    std::string message() const;
    // The titled window's title; "<no title>" while the message window (or nothing) is shown.
    std::string title() const;
    std::vector<std::string> buttons() const;
    // Waits out the opening, taps the shown button (0: OK or the first of two, 1: the second) and lets
    // the popup close and answer. False when no popup is open.
    bool press(int button);

private:
    eng::Engine& engine_;
};

} // namespace quiz::test
