// The gift box, lucky wheel and magic pool pages through the real hub: the server's answers of their
// queries and requests, the pages opened from the main page, and taps on the page's tap area.
#pragma once

#include "tests/menus/EntertainmentFixture.h"

#include <array>
#include <string>
#include <utility>

namespace quiz::test {

class TapPagesFixture : public EntertainmentFixture {
protected:
    // The game's own sound manifest: these pages play sounds beyond the hub's few.
    void SetUp() override;

    using Slots = std::array<std::pair<std::string, int>, 8>; // per slot: kind ("diamond", ...) and amount

    static std::string presentInfo(float remainTime);
    static std::string presentOpened(const std::string& kind, int value, float remainTime);
    static std::string rouletteInfo(int id, int cost, const Slots& slots);
    static std::string rouletteDraw(int drawSlot);
    static std::string poolInfo(int cost, int reward);
    static Slots someSlots(int firstAmount = 10);

    void openPresent(float cooldown);
    void openRoulette(const Slots& slots, int id = 7, int cost = 3);
    void openPool(int cost, int reward);
    void tapPage() { tap(menu().btnClickDetectObj); }
    // From the wheel page (state 4): start, confirm and the draw of `drawSlot` (1-based, as sent), up to
    // the spin.
    void spin(int drawSlot);
    // The disc's local z angle in [0, 360).
    float discZ() const;
    // Frames of 1/60 s until `done` holds; the seconds that took, or a negative figure after `limit`.
    float secondsUntil(const std::function<bool()>& done, float limit);
    bool loopPlaying(const char* key) const;
    // Runs until the menu is in that state, answering with the first button every popup on the way
    // (a failure's message); false when the state never comes.
    bool untilPressingPopups(int state, float seconds);
};

} // namespace quiz::test
