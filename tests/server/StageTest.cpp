// The stage mode: a game's start (its three refusals in order, the heart and the boosters charged), its
// end (the game-id rules, a repeated end, the score and stars, the gains and the record).
#include "core/GameRules.h"
#include "tests/server/ServerFixture.h"

#include <gtest/gtest.h>

namespace quiz::test {
namespace {

class StageTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        setClock(WEDNESDAY);
    }
    // The stage goes as text, which lets a test send "one" as well as a number. Boosters that are
    // not named are left out of the request rather than sent false.
    static eng::Json start(const char* stage,
                           std::initializer_list<std::pair<const char*, eng::Json>> boosters = {}) {
        eng::Json p = GameClient::object(boosters);
        p.set("stage", stage);
        return p;
    }
    // The numbers go as text and the flags as booleans. The defaults describe a three-star game
    // with half of its time left, so a test names only what it changes.
    static eng::Json end(int gameId, int basic, bool answer = true, bool correct = true, bool combo = true,
                         const char* timeLeft = "50", const char* elapsed = "40") {
        return GameClient::object({{"game_id", std::to_string(gameId)},
                                   {"basic_score", std::to_string(basic)},
                                   {"all_combo", combo},
                                   {"all_correct", correct},
                                   {"all_answer", answer},
                                   {"time_left_percent", timeLeft},
                                   {"active_time", "35.5"},
                                   {"elapsed", elapsed}});
    }
    static int gameOf(const GameClient::Answer& a) { return a.payloadMember("game_id")->asInt(); }
    static int field(const GameClient::Answer& a, const char* key) { return a.payloadMember(key)->asInt(); }
    static int user(const GameClient::Answer& a, const char* key) { return a.userInfo().find(key)->asInt(); }
    // Takes a heart from the account. A refusal is reported with EXPECT, because ASSERT can't be
    // used in a function that returns a value.
    int newGame(GameClient& d, const char* stage = "1") {
        auto a = d.send("game_stage_new", start(stage));
        EXPECT_TRUE(a.result) << a.body;
        return gameOf(a);
    }
};

TEST_F(StageTest, AStartChecksTheStageThenAHeartThenTheCoinsOfTheBoostersSentTrue) {
    // Score, coin and halving boosters: 300 + 200 + 800; the time booster is sent false.
    const int price = BOOSTER_PRICES[0] + BOOSTER_PRICES[3] + BOOSTER_PRICES[7];
    // The time booster costs 300 too: if its false were charged, the total would be 1600 instead
    // of 1300 and the last case would be refused.
    auto boosters = [](const char* stage) {
        return start(stage, {{"use_score_inc_10_props", true},
                             {"use_time_inc_10_props", false},
                             {"use_coin_inc_10_props", true},
                             {"use_diff_desc_50_props", true}});
    };
    struct Case {
        const char* stage;
        int heart;
        int coin;
        const char* code; // "" for accepted
    } cases[] = {
        {"2", 0, 0, "game_stage_new_1"},         // beyond the next open stage comes first
        {"0", 5, 5000, "game_stage_new_1"},      //
        {"one", 5, 5000, "game_stage_new_1"},    //
        {"1", 0, 0, "game_stage_new_2"},         // no heart comes before too few coins
        {"1", 5, price - 1, "game_stage_new_3"}, // one coin short
        {"1", 5, price, ""},                     // equal is enough
    };
    GameClient d = loggedIn();
    for (const auto& c : cases) {
        // Hearts and coins are set anew for each case in the same account. The accepted start is
        // the last case, so the refusals are all tried with stage 1 as the next open one.
        profile(GameClient::object({{"heart", c.heart}, {"coin", c.coin}}), 10001);
        std::string before = stateSnapshot(d) + accountsSnapshot();
        auto a = d.send("game_stage_new", boosters(c.stage));
        EXPECT_EQ(a.code, c.code) << c.stage << " with " << c.heart << " hearts, " << c.coin << " coins";
        if (*c.code) {
            EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before) << "a refusal changes nothing";
            continue;
        }
        EXPECT_GT(gameOf(a), 0);
        EXPECT_EQ(user(a, "coin"), 0) << "exactly the boosters sent true are charged";
        // The start takes one heart of the 5.
        EXPECT_EQ(user(a, "heart"), 4);
    }
}

TEST_F(StageTest, AHeartTakenFromFullHeartsComesBackOnTheTablesClock) {
    GameClient d = loggedIn();
    for (const char* action : {"game_stage_new", "game_challenge_new"}) {
        // The hearts are filled again for the second action, so both games start from full hearts,
        // where the wait for the next heart begins at its whole length of 600 s.
        profile(GameClient::object({{"heart", 5}}), 10001);
        auto a = action == std::string("game_stage_new") ? d.send(action, start("1")) : d.send(action);
        ASSERT_TRUE(a.result) << action << ": " << a.body;
        EXPECT_EQ(user(a, "heart"), 4) << action;
        EXPECT_EQ(user(a, "next_heart"), 10 * 60) << action << ": the fixture's 10 minutes a heart";
    }
}

TEST_F(StageTest, AnEndNeedsARunningStageGameOfThisAccount) {
    GameClient other = loggedIn("DEVICE-OTHER");
    int othersGame = newGame(other);
    int challenge = gameOf(other.send("game_challenge_new"));
    GameClient d = loggedIn();
    int ended = newGame(d);
    // This game ends properly with 500. The loop sends 700 for it, so that request is not a repeat
    // of the first end but a different one, and is refused.
    ASSERT_TRUE(d.send("game_stage_end", end(ended, 500)).result);
    struct Case {
        const char* why;
        int game;
    } cases[] = {
        {"an unknown id", 99999},
        {"another account's game", othersGame},
        {"a game of another mode", challenge},
        {"an ended game with another score", ended},
    };
    for (const auto& c : cases) {
        // The snapshot covers the device's own state and the other accounts as well, so a refused
        // end may not pay anyone.
        std::string before = stateSnapshot(d) + accountsSnapshot();
        auto a = d.send("game_stage_end", end(c.game, 700));
        EXPECT_EQ(a.code, "game_stage_end_1") << c.why;
        EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before) << c.why;
    }
}

TEST_F(StageTest, TheSameEndSentAgainGetsTheSameAnswerAndGainsOnce) {
    GameClient d = loggedIn();
    int game = newGame(d);
    // Half of the time left and all flags set; the second end differs from this one only in
    // `elapsed`, 47 for 40.
    auto first = d.send("game_stage_end", end(game, 1000, true, true, true, "50", "40"));
    ASSERT_TRUE(first.result) << first.body;
    std::string after = stateSnapshot(d) + accountsSnapshot();
    auto retry = d.send("game_stage_end", end(game, 1000, true, true, true, "50", "47"));
    ASSERT_TRUE(retry.result) << "a retry after a time-out with a fresh elapsed: " << retry.body;
    for (const char* key :
         {"final_score", "star", "exp_gained", "coin_gained", "magic_tree_exp_gained", "best_score"})
        EXPECT_EQ(field(retry, key), field(first, key)) << key;
    // Compares the whole user info, so a second payment of coins or experience would show here
    // even if the gained amounts in the answer were the same.
    EXPECT_EQ(retry.userInfo(), first.userInfo()) << "the gains are in the account once";
    EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), after);
}

// Without all answers there are no stars, whatever the other flags say. With them there is one
// star, and one more each for all correct and for the full combo.
TEST_F(StageTest, StarsFollowTheAnswerFlags) {
    struct Case {
        bool answer, correct, combo;
        int star;
    } cases[] = {
        {false, true, true, 0}, {true, false, false, 1}, {true, true, false, 2},
        {true, false, true, 2}, {true, true, true, 3},
    };
    GameClient d = loggedIn();
    for (const auto& c : cases) {
        profile(GameClient::object({{"heart", 5}}), 10001);
        // A final score of 900, for example, must give 90 experience with stars and 45 without;
        // the division drops the remainder.
        auto a = d.send("game_stage_end", end(newGame(d), 400, c.answer, c.correct, c.combo));
        EXPECT_EQ(field(a, "star"), c.star) << c.answer << c.correct << c.combo;
        // A game without stars earns half the experience.
        EXPECT_EQ(field(a, "exp_gained"), field(a, "final_score") / (c.star ? 10 : 20));
    }
}

// Each case has at most one source of bonus, so the other expected parts are 0 and a bonus in the
// wrong field fails. With a basic score of 1000, 42.5 % of time left gives 425, and a level bonus
// of 6 % gives 60.
TEST_F(StageTest, TheScoreBonusesAddUpToTheFinalScore) {
    struct Case {
        const char* why;
        int level;
        bool noAds;
        bool scoreBooster;
        const char* timeLeft;
        int time, item, levelBonus, vip;
    } cases[] = {
        {"time left only", 1, false, false, "42.5", 425, 0, 0, 0},
        {"negative time left counts as none", 1, false, false, "-20", 0, 0, 0, 0},
        {"time left above 100 % counts as 100", 1, false, false, "130", 1000, 0, 0, 0},
        {"the score booster", 1, false, true, "0", 0, 100, 0, 0},
        {"level 12: 6 %", 12, false, false, "0", 0, 0, 60, 0},
        {"no ads: 10 %", 1, true, false, "0", 0, 0, 0, 100},
    };
    GameClient d = loggedIn();
    for (const auto& c : cases) {
        // The level is set again for each case, since the experience of the game before may have
        // raised it and a higher level adds its own bonus. The coins pay for the score booster,
        // which costs 300.
        profile(GameClient::object({{"level", c.level}, {"has_ad", !c.noAds}, {"heart", 5}, {"coin", 5000}}),
                10001);
        auto started = d.send("game_stage_new",
                              c.scoreBooster ? start("1", {{"use_score_inc_10_props", true}}) : start("1"));
        // The flags are all set and the same in each case; only the time left varies here.
        auto a = d.send("game_stage_end", end(gameOf(started), 1000, true, true, true, c.timeLeft));
        ASSERT_TRUE(a.result) << c.why << ": " << a.body;
        EXPECT_EQ(field(a, "time_bonus_score"), c.time) << c.why;
        EXPECT_EQ(field(a, "props_bonus_score"), c.item) << c.why;
        EXPECT_EQ(field(a, "level_bonus_score"), c.levelBonus) << c.why;
        EXPECT_EQ(field(a, "vip_bonus_score"), c.vip) << c.why;
        EXPECT_EQ(field(a, "final_score"), 1000 + c.time + c.item + c.levelBonus + c.vip) << c.why;
    }
}

TEST_F(StageTest, TheExpAndCoinBoostersAddTenPercent) {
    GameClient d = loggedIn();
    profile(GameClient::object({{"coin", 5000}}), 10001);
    int plain = newGame(d);
    // No time left means no time bonus, so the final score is the plain 2000: a tenth of it is
    // experience and a twentieth is coins.
    auto a = d.send("game_stage_end", end(plain, 2000, true, true, true, "0"));
    int boosted = gameOf(d.send(
        "game_stage_new", start("1", {{"use_exp_inc_10_props", true}, {"use_coin_inc_10_props", true}})));
    auto b = d.send("game_stage_end", end(boosted, 2000, true, true, true, "0"));
    EXPECT_EQ(field(a, "exp_gained"), 200);
    EXPECT_EQ(field(a, "coin_gained"), 100);
    // The first game's level-up gives the second a 1 % level bonus.
    int final = field(b, "final_score");
    // The sums below are worked out from 2020, that is 2000 plus 1 % of it, so the test stops if
    // the score is another.
    ASSERT_EQ(final, 2020);
    // A tenth of 2020 is 202, and 10 % of that is 20.2, of which 20 counts.
    EXPECT_EQ(field(b, "exp_gained"), 202 + 20);
    // A twentieth of 2020 is 101, and 10 % of that is 10.1, of which 10 counts.
    EXPECT_EQ(field(b, "coin_gained"), 101 + 10);
}

TEST_F(StageTest, AnEndRecordsTheBestAndRaisesTheLevelByTheGamesRule) {
    GameClient d = loggedIn();
    auto a = d.send("game_stage_end", end(newGame(d), 1000, true, true, true, "50"));
    ASSERT_TRUE(a.result) << a.body;
    // 1000 + 500 time bonus; three stars: a tenth of it.
    int exp = 150;
    EXPECT_EQ(field(a, "exp_gained"), exp);
    EXPECT_EQ(user(a, "exp"), exp);
    // The level is the first whose GetMaxExp lies above the experience; experience equal to the
    // limit already belongs to the next level.
    int level = 1;
    while (GameRules::GetMaxExp(level) <= exp) ++level;
    EXPECT_EQ(user(a, "level"), level);
    EXPECT_EQ(a.appInfo().find("stage_num")->asInt(), 1);
    // Nothing was recorded before this game, and the answer then has an empty list rather than
    // null.
    EXPECT_TRUE(a.payloadMember("prev_rank_info")->isArray());
    EXPECT_EQ(a.payloadMember("prev_rank_info")->size(), 0u);

    // A worse second game keeps the first's stars and score; the next stage is open now.
    auto worse = d.send("game_stage_end", end(newGame(d), 100, true, false, false, "0"));
    EXPECT_EQ(field(worse, "best_score"), 1500);
    auto records = d.send("game_stage_get_all_record");
    const eng::Json& list = *records.payloadMember("stage_all_record");
    // Two games of the same stage leave one record.
    ASSERT_EQ(list.size(), 1u);
    // Stars and score are text in the record list, while the answer to an end has the score as a
    // number.
    EXPECT_EQ(list.at(0).find("star")->asString(), "3");
    EXPECT_EQ(list.at(0).find("score")->asString(), "1500");
    EXPECT_TRUE(d.send("game_stage_new", start("2")).result);
    // Finishing stage 1 opens stage 2 only; stage 3 stays shut until 2 has been finished.
    EXPECT_EQ(d.send("game_stage_new", start("3")).code, "game_stage_new_1");
}

TEST_F(StageTest, TheGaugeGrowsByATenthUpToItsCapacity) {
    GameClient d = loggedIn();
    int capacity = GameRules::GetSylaGageMax(1);
    // Leaves room for exactly 30. The profile calls the value magic_tree_gauge, the answers
    // magic_tree_uncollect_exp.
    profile(GameClient::object({{"magic_tree_gauge", capacity - 30}}), 10001);
    auto a = d.send("game_stage_end", end(newGame(d), 1000, true, true, true, "0"));
    EXPECT_EQ(field(a, "magic_tree_exp_gained"), 30) << "a tenth of 1000 would be 100";
    EXPECT_EQ(field(a, "magic_tree_uncollect_exp"), capacity);
    auto again = d.send("game_stage_end", end(newGame(d), 1000, true, true, true, "0"));
    // A full gauge takes nothing more, and the end itself is still accepted.
    EXPECT_EQ(field(again, "magic_tree_exp_gained"), 0);
    EXPECT_EQ(d.send("game_stage_get_all_record").payloadMember("magic_tree_uncollect_exp")->asInt(),
              capacity);
}

} // namespace
} // namespace quiz::test
