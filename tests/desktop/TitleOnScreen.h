// The title screen headless, as the player finds it: logged in over the scripted server, the intro played
// out and the prompt's blink at its full alpha. With pictures on, the desktop's drawing code draws it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "menus/GameHome.h"
#include "tests/support/HeadlessPicture.h"
#include "tests/support/ScriptedServer.h"

#include <gtest/gtest.h>
#include <memory>

namespace ui {
class Label;
}

namespace quiz::test {

class TitleOnScreen : public ::testing::Test, protected ScriptedServer {
protected:
    void TearDown() override {
        pictures.reset();
        engine.reset();
    }
    // A new engine in the language, on the title; false when it did not get there.
    bool openTitle(eng::SystemLanguage language = eng::SystemLanguage::ChineseTraditional, bool draw = false);

    eng::Engine& e() { return *engine; }
    const ui::Label* prompt() const;
    const ui::Label* title() const; // the title text of the game's language

    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<HeadlessPicture> pictures;
    GameHome* home = nullptr;
};

} // namespace quiz::test
