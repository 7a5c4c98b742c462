// The results of a game through the real "GameMenu" scene: the hand-off set as the quiz leaves it, the
// hub opening the results of the mode, the end answers canned by action. Stage select is a test sub
// menu in its slot, so that the hand-over to it can be read.
#pragma once

#include "gameplay/results/MenuResult.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/UiPointer.h"

#include <optional>
#include <string>

namespace quiz::test {

class ResultFixture : public GameMenuFixture {
protected:
    void SetUp() override;

    // The hub opens the results of `mode`; the panel's upload is answered with `endAnswer` (none: the
    // request waits), after the hand-off of a game has been set by `handOff`.
    void openResults(int mode, const std::optional<std::string>& endAnswer,
                     const std::function<void(GameSystem&)>& handOff = {});
    // A refused request shows its message first; the player's OK hands the failure to the caller.
    bool dismissFailure();
    // The results of `mode` whose upload the server refuses, the refusal dismissed.
    void openFailed(int mode, const std::function<void(GameSystem&)>& handOff = {});
    // Runs frames until the panel is up and the menu operable, at most `seconds`.
    bool runUntilOperable(float seconds = 20);
    // The text of a label object under the results menu, by its path from the menu.
    std::string textAt(const std::string& path) const;
    bool shown(const std::string& path) const;
    void tapResults();

    static std::string endActionOf(int mode);

    MenuResult* results = nullptr;
    TestSubMenu* stageSelect = nullptr;
};

} // namespace quiz::test
