// The main road as a new player meets it, against the real local game server over real HTTP, headless,
// every picture drawn by the desktop's drawing code and checked: "main" in traditional Chinese and
// "first-game" in English, each on a fresh install against a fresh server, then the two runs' shared
// pictures each in its own language.
#include "apps/game/RoadKit.h"
#include "tests/e2e/RoadRun.h"
#include "tests/e2e/RunChecks.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Wall-clock limit of one road (the goal is well under it); printed against the time taken.
constexpr double kRoadWallLimit = 60;

TEST(MainRoadEndToEnd, MainInChineseAndTheFirstGameInEnglishEachOnAFreshServer) {
    RoadRun chinese("main", eng::SystemLanguage::ChineseTraditional);
    const bool mainWalked =
        RunChecks(chinese, "main-zh",
                  {.checkpoints = {RoadKit::kAfterStart, RoadKit::kAfterReward, RoadKit::kAfterStart,
                                   RoadKit::kAfterReward, RoadKit::kChildList, RoadKit::kAfterStart,
                                   RoadKit::kAfterReward, RoadKit::kTimeAttackRanking},
                   .wholeMain = true})
            .walkAndCheck(kRoadWallLimit);
    RoadRun english("first-game", eng::SystemLanguage::English);
    const bool firstWalked =
        RunChecks(english, "first-game-en", {.checkpoints = {RoadKit::kAfterStart, RoadKit::kAfterReward}})
            .walkAndCheck(kRoadWallLimit);
    // "first-game" ends before "main" switches to English: every id they share is in its run's language.
    if (mainWalked && firstWalked) RunChecks::expectTheLanguages(chinese, english, {});
}

} // namespace
} // namespace quiz::test
