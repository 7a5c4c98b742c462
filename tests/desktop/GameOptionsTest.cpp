/*
 * Tests how a command line becomes a GameOptions, or is refused with a reason, and how the parsed
 * server reaches the SDK. The parsing tests need no engine and share one helper; the server test
 * runs on the engine fixture, because it reads and changes the SDK's address.
 */
#include "apps/game/GameOptions.h"

#include "sdk/Tamberlyn2.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using quiz::GameOptions;

// An empty result means the arguments were refused, and the reason is then in error. Taking the
// vector by value lets the tests pass braced lists.
std::optional<GameOptions> parse(std::vector<std::string> args, std::string& error) {
    return GameOptions::parse(args, error);
}

TEST(GameOptions, ReadsEveryOption) {
    std::string error;
    const auto o = parse({"--server", "http://127.0.0.1:8080/", "--scene", "GameMenu", "--screenshot",
                          "out.png", "--frames", "12"},
                         error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->server, "http://127.0.0.1:8080/");
    EXPECT_EQ(o->scene, "GameMenu");
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->frames, 12);
    EXPECT_FALSE(o->help);
    const auto road = parse({"--autoplay", "docs/screens", "--road", "first-game"}, error);
    ASSERT_TRUE(road) << error;
    EXPECT_EQ(road->autoplay, "docs/screens");
    EXPECT_EQ(road->road, "first-game");
    // Without --road, --autoplay still gets a road, the default one.
    const auto main = parse({"--autoplay", "pictures"}, error);
    ASSERT_TRUE(main) << error;
    EXPECT_EQ(main->road, GameOptions::kDefaultRoad);
}

TEST(GameOptions, DefaultsToTheDemonstrationAndASecondOfFramesBeforeAScreenshot) {
    std::string error;
    const auto none = parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->scene, GameOptions::kDefaultScene);
    EXPECT_TRUE(none->screenshot.empty());
    // A screenshot without --frames takes the default count, while --frames without a screenshot
    // is refused in the table below.
    const auto shot = parse({"--screenshot", "a.png"}, error);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->frames, GameOptions::kDefaultScreenshotFrames);
}

TEST(GameOptions, RefusesWrongCommandLinesWithAReason) {
    // An empty value counts as a missing one. The frame count must be a whole positive number that
    // fits: "10x" is not cut to 10, and 99999999999, too large for a 32-bit int, must not wrap
    // round.
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"--scene"}, "--scene needs a value"},
        {{"--scene", ""}, "--scene needs a value"},
        {{"--server", "127.0.0.1:8080"}, "--server needs an http:// or https:// address"},
        {{"--screenshot", "a.png", "--frames", "0"}, "--frames needs a whole number"},
        {{"--screenshot", "a.png", "--frames", "-3"}, "--frames needs a whole number"},
        {{"--screenshot", "a.png", "--frames", "10x"}, "--frames needs a whole number"},
        {{"--screenshot", "a.png", "--frames", "99999999999"}, "--frames needs a whole number"},
        {{"--frames", "10"}, "--frames goes with --screenshot FILE"},
        {{"--road", "main"}, "--road goes with --autoplay DIR"},
        {{"--autoplay"}, "--autoplay needs a value"},
        {{"--autoplay", "d", "--screenshot", "a.png"}, "--autoplay and --screenshot go one at a time"},
        {{"--autoplay", "d", "--scene", "GameMenu"}, "--autoplay starts at the game's first scene"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a reason left by the case before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.reason;
        // The reason is looked for as a part of the message, which leaves the parser free to add
        // more text around it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(GameOptions, HelpIsAskedFor) {
    std::string error;
    const auto o = parse({"--help"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->help);
    EXPECT_NE(GameOptions::usage().find("--screenshot FILE --frames N"), std::string::npos);
}

// A suite name of its own is needed, since GoogleTest does not let TEST and TEST_F share one.
class GameOptionsServer : public quiz::test::EngineFixture {};

TEST_F(GameOptionsServer, PointsTheSdkAtTheGivenServerAndOtherwiseLeavesTheSettingsOne) {
    // Read before anything is applied, so the test holds whatever address the settings contain.
    const std::string configured = Tamberlyn2::SERVER_URL();
    std::string error;
    parse({}, error)->applyServer();
    EXPECT_EQ(Tamberlyn2::SERVER_URL(), configured);
    // The address is given without a final slash and must come back with one.
    parse({"--server", "http://127.0.0.1:41234"}, error)->applyServer();
    EXPECT_EQ(Tamberlyn2::SERVER_URL(), "http://127.0.0.1:41234/");
}

} // namespace
