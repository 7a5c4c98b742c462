/*
 * Checks the static calculations of GameRules against known results, with no engine or fixture:
 * experience totals, stage counts, booster keys, and time and number texts. Tables pair inputs
 * with expected values, picked mainly at the edges where a result changes. Some expectations are
 * built from other GameRules calls, such as the level boundaries taken from the experience totals,
 * so a change to one formula can move the inputs of another test.
 */
#include "core/GameRules.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace quiz::test {
namespace {

TEST(GameRulesExp, TotalsPerLevelIncludingPastThirtyTwoBits) {
    struct Case {
        int level;
        std::int64_t total;
    };
    // Levels of zero and below total 0. Levels 1 to 3 add 100, 210 and 331. Level 128 lies above
    // 2147483647, the largest signed 32-bit value, so a total kept in an int would fail here.
    const Case cases[] = {{-3, 0}, {0, 0}, {1, 100}, {2, 310}, {3, 641}, {128, 2'185'893'771}};
    for (const Case& c : cases) EXPECT_EQ(GameRules::GetMaxExp(c.level), c.total) << "level " << c.level;
}

TEST(GameRulesExp, TotalIsTheSumOfEachLevelsFormula) {
    std::int64_t sum = 0;
    for (int level = 1; level <= 200; ++level) {
        sum += GameRules::GetExpFromFormula(level);
        // An assertion that ends the test, because one wrong level would make the later totals
        // fail as well.
        ASSERT_EQ(GameRules::GetMaxExp(level), sum) << "level " << level;
    }
    EXPECT_EQ(GameRules::GetExpFromFormula(3), 331);
}

TEST(GameRulesExp, AbsurdLevelsSaturateInsteadOfWrapping) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(GameRules::GetMaxExp(std::numeric_limits<int>::max()), max);
    EXPECT_EQ(GameRules::GetExpFromFormula(5000), max);
    // The limit must not be reached this early: a cap that set in too low would make these two
    // totals equal.
    EXPECT_GT(GameRules::GetMaxExp(300), GameRules::GetMaxExp(299));
}

TEST(GameRulesSyla, MaxLevelPerRank) {
    // Indexed by rank. Ranks 1 to 5 rise from 15 to 100, and the ranks on either side, 0 and 6,
    // also read 100.
    const int expected[] = {100, 15, 30, 50, 70, 100, 100};
    for (int rank = 0; rank <= 6; ++rank) EXPECT_EQ(GameRules::GetSylaMaxLevel(rank), expected[rank]) << rank;
}

TEST(GameRulesSyla, ExperienceSumsFinishedRanksUpToTheirLastLevel) {
    EXPECT_EQ(GameRules::GetSylaExpFormulaCount(0), 0);
    EXPECT_EQ(GameRules::GetSylaExpFormulaCount(1), 5000);
    // Three levels cost three times 5000 plus 0, 1 and 8, the cubes of 0, 1 and 2, which makes
    // 15009.
    EXPECT_EQ(GameRules::GetSylaExpFormulaCount(3), 15000 + 0 + 1 + 8);
    EXPECT_EQ(GameRules::GetSylaExp(1, 1), 5000);
    // Rank 1 has 15 levels but adds only 14 steps, since its last step leads straight to level 1
    // of rank 2.
    EXPECT_EQ(GameRules::GetSylaExp(2, 3),
              GameRules::GetSylaExpFormulaCount(14) + GameRules::GetSylaExpFormulaCount(3));
    EXPECT_EQ(GameRules::GetSylaExp(2), GameRules::GetSylaExp(2, 30));
}

TEST(GameRulesSyla, LevelFromExperience) {
    struct Case {
        std::int64_t exp;
        std::array<int, 2> rankLevel;
    };
    // Taking the boundaries from GetSylaExp makes the table check that GetSylaLevel is its
    // inverse. A level's total already belongs to the next level, and one point less still belongs
    // to the level itself: 5000 is level 2 of rank 1, 4999 is level 1. Rank 5 has no rank after
    // it, so it does reach its level 100 and stays there.
    const std::int64_t rankOneLast = GameRules::GetSylaExp(1, 14);
    const std::int64_t capStart = GameRules::GetSylaExp(5, 99);
    const Case cases[] = {
        {-1, {1, 1}},
        {0, {1, 1}},
        {GameRules::GetSylaExp(1, 1) - 1, {1, 1}},
        {GameRules::GetSylaExp(1, 1), {1, 2}},
        {rankOneLast - 1, {1, 14}},
        {rankOneLast, {2, 1}},
        {GameRules::GetSylaExp(4, 69) - 1, {4, 69}},
        {GameRules::GetSylaExp(4, 69), {5, 1}},
        {capStart - 1, {5, 99}},
        {capStart, {5, 100}},
        {capStart * 1000, {5, 100}},
        {std::numeric_limits<std::int64_t>::max(), {5, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameRules::GetSylaLevel(c.exp), c.rankLevel) << "exp " << c.exp;
}

TEST(GameRulesSyla, GaugeCapacityGrowsEveryTenLevels) {
    // Each full ten levels add 15000 to the first 10000, so level 25 has 10000 + 2 * 15000 =
    // 40000.
    const std::pair<int, int> cases[] = {{0, 10000}, {9, 10000}, {10, 25000}, {25, 40000}};
    for (auto [level, capacity] : cases) EXPECT_EQ(GameRules::GetSylaGageMax(level), capacity) << level;
}

struct StageCase {
    const char* name;
    int length;
    bool lastStarred;
    int worlds;
    std::vector<int> stagesPerWorld; // one entry past the last world, which must read 0
    int total;
};

std::vector<int> starList(const StageCase& c) {
    std::vector<int> stars(c.length, 2);
    // Calling back() on an empty vector is undefined, so the empty case has to skip it.
    if (!stars.empty() && !c.lastStarred) stars.back() = 0;
    return stars;
}

TEST(GameRulesStages, CountsFollowTheLastEntry) {
    // A world holds 15 stages, and a starred last entry opens one more stage. Fourteen entries
    // thus give 15 stages in one world, while fifteen give 16 and open a second world with a
    // single stage. With the last one unstarred, fifteen stay at 15. An empty list still counts
    // the first stage.
    const StageCase cases[] = {
        {"empty", 0, false, 1, {1, 0}, 1},
        {"14, last starred", 14, true, 1, {15, 0}, 15},
        {"15, last starred", 15, true, 2, {15, 1, 0}, 16},
        {"15, last unstarred", 15, false, 1, {15, 0}, 15},
        {"30, last starred", 30, true, 3, {15, 15, 1, 0}, 31},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> stars = starList(c);
        EXPECT_EQ(GameRules::GetParentStageCount(stars), c.worlds);
        EXPECT_EQ(GameRules::GetTotalStageCount(stars), c.total);
        for (std::size_t world = 0; world < c.stagesPerWorld.size(); ++world)
            EXPECT_EQ(GameRules::GetChildStageCount(stars, static_cast<int>(world)), c.stagesPerWorld[world])
                << "world " << world;
    }
}

TEST(GameRulesStages, IndexAndEntriesPastTheEnd) {
    EXPECT_EQ(GameRules::GetStageIndex(0, 0), 0);
    // World 2 starts after two worlds of 15, so its stage 3 is 2 * 15 + 3.
    EXPECT_EQ(GameRules::GetStageIndex(2, 3), 33);
    const std::vector<int> stars = {3, 1, 2};
    EXPECT_EQ(GameRules::EntryAt(stars, 2), 2);
    EXPECT_EQ(GameRules::EntryAt(stars, 3), 0);
    EXPECT_EQ(GameRules::EntryAt(stars, -1), 0);
}

TEST(GameRulesBoosters, KeysByIdAndNothingOutside) {
    EXPECT_EQ(GameRules::StageBoosterKey(0), "use_score_inc_10_props");
    EXPECT_EQ(GameRules::StageBoosterKey(4), "use_time_punish_desc_50_props");
    EXPECT_EQ(GameRules::StageBoosterKey(7), "use_diff_desc_50_props");
    // The ids just outside 0 to 7, one on each side.
    EXPECT_EQ(GameRules::StageBoosterKey(-1), "");
    EXPECT_EQ(GameRules::StageBoosterKey(8), "");
}

TEST(GameRulesText, EveryTagIsReplacedOnceAndOthersAreKept) {
    struct Case {
        const char* text;
        const char* tag;
        const char* value;
        const char* expected;
    };
    // The second row continues from the first row's result. Filling the tags one after the other
    // works because "[value]" includes its closing bracket and so does not match inside
    // "[value02]".
    const Case cases[] = {
        {"Stage [value]-[value02]", "[value]", "3", "Stage 3-[value02]"},
        {"Stage 3-[value02]", "[value02]", "12", "Stage 3-12"},
        {"[value] and [value]", "[value]", "x", "x and x"},
        {"a value holding the tag is not replaced again", "tag", "[tag]",
         "a value holding the [tag] is not replaced again"},
        {"no tag here", "[value]", "1", "no tag here"},
        {"an empty tag changes nothing", "", "1", "an empty tag changes nothing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameRules::ReplaceTag(c.text, c.tag, c.value), c.expected) << c.text;
}

TEST(GameRulesTime, MinuteAndHourTexts) {
    // Seconds are cut off, not rounded, so 59.9 reads 00:59. Minutes do not carry into hours: 6000
    // s is 100:00. Negative and NaN inputs read as zero.
    const std::pair<float, const char*> minutes[] = {
        {0.0f, "00:00"},   {59.9f, "00:59"},
        {75.0f, "01:15"},  {599.0f, "09:59"},
        {600.0f, "10:00"}, {6000.0f, "100:00"},
        {-5.0f, "00:00"},  {std::numeric_limits<float>::quiet_NaN(), "00:00"},
    };
    for (auto [seconds, text] : minutes) EXPECT_EQ(GameRules::ConvertTime(seconds), text) << seconds;
    const std::pair<float, const char*> hours[] = {
        {59.0f, "00:00:59"},    {3725.0f, "01:02:05"}, {35999.0f, "09:59:59"},
        {36000.0f, "10:00:00"}, {-1.0f, "00:00:00"},
    };
    for (auto [seconds, text] : hours) EXPECT_EQ(GameRules::ConvertHourTime(seconds), text) << seconds;
}

TEST(GameRulesNumberText, GeneralFormatWithAPoint) {
    // Floats show seven significant digits: 1234567 just fits, while 12345678 has eight and turns
    // to exponent form, rounded.
    const std::pair<float, const char*> floats[] = {
        {0.0f, "0"},
        {30.0f, "30"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {-2.25f, "-2.25"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568e+07"},
        {1.0f / 3.0f, "0.3333333"},
    };
    for (auto [value, text] : floats) EXPECT_EQ(GameRules::NumberText(value), text);
    // Doubles show up to 15 digits, so 1234567890123.5 with its 14 keeps its fraction.
    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {1234567890123.5, "1234567890123.5"},
    };
    for (auto [value, text] : doubles) EXPECT_EQ(GameRules::NumberText(value), text);
}

} // namespace
} // namespace quiz::test
