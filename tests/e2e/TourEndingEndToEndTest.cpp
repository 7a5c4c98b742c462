// The tour's last stretch against the real local game server, headless: "first-game" brings a fresh
// install to the operable world, the account is given the rich profile's coins and diamonds, and the
// ending walks the three armed failures, the head icon, the settings dialog's leave and the exit popup
// to the game's quit.
#include "apps/game/Roads.h"
#include "apps/game/TourEnding.h"
#include "core/CONST.h"
#include "core/GameRules.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/json/Json.h"
#include "tests/e2e/RoadRun.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace quiz::test {
namespace {

constexpr const char* kRoad = "first-game, then the tour's ending";
// Wall-clock limit of the run; printed against the time taken (the client's own time-out is 5 s of it).
constexpr double kWallLimit = 60;

eng::Json fileJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return eng::Json::parse(text.str()).value;
}

// The rich profile's coins and diamonds given to the account the run plays, once it has one.
RoadStep richAccount(RoadKit& kit) {
    return kit.serverControl("the rich profile's coins and diamonds given to the account", "/_fixture/profile",
                             [] {
                                 const eng::Json profiles = fileJson(std::string(QUIZ_SOURCE_DIR) +
                                                                     "/apps/server/data/profiles.json");
                                 eng::Json values = eng::Json::object();
                                 values.set("uid", Networking::GetPlayerUID().value_or(""));
                                 if (const eng::Json* rich = profiles.find("rich"))
                                     for (const char* key : {"coin", "diamond"})
                                         if (const eng::Json* value = rich->find(key)) values.set(key, *value);
                                 return values;
                             });
}

std::vector<RoadStep> firstGameThenTheEnding(RoadKit& kit) {
    std::vector<RoadStep> road = (*Roads::find("first-game"))(kit);
    road.push_back(kit.pressGuide(GuidesInfo::MainButtons));
    road.push_back(RoadKit::waitFor("MenuWorld: the world operable after the first game",
                                    [&kit] { return kit.worldOperable(); }));
    road.push_back(richAccount(kit));
    for (RoadStep& step : TourEnding(kit).steps()) road.push_back(std::move(step));
    return road;
}

const Roads::Entry endingEntry(kRoad, firstGameThenTheEnding);

std::string text(const eng::Json& entry, const char* key) {
    const eng::Json* value = entry.find(key);
    return value && value->isString() ? value->asString() : "";
}
bool succeeded(const eng::Json& entry) {
    const eng::Json* result = entry.find("result");
    return result && result->asBool();
}

TEST(TourEndingEndToEnd, TheArmedFailuresTheHeadIconTheLeaveAndTheExitToTheGamesQuit) {
    RoadRun run(kRoad, eng::SystemLanguage::ChineseTraditional);
    bool quit = false;
    std::vector<std::string> expectedPopups;
    run.atEnd = [&](eng::Engine& engine) {
        quit = engine.platform().quitRequested();
        const GameSystem& s = *GameSystem::Sys();
        expectedPopups = {
            s.getText(CONST::TEXT_TIME_OUT),
            GameRules::ReplaceTag(s.getText(CONST::TEXT_NO_COIN), "[value]", TourEnding::kNoCoinCode),
            s.getText(CONST::TEXT_EXIT_GAME)};
    };
    const bool walked = run.walk();
    std::printf("%s: %.1f s of wall time (limit %.0f s), %zu pictures\n", kRoad, run.wallSeconds(),
                kWallLimit, run.shots().size());
    if (!walked) {
        const std::string file = testing::TempDir() + "tour-ending-failed.png";
        run.failurePicture().writePng(file);
        FAIL() << run.failure() << "\nthe screen then: " << file;
    }
    EXPECT_LT(run.wallSeconds(), kWallLimit);
    EXPECT_TRUE(quit) << "the road ended without the game's quit request";

    // Only the three armed failures' popups, then the exit popup; each of the ending's pictures checked.
    EXPECT_EQ(run.popups(), expectedPopups);
    std::vector<std::string> screens;
    for (const RoadRun::Shot& shot : run.shots()) {
        screens.push_back(shot.screen);
        EXPECT_EQ(shot.problems, std::vector<std::string>{}) << shot.screen;
    }
    for (const char* id : {"connecting", "network-error", "refusal", "exit"})
        EXPECT_EQ(std::count(screens.begin(), screens.end(), id), 1) << id;
    for (const std::string& line : run.logLines())
        EXPECT_EQ(line.find("No Text with key ["), std::string::npos) << line;
    EXPECT_EQ(std::count(run.checked().begin(), run.checked().end(), RoadKit::kHeader), 1);

    // The retried challenge query answered before the start it opened the card for, which the armed
    // code refused; the held query, answered only when its hold ends, comes later if at all.
    const eng::Json log = run.server().requestLog();
    ptrdiff_t answeredQuery = -1, refusedStart = -1, iconSet = -1;
    for (size_t i = 0; i < log.items().size(); ++i) {
        const eng::Json& entry = log.items()[i];
        const std::string action = text(entry, "action");
        const auto at = static_cast<ptrdiff_t>(i);
        if (action == Networking::ACTION_CHALLENGE_INFO && succeeded(entry) && answeredQuery < 0)
            answeredQuery = at;
        if (action == Networking::ACTION_NEW_CHALLENGE) {
            EXPECT_FALSE(succeeded(entry));
            EXPECT_EQ(text(entry, "code"), TourEnding::kNoCoinCode);
            refusedStart = at;
        }
        if (action == "user_set_display_avatar_type") iconSet = at;
    }
    EXPECT_GE(answeredQuery, 0) << "no challenge query answered";
    EXPECT_GT(refusedStart, answeredQuery) << "no refused challenge start after the retried query";
    EXPECT_GT(iconSet, refusedStart) << "no head icon sent after the failures";
    const eng::Json account = run.server().account(run.uid());
    const eng::Json* app = account.find("app_info");
    const eng::Json* avatar = app ? app->find("display_avatar_type") : nullptr;
    EXPECT_TRUE(avatar && avatar->asString() == "network") << account.dump();
}

} // namespace
} // namespace quiz::test
