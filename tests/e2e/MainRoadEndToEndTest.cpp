// The main road as a new player meets it, against the real local game server over real HTTP, headless,
// every picture drawn by the desktop's drawing code and checked: "main" in traditional Chinese and
// "first-game" in English, each on a fresh install against a fresh server.
#include "apps/game/RoadKit.h"
#include "core/CONST.h"
#include "core/GameRules.h"
#include "engine/json/Json.h"
#include "tests/e2e/RoadRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace quiz::test {
namespace {

// Wall-clock limit of one road (the goal is well under it); printed against the time taken.
constexpr double kRoadWallLimit = 60;

std::vector<std::string> actionsOf(const eng::Json& log) {
    std::vector<std::string> out;
    for (const eng::Json& entry : log.items())
        if (const eng::Json* action = entry.find("action")) out.push_back(action->asString());
    return out;
}

ptrdiff_t indexOf(const std::vector<std::string>& actions, const std::string& action, size_t from = 0) {
    const auto it = std::find(actions.begin() + static_cast<ptrdiff_t>(std::min(from, actions.size())),
                              actions.end(), action);
    return it == actions.end() ? -1 : it - actions.begin();
}

eng::Json payloadOf(const eng::Json& entry) {
    const eng::Json* payload = entry.find("payload");
    if (!payload) return eng::Json::object();
    return payload->isString() ? eng::Json::parse(payload->asString()).value : *payload;
}

std::vector<eng::Json> payloadsOf(const eng::Json& log, const std::string& action) {
    std::vector<eng::Json> out;
    for (const eng::Json& entry : log.items())
        if (const eng::Json* a = entry.find("action"); a && a->asString() == action)
            out.push_back(payloadOf(entry));
    return out;
}

std::vector<std::string> keysOf(const eng::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members()) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

double numberIn(const eng::Json& object, const char* key) {
    const eng::Json* value = object.find(key);
    if (!value) return -1;
    return value->isString() ? std::stod(value->asString()) : value->asDouble(-1);
}

// The first stage game: stage 1 with the time bonus and the combo double; each end with the id of its
// start and the score the quiz handed over, inside the clock's range.
void expectTheStageGames(const RoadRun& run, const eng::Json& log, const std::vector<std::string>& actions) {
    const std::vector<eng::Json> starts = payloadsOf(log, "game_stage_new");
    const std::vector<eng::Json> ends = payloadsOf(log, "game_stage_end");
    ASSERT_GE(starts.size(), 1u);
    std::vector<std::string> expected{"stage",
                                      std::string(GameRules::StageBoosterKey(CONST::ITEM_BONUS_TIME)),
                                      std::string(GameRules::StageBoosterKey(CONST::ITEM_COMBO_DOUBLE))};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keysOf(starts[0]), expected) << starts[0].dump();
    EXPECT_EQ(starts[0].find("stage") ? starts[0].find("stage")->asString() : "", "1");
    EXPECT_LT(indexOf(actions, "game_stage_get_all_record"), indexOf(actions, "game_stage_new"));

    std::vector<RoadRun::Game> games;
    for (const RoadRun::Game& game : run.games())
        if (game.mode == CONST::MODE_STAGE) games.push_back(game);
    ASSERT_EQ(ends.size(), games.size());
    for (size_t i = 0; i < ends.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        const eng::Json* id = ends[i].find("game_id");
        EXPECT_FALSE(games[i].id.empty());
        EXPECT_EQ(id ? id->asString() : "", games[i].id);
        const eng::Json* score = ends[i].find("basic_score");
        EXPECT_EQ(score ? score->asString() : "", games[i].score);
        const double left = numberIn(ends[i], "time_left_percent");
        EXPECT_GE(left, 0);
        EXPECT_LE(left, 100);
        EXPECT_GT(numberIn(ends[i], "elapsed"), 0);
    }
}

// "main" goes on: stage 2 without boosters, the stage query before the stage list, the time-attack
// info, new and end (every question answered), and the language sent as English after the switch.
void expectTheSecondGameAndTimeAttack(const eng::Json& log, const std::vector<std::string>& actions) {
    const std::vector<eng::Json> starts = payloadsOf(log, "game_stage_new");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(keysOf(starts[1]), std::vector<std::string>{"stage"}) << starts[1].dump();
    EXPECT_EQ(starts[1].find("stage") ? starts[1].find("stage")->asString() : "", "2");
    const ptrdiff_t secondEnd =
        indexOf(actions, "game_stage_end", static_cast<size_t>(indexOf(actions, "game_stage_end")) + 1);
    EXPECT_GT(indexOf(actions, "game_stage_get_all_record", static_cast<size_t>(secondEnd)), secondEnd)
        << "no stage query before the stage list";
    const ptrdiff_t info = indexOf(actions, "game_time_attack_get_info");
    const ptrdiff_t start = indexOf(actions, "game_time_attack_new");
    const ptrdiff_t end = indexOf(actions, "game_time_attack_end");
    EXPECT_GT(info, secondEnd);
    EXPECT_GT(start, info);
    EXPECT_GT(end, start);
    const std::vector<eng::Json> timeEnds = payloadsOf(log, "game_time_attack_end");
    ASSERT_EQ(timeEnds.size(), 1u);
    const eng::Json* all = timeEnds[0].find("all_answer");
    EXPECT_TRUE(all && (all->asBool() || all->asString() == "true")) << timeEnds[0].dump();
    // Chinese up to the switch; every request after it speaks English.
    auto langOf = [&log](size_t i) {
        const eng::Json* fields = log.items()[i].find("fields");
        const eng::Json* lang = fields ? fields->find("lang") : nullptr;
        return lang ? lang->asString() : "";
    };
    EXPECT_EQ(langOf(0), "zh");
    for (size_t i = static_cast<size_t>(info); i < log.items().size(); ++i)
        EXPECT_EQ(langOf(i), "en") << log.items()[i].dump();
}

// The loader's three queries before each load of the hub: after the title and after every game.
void expectTheHubQueries(const std::vector<std::string>& actions, size_t hubLoads) {
    size_t loads = 0;
    size_t from = static_cast<size_t>(std::max<ptrdiff_t>(indexOf(actions, "user_bind"), 0));
    for (ptrdiff_t at = indexOf(actions, "game_rank_info", from); at >= 0;
         at = indexOf(actions, "game_rank_info", from)) {
        SCOPED_TRACE("hub load " + std::to_string(++loads));
        const std::vector<std::string> before(actions.begin() + static_cast<ptrdiff_t>(from),
                                              actions.begin() + at);
        for (const char* query : {"mission_info", "achievement_info"})
            EXPECT_GE(indexOf(before, query), 0) << query;
        from = static_cast<size_t>(at) + 1;
    }
    EXPECT_EQ(loads, hubLoads);
}

// Walks the road and checks what every run must show; false when the road did not get to its end.
bool walkAndCheck(RoadRun& run, const std::string& road) {
    const bool main = road == "main";
    const bool walked = run.walk();
    std::printf("road %s: %.1f s of wall time (limit %.0f s), %zu pictures\n", road.c_str(),
                run.wallSeconds(), kRoadWallLimit, run.shots().size());
    if (!walked) {
        const std::string file = testing::TempDir() + "road-" + road + "-failed.png";
        run.failurePicture().writePng(file);
        ADD_FAILURE() << run.failure() << "\nthe screen then: " << file;
    }
    EXPECT_LT(run.wallSeconds(), kRoadWallLimit);
    // Kept for a look: a wrong picture as the check saw it, or every one when QUIZ_ROAD_PICTURES is set.
    const bool keepAll = std::getenv("QUIZ_ROAD_PICTURES") != nullptr;
    for (size_t i = 0; i < run.shots().size(); ++i) {
        const RoadRun::Shot& shot = run.shots()[i];
        if (shot.problems.empty() && !keepAll) continue;
        const std::string file = testing::TempDir() + "road-" + road + "-" + std::to_string(i) + ".png";
        shot.picture.writePng(file);
        if (!shot.problems.empty())
            ADD_FAILURE() << "the picture of " << shot.screen << " (" << file
                          << "): " << testing::PrintToString(shot.problems);
    }

    for (const std::string& line : run.logLines()) {
        EXPECT_EQ(line.find("No Text with key ["), std::string::npos) << line;
        EXPECT_FALSE(line.starts_with("value is not a correct type")) << line;
    }

    // The login chain, in order, each request signed.
    const eng::Json log = run.server().requestLog();
    const std::vector<std::string> actions = actionsOf(log);
    if (actions.size() < 3) {
        ADD_FAILURE() << "no login chain in the server's log";
        return false;
    }
    EXPECT_EQ(std::vector<std::string>(actions.begin(), actions.begin() + 3),
              (std::vector<std::string>{"user_register", "user_login", "user_get_info"}));
    const ptrdiff_t named = indexOf(actions, "user_set_name"), bound = indexOf(actions, "user_bind");
    EXPECT_GT(named, 2);
    EXPECT_GT(bound, 2);
    for (const eng::Json& entry : log.items()) {
        const eng::Json* valid = entry.find("hash_valid");
        EXPECT_TRUE(valid && valid->asBool()) << entry.dump();
    }
    // The first request carries no credentials yet.
    const eng::Json* fields = log.items().empty() ? nullptr : log.items().front().find("fields");
    for (const char* credential : {"token", "access_token"}) {
        const eng::Json* value = fields ? fields->find(credential) : nullptr;
        EXPECT_TRUE(!value || value->asString().empty()) << credential;
    }
    expectTheStageGames(run, log, actions);
    if (main) {
        EXPECT_EQ(run.checked(),
                  (std::vector<std::string>{RoadKit::kAfterStart, RoadKit::kAfterReward, RoadKit::kAfterStart,
                                            RoadKit::kAfterReward, RoadKit::kChildList, RoadKit::kAfterStart,
                                            RoadKit::kAfterReward, RoadKit::kTimeAttackRanking}));
    } else {
        EXPECT_EQ(run.checked(), (std::vector<std::string>{RoadKit::kAfterStart, RoadKit::kAfterReward}));
    }
    EXPECT_EQ(run.popups(), std::vector<std::string>{}) << "popups opened during the run";

    if (main) expectTheSecondGameAndTimeAttack(log, actions);
    expectTheHubQueries(actions, 1 + run.games().size());
    return walked;
}

// On each screen both runs show, a label the text sheet gives reads the sheet's text of its key in each
// run's language, and the two pictures differ where it stands.
void expectTheLanguages(const RoadRun& chinese, const RoadRun& english) {
    std::ifstream in(std::string(QUIZ_SOURCE_DIR) + "/assets/Table.json");
    std::stringstream text;
    text << in.rdbuf();
    const eng::Json table = eng::Json::parse(text.str()).value;
    const eng::Json* sheet = table.find(CONST::SHEET_TEXT);
    ASSERT_NE(sheet, nullptr);
    auto withBreaks = [](std::string t) {
        for (size_t at = t.find("\\n"); at != std::string::npos; at = t.find("\\n", at + 1))
            t.replace(at, 2, "\n");
        return t;
    };
    size_t compared = 0;
    for (size_t i = 0; i < std::min(chinese.shots().size(), english.shots().size()); ++i) {
        const RoadRun::Shot& zh = chinese.shots()[i];
        const RoadRun::Shot& en = english.shots()[i];
        if (zh.screen != en.screen || zh.areas.size() != en.areas.size()) continue;
        for (size_t a = 0; a < zh.areas.size(); ++a) {
            const PictureCheck::Area& z = zh.areas[a];
            const PictureCheck::Area& e = en.areas[a];
            if (z.kind != PictureCheck::Kind::Label || z.name != e.name || z.text.empty()) continue;
            for (const auto& [key, row] : sheet->members()) {
                const eng::Json* zhText = row.find(CONST::TEXT_ZH_TW);
                const eng::Json* enText = row.find(CONST::TEXT_EN_US);
                if (!zhText || !enText || withBreaks(zhText->asString()) != z.text) continue;
                SCOPED_TRACE(zh.screen + ": " + z.name + " [" + key + "]");
                EXPECT_EQ(e.text, withBreaks(enText->asString()));
                if (e.text != z.text) {
                    EXPECT_FALSE(PictureCheck::sameInside(zh.picture, en.picture, z))
                        << "the two languages look alike there";
                    ++compared;
                }
                break;
            }
        }
    }
    EXPECT_GT(compared, 5u) << "hardly a label of the text sheet on the screens both runs share";
}

TEST(MainRoadEndToEnd, MainInChineseAndTheFirstGameInEnglishEachOnAFreshServer) {
    RoadRun chinese("main", eng::SystemLanguage::ChineseTraditional);
    const bool mainWalked = walkAndCheck(chinese, "main");
    RoadRun english("first-game", eng::SystemLanguage::English);
    const bool firstWalked = walkAndCheck(english, "first-game");
    if (mainWalked && firstWalked) expectTheLanguages(chinese, english);
}

} // namespace
} // namespace quiz::test
