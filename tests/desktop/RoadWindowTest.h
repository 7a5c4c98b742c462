// A named road played by quiz-game --autoplay in a window under a virtual display against the local game
// server with a starting profile and its test controls, and the same road walked headless, whose end
// gives what the window's last picture must show. Every picture the program wrote is checked against the
// widgets it wrote beside it; a test then checks the last one against what the headless walk computed
// at the road's end, in the window's pixels.
#pragma once

#include "apps/game/PictureCheck.h"
#include "engine/core/Engine.h"
#include "engine/desktop/Letterbox.h"
#include "engine/desktop/Screenshot.h"
#include "engine/json/Json.h"
#include "tests/e2e/GameServerProcess.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace ui {
class Sprite;
}

namespace quiz::test {

class RoadWindowTest : public ::testing::Test {
public:
    static constexpr int kWindowWidth = 405;
    static constexpr int kWindowHeight = 720;
    // Colours closer than this per channel (of 255) are one colour.
    static constexpr int kSameColour = 3;

    // The window's letterbox of the layout, for areas computed headless.
    static eng::Letterbox windowBox() { return {720, 1280, kWindowWidth, kWindowHeight}; }

protected:
    void SetUp() override;
    void TearDown() override;

    // Plays the road in the window; its last picture, or an empty one after a failure (reported). With
    // QUIZ_KEEP_PICTURES set to a folder, the last picture is kept there as `keepAs` (the README's).
    eng::Screenshot playInWindow(const std::string& road, const std::string& keepAs);
    // Walks the road headless from the same profile; `atEnd` looks at its end. False after a failure.
    bool walkHeadless(const std::string& road, const std::function<void(eng::Engine&)>& atEnd);

    static bool sameColour(eng::Color a, eng::Color b);
    static eng::Color pixel(const eng::Screenshot& shot, int x, int y);
    // How many pixels of the area hold the colour.
    static int pixelsOf(const eng::Screenshot& shot, const PictureCheck::Area& area, eng::Color colour);
    // What is wrong with a filled bar's picture: along the row a quarter above its middle (clear of a
    // caption on it), its colour from its left edge up to its fill and not beyond (within 3 pixels).
    static std::string barProblem(const eng::Screenshot& shot, const PictureCheck::Area& bar, float fill);

    std::string profile = "rich";
    // Values over the profile for the accounts both servers register (the test controls' profile keys);
    // none when empty.
    eng::Json accountValues = eng::Json::object();
    std::filesystem::path dir;
    std::unique_ptr<GameServerProcess> server;

private:
    // Loads the account values into the server's new accounts; false (reported) when it refused them.
    bool prepare(const GameServerProcess& target) const;
};

} // namespace quiz::test
