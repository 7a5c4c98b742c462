// The tour, the whole game in one run, against the real local game server over real HTTP, headless: in
// traditional Chinese and in English, each on a fresh install against its own fresh server, every
// picture drawn by the desktop's drawing code and checked as it is taken.
#include "tests/e2e/RoadRun.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

// Wall-clock limit of one run of the tour (the goal is well under a minute); printed beside its time.
constexpr double kTourWallLimit = 120;

// Walks the tour to its end: false when it stopped on the way, the failure (its step or picture) and the
// screen then reported. Each picture that failed its check is kept beside the test's files, and every one
// when QUIZ_ROAD_PICTURES is set.
bool walkTheTour(RoadRun& run, const std::string& language) {
    const bool walked = run.walk();
    std::printf("tour in %s: %.1f s of wall time (limit %.0f s), %zu pictures\n", language.c_str(),
                run.wallSeconds(), kTourWallLimit, run.shots().size());
    const std::string stem = testing::TempDir() + "tour-" + language;
    if (!walked) {
        run.failurePicture().writePng(stem + "-failed.png");
        ADD_FAILURE() << "the tour in " << language << ": " << run.failure() << "\nthe screen then: " << stem
                      << "-failed.png";
    }
    const bool keepAll = std::getenv("QUIZ_ROAD_PICTURES") != nullptr;
    for (size_t i = 0; i < run.shots().size(); ++i) {
        const RoadRun::Shot& shot = run.shots()[i];
        if (!shot.problems.empty() || keepAll) shot.picture.writePng(stem + "-" + shot.screen + ".png");
        EXPECT_EQ(shot.problems, std::vector<std::string>{}) << "the picture " << shot.screen;
    }
    EXPECT_LT(run.wallSeconds(), kTourWallLimit) << "the tour in " << language;
    return walked;
}

// Each run on a fresh install against its own fresh server: every desktop client signs in with the same
// game-service id, so a second account on one server would be switched to the first.
TEST(TourEndToEnd, TheWholeGameInTraditionalChinese) {
    RoadRun chinese("tour", eng::SystemLanguage::ChineseTraditional);
    walkTheTour(chinese, "zh");
}

TEST(TourEndToEnd, TheWholeGameInEnglish) {
    RoadRun english("tour", eng::SystemLanguage::English);
    walkTheTour(english, "en");
}

} // namespace
} // namespace quiz::test
