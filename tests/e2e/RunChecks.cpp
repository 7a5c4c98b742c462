/*
 * Walks one road through the game, then holds what the run recorded (pictures, log lines, popups,
 * checkpoints) and the server's request log against what the test expects. walkAndCheck drives
 * this: the walk comes first because the other checks read its records, and the request log is
 * fetched once afterwards and handed down. The free helpers turn JSON entries into plain texts and
 * numbers, with "" or -1 standing for a missing value. Requests, games and pictures of two runs
 * are paired by occurrence, the n-th of a kind with the n-th. expectTheLanguages stands apart and
 * compares two runs already walked.
 */
#include "tests/e2e/RunChecks.h"

#include "apps/game/LanguageCheck.h"
#include "apps/game/RoadKit.h"
#include "core/CONST.h"
#include "core/GameRules.h"
#include "core/Networking.h"
#include "sdk/Tamberlyn2.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace quiz::test {
namespace {

// An entry without an action gives "" rather than being dropped, so that actionsOf stays aligned
// index for index with the log's items; several checks use one index for both.
std::string actionOf(const eng::Json& entry) {
    const eng::Json* action = entry.find("action");
    return action ? action->asString() : "";
}

// A missing "fields" object, a missing field and an empty field all come back as "", which is what
// lets the login check treat an absent credential and an empty one alike.
std::string fieldOf(const eng::Json& entry, const char* name) {
    const eng::Json* fields = entry.find("fields");
    const eng::Json* value = fields ? fields->find(name) : nullptr;
    return value ? value->asString() : "";
}

std::vector<std::string> actionsOf(const eng::Json& log) {
    std::vector<std::string> out;
    for (const eng::Json& entry : log.items()) out.push_back(actionOf(entry));
    return out;
}

// The result counts from the start of the list, not from `from`, and is -1 when nothing is found.
// In {a, b, a}, searching for a from 1 gives 2.
ptrdiff_t indexOf(const std::vector<std::string>& actions, const std::string& action, size_t from = 0) {
    // The start is clamped to the list's size: a search that begins past the last action looks at
    // an empty range and gives -1 instead of forming an iterator beyond the end.
    const auto it = std::find(actions.begin() + static_cast<ptrdiff_t>(std::min(from, actions.size())),
                              actions.end(), action);
    return it == actions.end() ? -1 : it - actions.begin();
}

// The payload may be logged as JSON text or as a nested value; text is parsed so that callers see
// one shape. Without a payload the result is an empty object, whose lookups then give "" or -1.
eng::Json payloadOf(const eng::Json& entry) {
    const eng::Json* payload = entry.find("payload");
    if (!payload) return eng::Json::object();
    return payload->isString() ? eng::Json::parse(payload->asString()).value : *payload;
}

// Keeps the log's order, so position n here is the n-th request of that action. The game checks
// rely on this to pair a game with its end.
std::vector<eng::Json> payloadsOf(const eng::Json& log, const std::string& action) {
    std::vector<eng::Json> out;
    for (const eng::Json& entry : log.items())
        if (actionOf(entry) == action) out.push_back(payloadOf(entry));
    return out;
}

// Sorted so that two key sets can be compared as vectors whatever order the object holds them in;
// the expected list has to be sorted too.
std::vector<std::string> keysOf(const eng::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.members()) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// A value that is not a string is dumped as JSON, so a number can be compared as text as well.
std::string textIn(const eng::Json& object, const char* key) {
    const eng::Json* value = object.find(key);
    if (!value) return "";
    return value->isString() ? value->asString() : value->dump();
}

// Accepts a number or its text. A missing key gives -1, which falls outside the ranges checked for
// the left and elapsed time, so absence fails there without a check of its own.
double numberIn(const eng::Json& object, const char* key) {
    const eng::Json* value = object.find(key);
    if (!value) return -1;
    return value->isString() ? std::atof(value->asString().c_str()) : value->asDouble(-1);
}

// The end action of each mode a game can be played in.
const char* endActionOf(int mode) {
    switch (mode) {
    case CONST::MODE_STAGE:
        return Networking::ACTION_END_STAGE;
    case CONST::MODE_CHALLENGE:
        return Networking::ACTION_END_CHALLENGE;
    case CONST::MODE_TIME:
        return Networking::ACTION_END_TIME_ATK;
    case CONST::MODE_SURVIVAL:
        return Networking::ACTION_END_SURVIVAL;
    default:
        // A mode not listed gives "", which payloadsOf matches only against entries whose action
        // is missing or empty.
        return "";
    }
}

// The messages of the game's error popups, each led by its key's text (up to any "[value]"): a request's
// failure, and the game's own refusals for want of coins, hearts or diamonds.
constexpr const char* kErrorTexts[] = {
    "TEXT_IRREGULAR",
    "TEXT_HTTP_ERROR",
    "TEXT_TIME_OUT",
    "TEXT_NETWORK",
    "TEXT_ACCOUNT",
    "TEXT_OLD_VERSION",
    "TEXT_STAGE_ERROR",
    "TEXT_NO_HEART",
    "TEXT_NO_COIN",
    "TEXT_STAGE_ID_ERROR",
    "TEXT_PRESENT_LEVEL_LESS",
    "TEXT_PRESENT_COOLDOWN",
    "TEXT_SIGN_ERROR",
    "TEXT_PURCHASE_FAILED",
    "TEXT_NO_COIN_OR_HEART",
    "TEXT_INFO_COIN_NOT_ENOUGH",
    "TEXT_EXCHANGE_NOT_ENOUGH",
    "TEXT_SYLA_POTION_COIN",
    "TEXT_SYLA_POTION_DIAMOND",
};

} // namespace

// Built on the first call and kept for the program's life, so the reference, and the address
// expectEveryAction takes of it, stays valid. The order of the chain is not taken from here;
// expectTheLoginChain spells it out.
const std::vector<std::string>& RunChecks::loginActions() {
    static const std::vector<std::string> actions{Tamberlyn2::ACTION_REGISTER, Tamberlyn2::ACTION_LOGIN,
                                                  Tamberlyn2::ACTION_GET_INFO,
                                                  Tamberlyn2::ACTION_SET_USER_NAME, Tamberlyn2::ACTION_BIND};
    return actions;
}

// An action added here becomes required of each run whose Expected sets everyAction.
const std::vector<std::string>& RunChecks::gameActions() {
    static const std::vector<std::string> actions{
        Networking::ACTION_STAGE_RECORD,      Networking::ACTION_NEW_STAGE,
        Networking::ACTION_END_STAGE,         Networking::ACTION_TIME_ATK_INFO,
        Networking::ACTION_NEW_TIME_ATK,      Networking::ACTION_END_TIME_ATK,
        Networking::ACTION_CHALLENGE_INFO,    Networking::ACTION_NEW_CHALLENGE,
        Networking::ACTION_END_CHALLENGE,     Networking::ACTION_SURVIVAL_INFO,
        Networking::ACTION_NEW_SURVIVAL,      Networking::ACTION_END_SURVIVAL,
        Networking::ACTION_MAIL_GET,          Networking::ACTION_MAIL_OPEN,
        Networking::ACTION_RANKING_DURATION,  Networking::ACTION_RANKING,
        Networking::ACTION_SIGN_INFO,         Networking::ACTION_SIGN_IN,
        Networking::ACTION_SIGN_RESIGN,       Networking::ACTION_PURCHASE_INFO,
        Networking::ACTION_PURCHASE_COMPLETE, Networking::ACTION_STORE_INFO,
        Networking::ACTION_STORE_COMPLETE,    Networking::ACTION_PRESENT_INFO,
        Networking::ACTION_PRESENT_OPEN,      Networking::ACTION_ROULETTE_INFO,
        Networking::ACTION_ROULETTE_PLAY,     Networking::ACTION_MAGIC_POOL_INFO,
        Networking::ACTION_MAGIC_POOL_DEAL,   Networking::ACTION_SYLA_INFO,
        Networking::ACTION_SYLA_REWARD,       Networking::ACTION_SYLA_CHARGE,
        Networking::ACTION_SYLA_USE_GAGE,     Networking::ACTION_DAILY_MISSION,
        Networking::ACTION_ACHIEVE_INFO,      Networking::ACTION_HEAD_ICON};
    return actions;
}

// The run is held by reference and must outlive this object; the name and the expectations are
// moved in. Nothing is walked until walkAndCheck.
RunChecks::RunChecks(RoadRun& run, std::string name, Expected expected)
    : run_(run), name_(std::move(name)), expected_(std::move(expected)) {}

// The result tells whether the road was walked to its end, not whether the checks passed: a failed
// expectation is recorded with the test framework and the result can still be true.
bool RunChecks::walkAndCheck(double wallLimitSeconds) {
    SCOPED_TRACE("run " + name_);
    const bool walked = run_.walk();
    std::printf("run %s: %.1f s of wall time (limit %.0f s), %zu pictures\n", name_.c_str(),
                run_.wallSeconds(), wallLimitSeconds, run_.shots().size());
    // A walk cut short is recorded as a failure but does not return yet, so the pictures, the
    // game's log and the requests gathered up to that point are checked too and can help explain
    // the stop.
    if (!walked) {
        const std::string file = testing::TempDir() + "road-" + name_ + "-failed.png";
        run_.failurePicture().writePng(file);
        ADD_FAILURE() << run_.failure() << "\nthe screen then: " << file;
    }
    EXPECT_LT(run_.wallSeconds(), wallLimitSeconds);
    expectThePictures();
    expectTheGameLog();
    // Fetched after the walk and shared by the checks below, so they all judge the same snapshot.
    const eng::Json log = run_.server().requestLog();
    expectTheRequests(log);
    // What a whole walk must have shown, which a walk cut short cannot.
    if (!walked) return false;
    if (expected_.wholeMain) expectTheSecondGameAndTimeAttack(log, actionsOf(log));
    if (expected_.everyAction) expectEveryAction(actionsOf(log));
    expectTheCheckpoints();
    expectTheErrorPopups();
    if (expected_.quits) {
        EXPECT_TRUE(run_.quitRequested()) << "the game did not ask to quit at the end";
    }
    return true;
}

// Kept for a look: a wrong picture as the check saw it, or every one when QUIZ_ROAD_PICTURES is set.
void RunChecks::expectThePictures() const {
    // Only the variable's presence counts; setting it to an empty text keeps the pictures as well.
    const bool keepAll = std::getenv("QUIZ_ROAD_PICTURES") != nullptr;
    for (size_t i = 0; i < run_.shots().size(); ++i) {
        const RoadRun::Shot& shot = run_.shots()[i];
        if (shot.problems.empty() && !keepAll) continue;
        // The index keeps file names apart when one screen is pictured more than once in a run.
        const std::string file =
            testing::TempDir() + "road-" + name_ + "-" + std::to_string(i) + "-" + shot.screen + ".png";
        shot.picture.writePng(file);
        if (!shot.problems.empty())
            ADD_FAILURE() << "the picture " << shot.screen << " (" << file
                          << "): " << testing::PrintToString(shot.problems);
    }
}

void RunChecks::expectTheGameLog() const {
    // Both texts are searched for anywhere in a line, so a prefix before the message does not hide
    // it.
    for (const std::string& line : run_.logLines()) {
        EXPECT_EQ(line.find("No Text with key ["), std::string::npos) << line;
        EXPECT_EQ(line.find("value is not a correct type"), std::string::npos) << line;
    }
}

void RunChecks::expectTheRequests(const eng::Json& log) const {
    const std::vector<std::string> actions = actionsOf(log);
    // The login check reads the first three actions and the first log entry without testing for
    // them, so a shorter log has to stop here.
    if (actions.size() < 3) {
        ADD_FAILURE() << "no login chain in the server's log";
        return;
    }
    for (size_t i = 0; i < log.items().size(); ++i) {
        // An entry with no "hash_valid" fails just like one where it is false.
        const eng::Json* valid = log.items()[i].find("hash_valid");
        EXPECT_TRUE(valid && valid->asBool())
            << "request " << i + 1 << ", " << actions[i] << ": the hash does not hold";
    }
    expectTheLoginChain(log, actions);
    expectTheLanguagesSent(log);
    expectTheGameEnds(log, actions);
    expectTheHubQueries(actions);
}

// "user_register", "user_login", "user_get_info", then the name and the bind in either order; the first
// request carries no credentials yet.
void RunChecks::expectTheLoginChain(const eng::Json& log, const std::vector<std::string>& actions) const {
    // Compares the first three places exactly, so a repeated or extra request among them fails as
    // well.
    EXPECT_EQ(std::vector<std::string>(actions.begin(), actions.begin() + 3),
              (std::vector<std::string>{Tamberlyn2::ACTION_REGISTER, Tamberlyn2::ACTION_LOGIN,
                                        Tamberlyn2::ACTION_GET_INFO}));
    // Places 0 to 2 belong to the chain, so a later request has an index above 2. A missing one
    // gives -1 and fails the same comparison.
    EXPECT_GT(indexOf(actions, Tamberlyn2::ACTION_SET_USER_NAME), 2);
    EXPECT_GT(indexOf(actions, Tamberlyn2::ACTION_BIND), 2);
    for (const char* credential : {"token", "access_token"})
        EXPECT_EQ(fieldOf(log.items().front(), credential), "") << "the first request's " << credential;
}

void RunChecks::expectEveryAction(const std::vector<std::string>& actions) const {
    for (const std::vector<std::string>* list : {&loginActions(), &gameActions()})
        for (const std::string& action : *list)
            EXPECT_GE(indexOf(actions, action), 0) << "the server never got " << action;
}

// Each request the server logged against the game's own note of it as it left, the n-th of an action
// with the n-th: its "lang" is the language the game showed then. A request the game gave up on while
// the server held it may be logged late or, held past the run's end, never.
void RunChecks::expectTheLanguagesSent(const eng::Json& log) const {
    // The map holds pointers that are read after the loop that fills it, so the elements
    // run_.sent() yields must outlive that loop.
    std::map<std::string, std::vector<const RecordingTransport::Sent*>> sent;
    for (const RecordingTransport::Sent& request : run_.sent()) sent[request.action].push_back(&request);
    std::map<std::string, size_t> taken;
    for (size_t i = 0; i < log.items().size(); ++i) {
        const eng::Json& entry = log.items()[i];
        const std::string action = actionOf(entry);
        // Counts per action, starting from 0: the third logged entry of an action is compared with
        // sent[action][2], however many other requests lie between them.
        const size_t n = taken[action]++;
        // An action the game never sent gets an empty list from the map, so its first entry
        // already lands here. The other direction, sent but not logged, is deliberately not an
        // error, as described above.
        if (n >= sent[action].size()) {
            ADD_FAILURE() << "request " << i + 1 << ", " << action << ": the game sent no such request";
            continue;
        }
        const std::string lang = fieldOf(entry, Tamberlyn2::KEY_LANGUAGE);
        EXPECT_EQ(lang, sent[action][n]->shown)
            << "request " << i + 1 << ", " << action << ": \"lang\" " << lang << " while the game showed "
            << sent[action][n]->shown;
    }
}

// Each game's end carries the id of its start and the score the quiz handed over; a stage end's left
// time lies within the clock and its elapsed time is above zero. The first stage game is stage 1 with
// the time bonus and the combo double, after the stage query.
void RunChecks::expectTheGameEnds(const eng::Json& log, const std::vector<std::string>& actions) const {
    const std::vector<eng::Json> starts = payloadsOf(log, Networking::ACTION_NEW_STAGE);
    // A fatal assertion leaves just this helper, protecting starts[0] below; expectTheRequests
    // still goes on to the hub queries.
    ASSERT_GE(starts.size(), 1u) << "no stage game started";
    std::vector<std::string> boosters{"stage",
                                      std::string(GameRules::StageBoosterKey(CONST::ITEM_BONUS_TIME)),
                                      std::string(GameRules::StageBoosterKey(CONST::ITEM_COMBO_DOUBLE))};
    // Puts the list in the order keysOf returns. The equality that follows then demands exactly
    // these keys, so a third booster fails as much as a missing one.
    std::sort(boosters.begin(), boosters.end());
    EXPECT_EQ(keysOf(starts[0]), boosters) << starts[0].dump();
    EXPECT_EQ(textIn(starts[0], "stage"), "1");
    EXPECT_LT(indexOf(actions, Networking::ACTION_STAGE_RECORD),
              indexOf(actions, Networking::ACTION_NEW_STAGE));

    std::map<std::string, std::vector<eng::Json>> ends;
    std::map<std::string, size_t> played;
    for (const RoadRun::Game& game : run_.games()) {
        const std::string action = endActionOf(game.mode);
        // The end payloads of an action are collected once, when its first game comes up. Only
        // actions of modes that were played enter the map, and the closing loop covers just those.
        if (!ends.count(action)) ends[action] = payloadsOf(log, action);
        const size_t n = played[action]++;
        SCOPED_TRACE(action + " " + std::to_string(n + 1));
        // Checked before indexing: with two games and one end request, the second game has n = 1
        // against a size of 1 and stops here.
        ASSERT_LT(n, ends[action].size()) << "a game ended without its end request";
        const eng::Json& end = ends[action][n];
        EXPECT_FALSE(game.id.empty());
        EXPECT_EQ(textIn(end, "game_id"), game.id);
        EXPECT_EQ(numberIn(end, "basic_score"), std::atof(game.score.c_str())) << end.dump();
        // The score's string form and the two time values are checked for stage ends alone; the id
        // and the score above apply to each mode.
        if (action != Networking::ACTION_END_STAGE) continue;
        EXPECT_TRUE(end.find("basic_score") && end.find("basic_score")->isString()) << end.dump();
        const double left = numberIn(end, "time_left_percent");
        EXPECT_GE(left, 0);
        EXPECT_LE(left, 100);
        EXPECT_GT(numberIn(end, "elapsed"), 0);
    }
    // The loop above would let surplus end requests pass, since it only asks for enough of them.
    // Equal counts rule out an end sent twice.
    for (const auto& [action, list] : ends) EXPECT_EQ(played[action], list.size()) << action;
}

// The main road goes on: stage 2 without boosters, the stage query before the stage list, the
// time-attack info, new and end (every question answered), in English from the switch to the end.
void RunChecks::expectTheSecondGameAndTimeAttack(const eng::Json& log,
                                                 const std::vector<std::string>& actions) const {
    const std::vector<eng::Json> starts = payloadsOf(log, Networking::ACTION_NEW_STAGE);
    ASSERT_GE(starts.size(), 2u) << "no second stage game";
    // The stage number as the only key shows that no booster was sent along.
    EXPECT_EQ(keysOf(starts[1]), std::vector<std::string>{"stage"}) << starts[1].dump();
    EXPECT_EQ(textIn(starts[1], "stage"), "2");
    // The second end is found by searching just past the first: with ends at 9 and 15, the search
    // starts at 10 and gives 15. With no end at all, -1 wraps to the largest size_t and adding 1
    // gives 0, so the whole list is searched again and the result stays -1.
    const ptrdiff_t secondEnd =
        indexOf(actions, Networking::ACTION_END_STAGE,
                static_cast<size_t>(indexOf(actions, Networking::ACTION_END_STAGE)) + 1);
    ASSERT_GE(secondEnd, 0) << "no second stage end";
    EXPECT_GT(indexOf(actions, Networking::ACTION_STAGE_RECORD, static_cast<size_t>(secondEnd)), secondEnd)
        << "no stage query before the stage list";
    const ptrdiff_t info = indexOf(actions, Networking::ACTION_TIME_ATK_INFO);
    const ptrdiff_t start = indexOf(actions, Networking::ACTION_NEW_TIME_ATK);
    const ptrdiff_t end = indexOf(actions, Networking::ACTION_END_TIME_ATK);
    EXPECT_GT(info, secondEnd);
    EXPECT_GT(start, info);
    // Since start is never below -1, passing this also proves that end is a valid index for the
    // payload read next.
    ASSERT_GT(end, start);
    const eng::Json timeEnd = payloadOf(log.items()[static_cast<size_t>(end)]);
    const eng::Json* all = timeEnd.find("all_answer");
    // The flag is accepted as a JSON boolean or as the text "true".
    EXPECT_TRUE(all && (all->asBool() || all->asString() == "true")) << timeEnd.dump();
    // A missing info request has already failed above; its -1 becomes the largest size_t here, so
    // the loop does not run.
    for (size_t i = static_cast<size_t>(info); i <= static_cast<size_t>(end); ++i)
        EXPECT_EQ(fieldOf(log.items()[i], Tamberlyn2::KEY_LANGUAGE), Tamberlyn2::VALUE_EN_US)
            << "request " << i + 1 << ", " << actions[i] << " after the switch to English";
}

// The loader's three queries before each load of the hub: after the title and after every game.
void RunChecks::expectTheHubQueries(const std::vector<std::string>& actions) const {
    int loads = 0;
    // Begins at the bind request so that earlier login traffic is left out; without a bind the
    // search begins at the first request.
    size_t from = static_cast<size_t>(std::max<ptrdiff_t>(indexOf(actions, Tamberlyn2::ACTION_BIND), 0));
    for (ptrdiff_t at = indexOf(actions, Networking::ACTION_RANKING_DURATION, from); at >= 0;
         at = indexOf(actions, Networking::ACTION_RANKING_DURATION, from)) {
        SCOPED_TRACE("hub load " + std::to_string(++loads));
        // The window runs from the previous ranking-period query, exclusive, to this one. With the
        // bind at 4 and ranking queries at 7 and 12, the windows are 4 to 6 and 8 to 11, so
        // queries made for one load cannot count for the next.
        const std::vector<std::string> before(actions.begin() + static_cast<ptrdiff_t>(from),
                                              actions.begin() + at);
        for (const char* query : {Networking::ACTION_DAILY_MISSION, Networking::ACTION_ACHIEVE_INFO})
            EXPECT_GE(indexOf(before, query), 0) << query << " not asked before the hub's ranking periods";
        from = static_cast<size_t>(at) + 1;
    }
    // Ties the number of windows to the loads the run itself counted, so a load without its
    // ranking query fails although the loop never saw it.
    EXPECT_EQ(loads, run_.hubLoads()) << "ranking-period queries against loads of the hub";
}

const eng::Json& RunChecks::textSheet() {
    // The table is read and parsed once, on first use. If it has no text sheet, an empty object
    // stands in and errorKeyOf recognises no popup.
    static const eng::Json sheet = [] {
        std::ifstream in(std::string(QUIZ_SOURCE_DIR) + "/assets/Table.json");
        std::stringstream text;
        text << in.rdbuf();
        const eng::Json table = eng::Json::parse(text.str()).value;
        const eng::Json* found = table.find(CONST::SHEET_TEXT);
        return found ? *found : eng::Json::object();
    }();
    return sheet;
}

std::string RunChecks::errorKeyOf(const std::string& popupText) {
    // The first key whose text fits wins, so the order of kErrorTexts decides when one text begins
    // with another.
    for (const char* key : kErrorTexts) {
        const eng::Json* row = textSheet().find(key);
        for (const char* column : {CONST::TEXT_ZH_TW, CONST::TEXT_EN_US}) {
            const eng::Json* text = row ? row->find(column) : nullptr;
            if (!text) continue;
            // Cuts the text before its first "["; without one, find gives npos and the whole text
            // is kept.
            const std::string lead = text->asString().substr(0, text->asString().find("["));
            // The table writes a line break as a backslash followed by n, and the comparison stops
            // there. A row reading `Too few\nNeed [value]` would be matched by `Too few` alone.
            const std::string shown = lead.substr(0, lead.find("\\n"));
            // An empty lead is skipped because each text starts with the empty one: a row that
            // opens with "[" would otherwise claim any popup.
            if (!shown.empty() && popupText.starts_with(shown)) return key;
        }
    }
    return "";
}

void RunChecks::expectTheCheckpoints() const {
    // Gathered for the message only: it pairs each checkpoint with the picture before it, which
    // relies on checked() and checkedAfter() having matching indices.
    std::string held;
    for (size_t i = 0; i < run_.checked().size(); ++i)
        held += "\n  " + run_.checked()[i] + " (after the picture " + run_.checkedAfter()[i] + ")";
    EXPECT_EQ(run_.checked(), expected_.checkpoints) << "the checkpoints that held:" << held;
}

// The popups a request's failure opens are the ones the road arms, in order, and there is no other.
void RunChecks::expectTheErrorPopups() const {
    // Popups that errorKeyOf does not recognise are passed over. The comparison at the end covers
    // order and number, so the same error opening twice must be expected twice.
    std::vector<std::string> errors;
    std::string texts;
    for (const std::string& popup : run_.popups())
        if (std::string key = errorKeyOf(popup); !key.empty()) {
            errors.push_back(std::move(key));
            texts += "\n  " + popup;
        }
    EXPECT_EQ(errors, expected_.errorPopups) << "the error popups that opened:" << texts;
}

void RunChecks::expectTheLanguages(const RoadRun& chinese, const RoadRun& english,
                                   const std::set<std::string>& inOneLanguage) {
    const LanguageCheck check(textSheet());
    // A shot's areas list the widgets first, `widgets` of them, and the labels after; only the
    // labels go to the language check.
    auto labelsOf = [](const RoadRun::Shot& shot) {
        return std::vector<PictureCheck::Area>(shot.areas.begin() + static_cast<ptrdiff_t>(shot.widgets),
                                               shot.areas.end());
    };
    // Indices are kept rather than shots because shotLanguages() is read with the same index as
    // shots().
    std::map<std::string, std::vector<size_t>> englishShots;
    for (size_t i = 0; i < english.shots().size(); ++i) englishShots[english.shots()[i].screen].push_back(i);
    std::map<std::string, size_t> taken;
    size_t compared = 0;
    for (size_t i = 0; i < chinese.shots().size(); ++i) {
        const RoadRun::Shot& zh = chinese.shots()[i];
        const size_t n = taken[zh.screen]++;
        // The Chinese run took this id more often than the English one; the extra picture has no
        // partner and is left out.
        if (n >= englishShots[zh.screen].size()) continue;
        const size_t j = englishShots[zh.screen][n];
        const RoadRun::Shot& en = english.shots()[j];
        const std::string& zhShown = chinese.shotLanguages()[i];
        const std::string& enShown = english.shotLanguages()[j];
        // Equal languages leave nothing to compare between the two, so the pair is either an
        // announced exception or a failure, and does not count as compared.
        if (zhShown == enShown) {
            EXPECT_TRUE(inOneLanguage.count(zh.screen))
                << "the picture " << zh.screen << " is in " << zhShown << " in both runs";
            continue;
        }
        // Joining the two values checks both at once, including which run showed which: swapped
        // languages give a different text and fail.
        EXPECT_EQ(zhShown + enShown, std::string(Tamberlyn2::VALUE_ZH_TW) + Tamberlyn2::VALUE_EN_US)
            << "the picture " << zh.screen << ": the Chinese run showed " << zhShown << ", the English run "
            << enShown;
        const std::vector<PictureCheck::Area> zhLabels = labelsOf(zh), enLabels = labelsOf(en);
        for (const std::string& problem : check.check({zh.picture, zhLabels}, {en.picture, enLabels}))
            ADD_FAILURE() << "the picture " << zh.screen << ": " << problem;
        ++compared;
    }
    // Without this, two runs that share no picture id would pass with nothing compared.
    EXPECT_GT(compared, 0u) << "no picture id the two runs took in their own languages";
}

} // namespace quiz::test
