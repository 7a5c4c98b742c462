// The hub through the real scene "GameMenu", logged in over the scripted server, with the tests' own sub
// menus put into slots before the hub's first frame. The guides count as done unless a test starts
// one, so that the back key reaches the screens.
#pragma once

#include "core/GameSystem.h"
#include "engine/platform/Platform.h"
#include "menus/GameMenu.h"
#include "menus/MenuPagedBehaviour.h"
#include "tests/menus/TestSubMenu.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/SoundRecorder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace quiz::test {

class GameMenuFixture : public ::testing::Test, protected ScriptedServer {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new engine, logged in, then the scene; `fill` puts test menus into slots before the first frame.
    void load(const std::function<void(GameMenu&)>& fill = {});
    // A test menu in the slot whose object is `slotName` ("MenuMission", ...).
    TestSubMenu* slotMenu(GameMenu& hub, const char* slotName);

    eng::Engine& e() { return *engine; }
    GameSystem& sys() { return *GameSystem::Sys(); }
    void frame() { e().step(1.0f / 60); }
    void runFor(float seconds) { e().runFor(seconds); }
    void backKey() {
        e().input().pressEscape();
        frame();
    }
    // The hub's top level: the object name of the sub menu on top, or "hub" when none is (the world).
    std::string top() const;
    // The inputs every sub menu answers: its Back button, the back key, the bar's home button, the
    // bar's button of another menu and the bar's button of the menu itself.
    enum class SubMenuInput { BackButton, BackKey, Home, Another, OwnBarButton };
    void send(SubMenuInput input, const eng::Object& backButton, const eng::Object& anotherBarButton,
              const eng::Object& ownBarButton);
    // One row of a paged sub menu's table of inputs: the state it starts in, the input, the sound it
    // answers with ("" for none) and where it ends up once every animation has ended.
    enum class SubMenuAfter { Same, FirstPage, Hub, Another };
    struct SubMenuCase {
        int state;
        SubMenuInput input;
        const char* sound;
        SubMenuAfter after;
    };
    // Whether `menu` has got where `after` says: any state (Same), back in `firstPageState`, or gone
    // from the screen with the hub or the menu `another` on top.
    // The rows every paged menu's table starts with: while it is still coming in, no input does anything.
    static std::vector<SubMenuCase> whileComingIn();
    bool settledAfter(SubMenuAfter after, const MenuPagedBehaviour& menu, int firstPageState,
                      const MenuBehaviour& another) const;
    // Waits until the paged sub menu is in `state` (and `thenRun` seconds more), then forgets the sounds
    // and the requests so far.
    void settle(const MenuPagedBehaviour& menu, int state, float thenRun = 0);
    // Whether `menu` has left for the level `level` ("hub", or the object name of another sub menu).
    bool leftFor(const std::string& level, const MenuBehaviour& menu) const;
    // From the open sub menu `own` to `another` through the bar and, once that one is operable, back.
    void visitAndComeBack(const eng::Object& anotherBarButton, MenuBehaviour& another,
                          const eng::Object& ownBarButton, const MenuBehaviour& own);

    std::filesystem::path dir;
    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<SoundRecorder> sounds;
    GameMenu* hub = nullptr;
    std::vector<std::string> journal;
    bool guidesDone = true;
    eng::PlatformKind platform = eng::PlatformKind::Other; // of the next load (on Android the plug-in signs in)
};

} // namespace quiz::test
