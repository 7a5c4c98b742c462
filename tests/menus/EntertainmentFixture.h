// The entertainment menu through the real hub scene: logged in, the menu opened from the bar, its
// pages opened by their buttons over the scripted server. A test menu sits in the mission slot, so that
// another menu's bar button has somewhere to go.
#pragma once

#include "menus/MenuEntertainment.h"
#include "menus/StructMailItem.h"
#include "sdk/Tamberlyn2.h"
#include "tests/menus/GameMenuFixture.h"
#include "tests/support/PopupDriver.h"

#include <string>
#include <vector>

namespace quiz::test {

class EntertainmentFixture : public GameMenuFixture {
protected:
    // A mail of the server's list: "normal" is an announcement, any other kind a prize of that kind.
    struct Mail {
        std::string id;
        std::string kind; // "normal", "diamond", "coin", "heart", "daily", "announce"
        std::string title = "Title";
        std::string message = "Message";
        int prize = 10;
    };
    static std::string mailAnswer(const std::vector<Mail>& mails);
    // The answer of "sign_info": the signed days (0-based), today (0-based), re-signs left.
    static std::string signAnswer(const std::vector<int>& signedDays, int today, int resigns);

    // Loads the hub with the test mission menu and opens this menu on its main page.
    void openMenu();
    // From the main page: the page's button, the canned answer, and the page's opening.
    void openMail(const std::vector<Mail>& mails);
    void openSign(const std::vector<int>& signedDays, int today, int resigns);
    // Runs until the menu is in that state (false when it never comes).
    bool until(int state, float seconds = 4);

    MenuEntertainment& menu() const { return *entertainment; }
    Tamberlyn2::GameData& account() const { return *Tamberlyn2::GetGameData(); }
    std::vector<StructMailItem*> shownRows() const;
    std::vector<std::string> shownTitles() const;
    StructMailItem* rowOf(const std::string& mailID) const;
    std::string text(const char* key) { return sys().getText(key); }
    bool active(const eng::Ref<eng::Object>& o) const { return o && o->activeSelf(); }
    void tap(const eng::Ref<eng::Object>& o);
    PopupDriver popup() { return PopupDriver(e()); }
    // Waits a second at most for the popup to open.
    bool popupUp() {
        return e().runUntil([&] { return popup().open(); }, 60);
    }

    MenuEntertainment* entertainment = nullptr;
    TestSubMenu* mission = nullptr;
};

} // namespace quiz::test
