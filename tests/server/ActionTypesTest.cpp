// Every one of the 36 game actions succeeds once from the "rich" profile, and each answer gives every field
// the JSON type the client reads, keeps integers within 32 bits and carries "user_info" and a whole
// "app_info".
#include "tests/server/ServerFixture.h"
#include "tests/server/WireKinds.h"

#include <functional>
#include <gtest/gtest.h>

namespace quiz::test {
namespace {

using Kind = eng::Json::Kind;

// A member found by a path such as "stage_all_record[0].star"; null when absent.
const eng::Json* at(const eng::Json& root, const std::string& path) {
    // Walks one step per round. For "stage_all_record[0].star" it finds the member up to position
    // 16, takes index 0 and jumps to 19, skips the dot and finds "star". An empty path gives the
    // root itself.
    const eng::Json* v = &root;
    size_t i = 0;
    while (v && i < path.size()) {
        if (path[i] == '.') ++i;
        if (path[i] == '[') {
            size_t close = path.find(']', i);
            // The brackets must hold a decimal number and be closed, because std::stoul throws on
            // anything that does not start as a number.
            size_t index = std::stoul(path.substr(i + 1, close - i - 1));
            // An index past the end gives null, which ends the loop instead of reading outside the
            // array.
            v = index < v->size() ? &v->at(index) : nullptr;
            i = close + 1;
            continue;
        }
        // A key runs up to the next dot or bracket, so a key that holds one of these cannot be
        // named. Digits without brackets are a key too: "rank.1.uid" looks up the member "1", not
        // an array element.
        size_t end = path.find_first_of(".[", i);
        if (end == std::string::npos) end = path.size();
        v = v->find(path.substr(i, end - i));
        i = end;
    }
    return v;
}

// No 64-bit integer anywhere: the client's reader would not take it as an int.
bool within32Bits(const eng::Json& v) {
    // The test is on how the value was read, so a single long at any depth fails the whole answer.
    // Both loops below run without asking for the kind first.
    if (v.isLong()) return false;
    for (const auto& item : v.items())
        if (!within32Bits(item)) return false;
    for (const auto& [key, member] : v.members())
        if (!within32Bits(member)) return false;
    return true;
}

class ActionTypesTest : public ServerFixture {};

// One request and what its answer must hold. The payload is a function because the id of a started
// game is not known until the steps before it have run.
struct Step {
    const char* action;
    // The payload, from the game id of the last game started.
    std::function<std::optional<eng::Json>(int gameId)> payload;
    // Paths in the form at() reads, with the kind expected there. An empty list leaves the checks
    // made for every answer: success, "user_info", "app_info" and the integer range.
    std::vector<std::pair<const char*, Kind>> fields;
};

// For actions sent without a payload; nullopt is not the same as an empty object.
std::optional<eng::Json> none(int) { return std::nullopt; }

// For payloads that do not depend on the game. The payload is captured by value, so the function
// stays usable after the argument is gone.
std::function<std::optional<eng::Json>(int)> fixed(eng::Json payload) {
    return [payload](int) { return payload; };
}

// Time attack passes true, challenge and survival false. The kinds are uneven: a best time is an
// Int here but the times in the top three are Floats, while scores are Strings in both places.
std::vector<std::pair<const char*, Kind>> rankedInfo(bool time) {
    return {{"cost", Kind::Int},
            {"prize", Kind::Int},
            {"rank", Kind::Int},
            {time ? "best_time" : "best_score", time ? Kind::Int : Kind::String},
            {"top_three_rank", Kind::Array},
            {"top_three_rank[0].uid", Kind::String},
            {"top_three_rank[0].name", Kind::String},
            {"top_three_rank[0].value", time ? Kind::Float : Kind::String}};
}

// Shared by the challenge and survival endings. "prev_rank_info" must have at least one entry, as
// its element 0 is looked up, whereas "next_rank_info" may be empty.
std::vector<std::pair<const char*, Kind>> scoreEnd() {
    return {{"level_bonus_score", Kind::Int},
            {"vip_bonus_score", Kind::Int},
            {"final_score", Kind::Int},
            {"best_score", Kind::Int},
            {"current_best_score", Kind::Int},
            {"rank", Kind::Int},
            {"exp_gained", Kind::Int},
            {"coin_gained", Kind::Int},
            {"prev_rank_info", Kind::Array},
            {"prev_rank_info[0].name", Kind::String},
            {"prev_rank_info[0].score", Kind::String},
            {"next_rank_info", Kind::Array}};
}

// Builds the steps in the order they are sent, all to the same player. An ending takes the id of
// the last game started, so each "_new" must stand before its "_end" with no other "_new" between
// them.
std::vector<Step> allActions() {
    using G = GameClient;
    // Wraps the fields particular to one mode and adds the three that all endings share when the
    // step is sent.
    auto end = [](eng::Json payload) {
        return [payload](int gameId) {
            // The captured payload is const inside the lambda, so the id is set on a copy; this
            // also leaves the original unchanged if the function is called again.
            eng::Json p = payload;
            // The id came as an Int in the answer to "_new" but goes back as a text.
            p.set("game_id", std::to_string(gameId));
            p.set("active_time", "30.5");
            p.set("elapsed", "31");
            return std::optional<eng::Json>(p);
        };
    };
    std::vector<std::pair<const char*, Kind>> wheel = {{"id", Kind::Int}, {"diamond", Kind::Int}};
    // Step fields hold plain char pointers, so the names are literals that live as long as the
    // program; strings put together in the loop would be gone by the time the fields are read.
    static const char* slotKeys[] = {"slot1_type", "slot1_value", "slot2_type", "slot2_value",
                                     "slot3_type", "slot3_value", "slot4_type", "slot4_value",
                                     "slot5_type", "slot5_value", "slot6_type", "slot6_value",
                                     "slot7_type", "slot7_value", "slot8_type", "slot8_value"};
    // Names alternate between type and value, so an even index is a String and an odd one an Int:
    // 0 is "slot1_type", 1 is "slot1_value" and 15 is "slot8_value".
    for (int i = 0; i < 16; ++i) wheel.push_back({slotKeys[i], i % 2 ? Kind::Int : Kind::String});
    // State carries over from step to step, so a new entry has to succeed with what the earlier
    // ones left behind. The signing days 3 and 1 go with the WEDNESDAY clock of the test, and the
    // last entry sets the avatar type that the test reads back at the end.
    return {
        {"game_stage_get_all_record",
         none,
         {{"stage_all_record", Kind::Array},
          {"stage_all_record[0].star", Kind::String},
          {"stage_all_record[0].score", Kind::String},
          {"magic_tree_uncollect_exp", Kind::Int}}},
        {"game_stage_new",
         fixed(G::object({{"stage", "31"}, {"use_score_inc_10_props", true}})),
         {{"game_id", Kind::Int}}},
        {"game_stage_end",
         end(G::object({{"basic_score", "1000"},
                        {"all_combo", true},
                        {"all_correct", true},
                        {"all_answer", true},
                        {"time_left_percent", "42.5"}})),
         {{"time_bonus_score", Kind::Int},
          {"props_bonus_score", Kind::Int},
          {"level_bonus_score", Kind::Int},
          {"vip_bonus_score", Kind::Int},
          {"final_score", Kind::Int},
          {"best_score", Kind::Int},
          {"star", Kind::Int},
          {"exp_gained", Kind::Int},
          {"coin_gained", Kind::Int},
          {"magic_tree_exp_gained", Kind::Int},
          {"magic_tree_uncollect_exp", Kind::Int},
          {"prev_rank_info", Kind::Array},
          {"next_rank_info", Kind::Array}}},
        {"game_time_attack_get_info", none, rankedInfo(true)},
        {"game_time_attack_new", none, {{"game_id", Kind::Int}}},
        {"game_time_attack_end",
         end(G::object({{"all_answer", true}, {"time", 75.5}, {"basic_score", 800}})),
         {{"time", Kind::Float},
          {"best_time", Kind::Float},
          {"current_best_time", Kind::Float},
          {"rank", Kind::Int},
          {"exp_gained", Kind::Int},
          {"coin_gained", Kind::Int},
          {"prev_rank_info", Kind::Array},
          {"prev_rank_info[0].name", Kind::String},
          {"prev_rank_info[0].time", Kind::String},
          {"next_rank_info", Kind::Array}}},
        {"game_challenge_get_info", none, rankedInfo(false)},
        {"game_challenge_new", none, {{"game_id", Kind::Int}}},
        {"game_challenge_end", end(G::object({{"basic_score", 900}})), scoreEnd()},
        {"game_survival_get_info", none, rankedInfo(false)},
        {"game_survival_new", none, {{"game_id", Kind::Int}}},
        {"game_survival_end", end(G::object({{"basic_score", 900}})), scoreEnd()},
        {"mailbox_get_mail",
         none,
         {{"mail", Kind::Array},
          {"mail[0].id", Kind::String},
          {"mail[0].type", Kind::String},
          {"mail[0].prize_type", Kind::String},
          {"mail[0].title", Kind::String},
          {"mail[0].message", Kind::String},
          {"mail[0].img", Kind::String},
          {"mail[0].prize_value", Kind::Int}}},
        // The welcome mail's first id: the mail ids are the server's own counter.
        {"mailbox_open_mail", fixed(G::object({{"mail_ids", G::array({"1"})}})), {}},
        {"game_rank_info", none, {{"info", Kind::Object}, {"info.stage_score", Kind::String}}},
        {"game_rank_list",
         fixed(G::object({{"type", "time_attack_time"}})),
         {{"rank", Kind::Object},
          {"rank.1.uid", Kind::String},
          {"rank.1.name", Kind::String},
          {"rank.1.value", Kind::Float},
          {"rank.1.magic_tree_base", Kind::Int},
          {"rank.1.display_avatar_type", Kind::String},
          {"rank.1.avatar_url", Kind::String}}},
        {"sign_info",
         none,
         {{"signed_day", Kind::Array},
          {"unsigned_day", Kind::Array},
          {"unsigned_day[0]", Kind::Int},
          {"can_resign_count", Kind::Int},
          {"today_day", Kind::Int}}},
        {"sign_sign", fixed(G::object({{"day", 3}})), {}},
        {"sign_resign", fixed(G::object({{"day", 1}})), {}},
        {"purchase_info",
         none,
         {{"products", Kind::Array},
          {"products[0].id", Kind::String},
          {"products[0].google_id", Kind::String},
          {"products[0].name", Kind::String},
          {"products[0].icon", Kind::Int},
          {"products[0].price", Kind::String},
          {"discount_type", Kind::String},
          {"discount", Kind::String}}},
        {"purchase_complete", fixed(G::object({{"product_id", "1"}, {"order_id", "GPA.TYPES"}})), {}},
        {"store_info",
         none,
         {{"items", Kind::Object},
          {"items.coin[0].id", Kind::String},
          {"items.coin[0].name", Kind::String},
          {"items.coin[0].diamond", Kind::String},
          {"items.heart[0].diamond", Kind::String}}},
        {"store_complete", fixed(G::object({{"item_id", "coin_1"}})), {}},
        {"entertainment_gift_box_info", none, {{"remain_time", Kind::Float}}},
        {"entertainment_gift_box_open",
         none,
         {{"type", Kind::String}, {"value", Kind::Int}, {"remain_time", Kind::Float}}},
        {"entertainment_lucky_wheel_info", none, wheel},
        {"entertainment_lucky_wheel_draw", fixed(G::object({{"id", 1}})), {{"draw_slot", Kind::Int}}},
        {"entertainment_magic_pool_info", none, {{"diamond_cost", Kind::Int}, {"diamond_reward", Kind::Int}}},
        {"entertainment_magic_pool_deal", none, {}},
        {"entertainment_magic_tree_info",
         none,
         {{"base", Kind::Int},
          {"exp", Kind::Int},
          {"level", Kind::Int},
          {"uncollect_exp", Kind::Int},
          {"next_reward_time", Kind::Int}}},
        {"entertainment_magic_tree_reward", none, {{"coin", Kind::Int}, {"next_reward_time", Kind::Int}}},
        {"entertainment_magic_tree_pay",
         fixed(G::object({{"type", "few_coin"}})),
         {{"base", Kind::Int}, {"exp", Kind::Int}, {"level", Kind::Int}, {"next_reward_time", Kind::Int}}},
        {"entertainment_magic_tree_collect_exp", none, {}},
        {"mission_info",
         none,
         {{"info.remain_time", Kind::Int},
          {"info.missions", Kind::Array},
          {"info.missions[0].mission_id", Kind::Int},
          {"info.missions[0].value", Kind::Int},
          {"info.missions[0].current", Kind::Int},
          {"info.missions[0].bonus.diamond", Kind::Int},
          {"info.missions[0].bonus.coin", Kind::Int}}},
        {"achievement_info",
         none,
         {{"info.1.1.value", Kind::Int},
          {"info.1.1.bonus.diamond", Kind::Int},
          {"info.1.1.bonus.coin", Kind::Int},
          {"progress.1.star", Kind::Int},
          {"progress.1.value", Kind::Int}}},
        {"user_set_display_avatar_type", fixed(G::object({{"display_avatar_type", "network"}})), {}},
    };
}

const auto& kUserInfo = WireKinds::userInfo();
// The length of this list is also compared with the number of members in "app_info", so it needs
// one entry for each top-level member; a nested path would upset the count.
const auto& kAppInfo = WireKinds::appInfo();

// Checks that the listed paths exist and have the listed kind. Members that are not listed pass
// unnoticed, which is why the caller compares the size of "app_info" separately.
void expectKinds(const eng::Json& root, const std::vector<std::pair<const char*, Kind>>& fields,
                 const std::string& where) {
    for (const auto& [path, kind] : fields) {
        const eng::Json* v = at(root, path);
        // A missing field ends this function, since there is no value to take a kind from, so the
        // fields after it go unchecked. The caller still continues with its next check.
        ASSERT_NE(v, nullptr) << where << ": " << path << " missing in " << root.dump();
        // Kinds must match exactly: a whole number sent as Int fails where Float is listed.
        EXPECT_EQ(v->kind(), kind) << where << ": " << path << " in " << root.dump();
    }
}

TEST_F(ActionTypesTest, EveryActionAnswersTheTypesTheClientReads) {
    // The day is fixed before the player is made, so the profile and the day-bound actions see the
    // same date.
    setClock(WEDNESDAY);
    GameClient d = playerFrom("rich");
    auto steps = allActions();
    // Catches a step dropped from the table, which would otherwise just go untested. A new action
    // needs both a step and a new count.
    ASSERT_EQ(steps.size(), 36u);
    // Stays 0 until the first game is started; the steps before that ignore it.
    int gameId = 0;
    for (const auto& step : steps) {
        // The payload is built just now, with the id left by the steps already answered.
        auto a = d.send(step.action, step.payload(gameId));
        // Stops the test, as the lines below read members that exist only in a well-formed answer.
        // A refused action, in contrast, is noted and the run goes on.
        ASSERT_TRUE(a.isEnvelope) << step.action << ": " << a.body;
        EXPECT_TRUE(a.result) << step.action << ": " << a.body;
        expectKinds(a.payload, step.fields, step.action);
        expectKinds(a.userInfo(), kUserInfo, std::string(step.action) + " user_info");
        expectKinds(a.appInfo(), kAppInfo, std::string(step.action) + " app_info");
        // expectKinds has shown that the listed members are there, so an equal count rules out
        // extra ones.
        EXPECT_EQ(a.appInfo().size(), kAppInfo.size()) << step.action << ": the whole app_info, nothing more";
        EXPECT_TRUE(within32Bits(a.payload)) << step.action << ": " << a.body;
        // Remembers the id for the ending. Answers without an Int "game_id" leave it alone, so the
        // id from "game_stage_new" is the one "game_stage_end" sends.
        if (const eng::Json* id = a.payloadMember("game_id"); id->isInt()) gameId = id->asInt();
    }
    // Asks again in a new request, which shows that the value set by the last step was stored and
    // not merely echoed.
    EXPECT_EQ(d.getInfo().appInfo().find("display_avatar_type")->asString(), "network");
}

TEST_F(ActionTypesTest, AFieldMissingOrOfTheWrongTypeIsRefusedAndChangesNothing) {
    setClock(WEDNESDAY);
    GameClient d = playerFrom("rich");
    // Starts a real stage game, so that the "game_stage_end" cases below carry a valid id and are
    // refused for the one field that is wrong.
    int gameId =
        d.send("game_stage_new", GameClient::object({{"stage", "1"}})).payloadMember("game_id")->asInt();
    std::string game = std::to_string(gameId);
    using G = GameClient;
    // Covers three sorts of bad payload: a field left out, a field of another JSON type (a bool
    // given as "true", a mail id given as a number), and a text that has the right type but no
    // usable content, such as "ten" for a score or "gold" for a way to pay.
    struct Case {
        const char* action;
        eng::Json payload;
    } cases[] = {
        {"game_stage_new", G::object({})},
        {"game_stage_new", G::object({{"stage", true}})},
        {"game_stage_new", G::object({{"stage", "1"}, {"use_exp_inc_10_props", "yes"}})},
        {"game_stage_end", G::object({{"game_id", game},
                                      {"basic_score", "10"},
                                      {"all_combo", true},
                                      {"all_correct", true},
                                      {"time_left_percent", "5"}})},
        {"game_stage_end", G::object({{"game_id", game},
                                      {"basic_score", "ten"},
                                      {"all_combo", true},
                                      {"all_correct", true},
                                      {"all_answer", true},
                                      {"time_left_percent", "5"}})},
        {"game_stage_end", G::object({{"game_id", game},
                                      {"basic_score", "10"},
                                      {"all_combo", "true"},
                                      {"all_correct", true},
                                      {"all_answer", true},
                                      {"time_left_percent", "5"}})},
        {"game_time_attack_end", G::object({{"game_id", "1"}, {"all_answer", true}, {"basic_score", 5}})},
        {"game_challenge_end", G::object({{"game_id", "1"}})},
        {"mailbox_open_mail", G::object({{"mail_ids", "1"}})},
        {"mailbox_open_mail", G::object({{"mail_ids", G::array({1})}})},
        {"game_rank_list", G::object({{"type", 3}})},
        {"sign_sign", G::object({{"day", "third"}})},
        {"sign_resign", G::object({})},
        {"purchase_complete", G::object({{"product_id", "1"}, {"order_id", true}})},
        {"store_complete", G::object({})},
        {"entertainment_lucky_wheel_draw", G::object({{"id", "one"}})},
        {"entertainment_magic_tree_pay", G::object({{"type", "gold"}})},
        {"user_set_display_avatar_type", G::object({{"display_avatar_type", 1}})},
    };
    // Taken after the game was started, so the open game belongs to the state that must survive
    // the refusals.
    std::string before = stateSnapshot(d) + accountsSnapshot();
    for (const auto& c : cases) {
        auto a = d.send(c.action, c.payload);
        // The code is the same whatever the action, unlike refusals by a game rule, whose codes
        // are named after their action.
        EXPECT_EQ(a.code, "common_2") << c.action << " " << c.payload.dump() << ": " << a.body;
    }
    // Compared once after all the cases. A difference shows that some case changed the state, but
    // not which one.
    EXPECT_EQ(stateSnapshot(d) + accountsSnapshot(), before);
}

} // namespace
} // namespace quiz::test
