/*
 * Handles the heroine's coin reward, her paid experience and her gauge. Both ways of gaining
 * experience go through addExp, so that rank progress is noted each time. The handlers change only
 * the account and state in the context, which are saved once the action is accepted.
 */
#include "apps/server/HeroineActions.h"

#include "apps/server/PayloadField.h"
#include "apps/server/Progress.h"

namespace quiz::server {

void HeroineActions::install(ActionRouter& router) {
    using Access = ActionRouter::Access;
    router.add("entertainment_magic_tree_info", Access::Session, info);
    router.add("entertainment_magic_tree_reward", Access::Session, reward);
    router.add("entertainment_magic_tree_pay", Access::Session, pay);
    router.add("entertainment_magic_tree_collect_exp", Access::Session, collect);
}

eng::Json HeroineActions::values(ActionContext& ctx) {
    eng::Json out = eng::Json::object();
    out.set("base", ctx.account->magicTreeBase);
    out.set("exp", ctx.account->magicTreeExp);
    out.set("level", ctx.account->magicTreeLevel);
    out.set("next_reward_time", ctx.state().heroineRewardRemain(ctx.now));
    return out;
}

// The gain comes first because it may raise the rank that is then reported as reached.
void HeroineActions::addExp(ActionContext& ctx, int64_t amount) {
    ctx.account->gainHeroineExp(amount);
    Progress::reach(ctx, "heroine_rank", ctx.account->magicTreeBase);
}

Reply HeroineActions::info(ActionContext& ctx) {
    eng::Json out = values(ctx);
    out.set("uncollect_exp", ctx.state().gauge);
    return Reply::ok(std::move(out));
}

Reply HeroineActions::reward(ActionContext& ctx) {
    PlayerState& s = ctx.state();
    if (s.heroineRewardRemain(ctx.now) > 0) return Reply::refuse("entertainment_magic_tree_reward_1");
    const auto& coins = ctx.content.heroineRewardCoin;
    // The clamp keeps the index within 0 to 4: rank 3 reads entry 2, rank 0 entry 0 and rank 9
    // entry 4. The table therefore needs five entries.
    int coin = coins[static_cast<size_t>(std::clamp(ctx.account->magicTreeBase, 1, 5) - 1)];
    ctx.account->credit("coin", coin);
    // Set before the answer is built, so "next_reward_time" tells the new wait.
    s.heroineRewardAt = ctx.now + ctx.content.heroineRewardSeconds;
    Progress::count(ctx, "heroine_reward");
    eng::Json out = eng::Json::object();
    out.set("coin", coin);
    out.set("next_reward_time", s.heroineRewardRemain(ctx.now));
    return Reply::ok(std::move(out));
}

Reply HeroineActions::pay(ActionContext& ctx) {
    auto type = PayloadField::text(ctx.payload, "type");
    // Also guarantees that the lookup of the experience below finds an entry.
    if (!type || !ctx.content.heroinePay.count(*type)) return Reply::refuse("common_2");
    Account& a = *ctx.account;
    bool diamonds = *type == "diamond";
    int cost = diamonds ? DIAMOND_COST : *type == "few_coin" ? FEW_COIN_COST : MORE_COIN_COST;
    // A reference, so the subtraction changes the account itself.
    int& purse = diamonds ? a.diamond : a.coin;
    if (purse < cost) return Reply::refuse("entertainment_magic_tree_pay_1");
    purse -= cost;
    addExp(ctx, ctx.content.heroinePay.find(*type)->second);
    Progress::count(ctx, "heroine_pay");
    Progress::count(ctx, diamonds ? "heroine_pay_diamond" : "heroine_pay_coin");
    return Reply::ok(values(ctx));
}

Reply HeroineActions::collect(ActionContext& ctx) {
    PlayerState& s = ctx.state();
    addExp(ctx, s.gauge);
    // Emptied only after its content was added; collecting again adds 0.
    s.gauge = 0;
    return Reply::ok();
}

} // namespace quiz::server
