// The tour, the whole game in one run, against the real local game server over real HTTP, headless: in
// traditional Chinese and in English, each on a fresh install against its own fresh server (every
// desktop client signs in with the same game-service id, so a second account on one server would be
// switched to the first), every picture drawn by the desktop's drawing code and checked as it is taken,
// each run checked whole, and then the two runs' pictures each in its own language.
#include "apps/game/RoadKit.h"
#include "tests/e2e/RoadRun.h"
#include "tests/e2e/RunChecks.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

namespace quiz::test {
namespace {

// Wall-clock limit of one run of the tour, printed beside its time. The goal is under a minute a run
// (about 15 s in the plain build); the limit leaves room for the sanitizer build.
constexpr double kTourWallLimit = 90;

// Where the tour holds the header against the server's account: after each charge and reward.
constexpr const char* kHeaderChecks[] = {
    "the rich profile loaded and the hub opened again",
    "the challenge's results",
    "the survival's results",
    "the heroine's first potion",
    "the heroine's gauge collected",
    "the heroine's reward",
    "a mail's prize",
    "today signed and a day re-signed",
    "the gift box opened",
    "the wheel's spin",
    "the magic pool's deal",
    "a diamond product bought",
    "a coin pack exchanged",
    "a heart pack exchanged",
    "the settings' leave and the hub again",
};

// What each run of the tour must show besides its pictures.
RunChecks::Expected tourExpected() {
    RunChecks::Expected expected;
    // The main road's own checks, then the header's.
    expected.checkpoints = {RoadKit::kAfterStart,  RoadKit::kAfterReward,      RoadKit::kAfterStart,
                            RoadKit::kAfterReward, RoadKit::kChildList,        RoadKit::kAfterStart,
                            RoadKit::kAfterReward, RoadKit::kTimeAttackRanking};
    expected.checkpoints.insert(expected.checkpoints.end(), std::size(kHeaderChecks), RoadKit::kHeader);
    // The armed failures: the held query shows only the mask; the hold past the client's time-out, and
    // the challenge start refused for want of coins.
    expected.errorPopups = {"TEXT_TIME_OUT", "TEXT_NO_COIN"};
    expected.wholeMain = true;
    expected.everyAction = true;
    expected.quits = true;
    return expected;
}

TEST(TourEndToEnd, TheWholeGameInTraditionalChineseAndInEnglishEachOnAFreshServer) {
    RoadRun chinese("tour", eng::SystemLanguage::ChineseTraditional);
    const bool chineseWalked = RunChecks(chinese, "tour-zh", tourExpected()).walkAndCheck(kTourWallLimit);
    if (RunChecks::kSanitized) {
        // The Chinese run takes the rarer paths (text wrapped character by character, the CJK font).
        std::printf(
            "the English run of the tour and the languages check are skipped in the sanitizer build\n");
        return;
    }
    RoadRun english("tour", eng::SystemLanguage::English);
    const bool englishWalked = RunChecks(english, "tour-en", tourExpected()).walkAndCheck(kTourWallLimit);
    // The pictures "main" takes after its switch to English are in English in both runs.
    const std::set<std::string> englishInBoth{"settings-language", "mode-time-attack", "quiz-settings",
                                              "quiz-time-attack", "result-time-attack"};
    if (chineseWalked && englishWalked) RunChecks::expectTheLanguages(chinese, english, englishInBoth);
}

} // namespace
} // namespace quiz::test
