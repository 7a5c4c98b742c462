/*
 * Opens the results menu inside the hub scene and gives tests the means to drive and read it.
 * openResults sets the mode, the hand-off and the canned answer while the scene loads, and leaves
 * the menu in results, which the other helpers read, so it has to run first unless a test sets
 * results itself. openFailed builds on it with a refused upload, whose message must be dismissed
 * before the failure reaches the panel.
 */
#include "tests/gameplay/ResultFixture.h"

#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"
#include "menus/GameMenu.h"
#include "tests/support/PopupDriver.h"

#include <fstream>

namespace quiz::test {

void ResultFixture::SetUp() {
    GameMenuFixture::SetUp();
    std::ofstream(dir / "sound-manifest.json")
        << R"({"Sound/button1": 0.3, "Sound/button3": 0.4, "Sound/decision4": 0.3, "Sound/bgm_menu": 60,)"
        << R"( "Sound/Win_04B": 1, "Sound/Fail_03A": 1, "Sound/LevelUp_02A": 1, "Sound/telepathy1": 1})";
}

std::string ResultFixture::endActionOf(int mode) {
    switch (mode) {
    case GameMenu::MODE_STAGE:
        return Networking::ACTION_END_STAGE;
    case GameMenu::MODE_CHALLENGE:
        return Networking::ACTION_END_CHALLENGE;
    case GameMenu::MODE_TIME_ATTACK:
        return Networking::ACTION_END_TIME_ATK;
    default:
        // Survival is the fallback, so a mode not listed above also gets its action.
        return Networking::ACTION_END_SURVIVAL;
    }
}

void ResultFixture::openResults(int mode, const std::optional<std::string>& endAnswer,
                                const std::function<void(GameSystem&)>& handOff) {
    load([&](GameMenu& h) {
        stageSelect = slotMenu(h, "MenuStage");
        h.menuStage = stageSelect;
        results = dynamic_cast<MenuResult*>(h.menuResult.get());
        ASSERT_NE(results, nullptr);
        results->menuStage = stageSelect;
        sys().gameMode = mode;
        sys().gamePlayedToResultFlag = true;
        // Runs after the mode and the flag are set, so a test may override either of them.
        if (handOff) handOff(sys());
        if (endAnswer) answer(endActionOf(mode), *endAnswer);
    });
}

bool ResultFixture::dismissFailure() {
    PopupDriver popup(e());
    if (!e().runUntil([&] { return popup.open(); }, 60 * 5)) return false;
    return popup.press(0);
}

void ResultFixture::openFailed(int mode, const std::function<void(GameSystem&)>& handOff) {
    openResults(mode, ScriptedServer::refusal("1"), handOff);
    ASSERT_TRUE(dismissFailure());
}

// Current() is tested first because the menu may not have opened a panel yet. The limit is turned
// into frames at sixty a second, so the default 20 seconds is 1200 frames.
bool ResultFixture::runUntilOperable(float seconds) {
    return e().runUntil([this] { return results->Current() && results->isMenuOperable(); },
                        static_cast<int>(seconds * 60));
}

// A missing object or label gives a text that names the path, so a failed comparison shows which
// lookup went wrong.
std::string ResultFixture::textAt(const std::string& path) const {
    const eng::Object* o = results->object().find(path);
    const auto* label = o ? o->getComponent<ui::Label>() : nullptr;
    return label ? label->text() : "<no label " + path + ">";
}

// Hidden parents count: an active object under an inactive one is not shown, and neither is a
// missing one.
bool ResultFixture::shown(const std::string& path) const {
    const eng::Object* o = results->object().find(path);
    return o && o->activeInHierarchy();
}

void ResultFixture::tapResults() {
    UiPointer pointer(e());
    pointer.tap(*results->object().find("FullscreenTouch"));
}

} // namespace quiz::test
