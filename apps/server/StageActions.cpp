/*
 * Runs the stage mode from the charge to the payout. newStage() checks the request, takes a heart
 * and the booster price, and passes the chosen boosters as a bit set to the game it starts.
 * endStage() gets that game back through GameEnd::check(), so the boosters that count are those
 * paid for, not something the client sends again. It then works out score, stars, experience,
 * coins and gauge, credits them, records the result and hands the reply to GameEnd::finish().
 */
#include "apps/server/StageActions.h"

#include "apps/server/GameEnd.h"
#include "apps/server/PayloadField.h"
#include "apps/server/Progress.h"
#include "apps/server/Rankings.h"
#include "core/GameRules.h"

#include <algorithm>

namespace quiz::server {
namespace {

// Bit numbers in a game's booster set, equal to the positions in STAGE_BOOSTER_KEYS that
// newStage() uses.
constexpr int kScoreBooster = 0;
constexpr int kExpBooster = 2;
constexpr int kCoinBooster = 3;

// The stage's number: an integer text (or a JSON integer) from 1 to the next open stage.
std::optional<int> openStage(ActionContext& ctx, const eng::Json& value) {
    std::optional<int64_t> stage;
    // The type is tested on `value` but the number is read from the payload's "stage", so callers
    // must pass that same field.
    if (value.isString() || value.isInt() || value.isLong())
        stage = PayloadField::integer(ctx.payload, "stage");
    if (!stage) return std::nullopt;
    std::vector<int> stars;
    for (const auto& record : ctx.tables.players.stages(ctx.account->uid)) stars.push_back(record.star);
    if (*stage < 1 || *stage > GameRules::GetTotalStageCount(stars)) return std::nullopt;
    return static_cast<int>(*stage);
}

// Whole-number division drops the fraction: 95 becomes 95 + 9 = 104.
int64_t tenPercent(int64_t value, bool on) { return on ? value + value / 10 : value; }

} // namespace

void StageActions::install(ActionRouter& router) {
    using Access = ActionRouter::Access;
    router.add("game_stage_get_all_record", Access::Session, allRecords);
    router.add("game_stage_new", Access::Session, newStage);
    router.add("game_stage_end", Access::Session, endStage);
}

Reply StageActions::allRecords(ActionContext& ctx) {
    eng::Json records = eng::Json::array();
    // The entries carry no stage number, so their order is all that tells the client which stage a
    // record belongs to.
    for (const auto& r : ctx.tables.players.stages(ctx.account->uid)) {
        eng::Json entry = eng::Json::object();
        entry.set("star", std::to_string(r.star));
        entry.set("score", std::to_string(r.score));
        records.push_back(std::move(entry));
    }
    eng::Json out = eng::Json::object();
    out.set("stage_all_record", std::move(records));
    out.set("magic_tree_uncollect_exp", ctx.state().gauge);
    return Reply::ok(std::move(out));
}

Reply StageActions::newStage(ActionContext& ctx) {
    const eng::Json* stageField = ctx.payload.find("stage");
    if (!stageField || !(stageField->isString() || stageField->isInt() || stageField->isLong()))
        return Reply::refuse("common_2");
    int boosters = 0;
    int64_t price = 0;
    for (int id = 0; id < static_cast<int>(GameRules::STAGE_BOOSTER_KEYS.size()); ++id) {
        const char* key = GameRules::STAGE_BOOSTER_KEYS[id];
        // An absent key and false both mean no booster, but a value that can't be read as a
        // boolean refuses the whole request. Boosters 0 and 3 together give 1 | 8 = 9.
        if (!ctx.payload.find(key)) continue;
        auto on = PayloadField::boolean(ctx.payload, key);
        if (!on) return Reply::refuse("common_2");
        if (!*on) continue;
        boosters |= 1 << id;
        price += ctx.settings.boosterPrices[id];
    }
    auto stage = openStage(ctx, *stageField);
    if (!stage) return Reply::refuse("game_stage_new_1");
    Account& a = *ctx.account;
    if (a.heart < 1) return Reply::refuse("game_stage_new_2");
    if (a.coin < price) return Reply::refuse("game_stage_new_3");
    a.heart -= 1;
    // Prices are capped at 100000000 on loading, so even eight boosters cost at most 800000000,
    // which fits an int.
    a.coin -= static_cast<int>(price);
    eng::Json out = eng::Json::object();
    out.set("game_id", GameEnd::start(ctx, "stage", *stage, boosters));
    return Reply::ok(std::move(out));
}

Reply StageActions::endStage(ActionContext& ctx) {
    auto basic = PayloadField::integer(ctx.payload, "basic_score");
    auto allCombo = PayloadField::boolean(ctx.payload, "all_combo");
    auto allCorrect = PayloadField::boolean(ctx.payload, "all_correct");
    auto allAnswer = PayloadField::boolean(ctx.payload, "all_answer");
    auto timeLeft = PayloadField::number(ctx.payload, "time_left_percent");
    if (!basic || *basic < 0 || !allCombo || !allCorrect || !allAnswer || !timeLeft)
        return Reply::refuse("common_2");
    auto check = GameEnd::check(ctx, "stage", "game_stage_end_1");
    // An answer from check() is returned as it stands, before anything is credited; check.game is
    // read only when there is none.
    if (check.answer) return *check.answer;
    const GameStore::Game& game = *check.game;
    Account& a = *ctx.account;
    PlayerState& state = ctx.state();

    int64_t b = std::min<int64_t>(*basic, std::numeric_limits<int32_t>::max());
    int64_t level = GameEnd::levelBonus(a, b);
    // With b = 1000 and 50 percent left, time is 500 and the score booster adds 100; if the level
    // and vip bonuses were 0, final would be 1600.
    int64_t time = static_cast<int64_t>(static_cast<double>(b) * std::clamp(*timeLeft, 0.0, 100.0) / 100.0);
    int64_t item = used(game.boosters, kScoreBooster) ? b / 10 : 0;
    int64_t vip = GameEnd::vipBonus(a, b);
    int final = Account::clampToInt(b + level + time + item + vip);
    // The stars hang on all_answer: without it the other two flags count for nothing.
    int star = *allAnswer ? 1 + (*allCorrect ? 1 : 0) + (*allCombo ? 1 : 0) : 0;
    // A final of 1600 gives 160 experience with a star and 80 without; the booster lifts 160 to
    // 176.
    int64_t exp = tenPercent(star > 0 ? final / 10 : final / 20, used(game.boosters, kExpBooster));
    int64_t coin = tenPercent(final / 20, used(game.boosters, kCoinBooster));
    // Uses the level held before gainExp() below. The floor of 0 keeps a gauge already past its
    // limit from being lowered. With 100 of room, a final of 1600 adds 100 and not 160.
    int64_t room = std::max<int64_t>(0, int64_t{GameRules::GetSylaGageMax(a.level)} - state.gauge);
    int gauge = static_cast<int>(std::min<int64_t>(final / 10, room));

    a.gainExp(exp);
    a.credit("coin", coin);
    state.gauge += gauge;
    state.stagePlays = Account::saturatingAdd(state.stagePlays, 1);
    auto best = ctx.tables.players.recordStage(state, game.stage, {star, final});
    ctx.tables.players.save(state);
    Progress::count(ctx, "play_stage");
    if (star > 0) Progress::count(ctx, "clear_stage");
    auto first = Rankings::list(ctx, "stage_score", 1);
    if (!first.empty() && first.front().uid == a.uid) Progress::reach(ctx, "first_stage", 1);

    eng::Json out = eng::Json::object();
    out.set("time_bonus_score", Account::clampToInt(time));
    out.set("props_bonus_score", Account::clampToInt(item));
    out.set("level_bonus_score", Account::clampToInt(level));
    out.set("vip_bonus_score", Account::clampToInt(vip));
    out.set("final_score", final);
    out.set("best_score", best.score);
    out.set("star", star);
    out.set("exp_gained", Account::clampToInt(exp));
    out.set("coin_gained", Account::clampToInt(coin));
    out.set("magic_tree_exp_gained", gauge);
    out.set("magic_tree_uncollect_exp", state.gauge);
    out.set("prev_rank_info", eng::Json::array());
    out.set("next_rank_info", eng::Json::array());
    return GameEnd::finish(ctx, game, std::move(out));
}

} // namespace quiz::server
