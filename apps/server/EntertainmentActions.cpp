/*
 * Binds six router actions to static handlers that each turn an ActionContext into a Reply. The
 * handlers that open, draw or deal test their conditions before they change anything, so a refusal
 * leaves diamonds, cool-down and wheel id as they were. After the change they count one event,
 * under a name that must be listed in GameContent::events() for a mission or achievement to use
 * it. Static content comes from ctx.content, while the cool-down and wheel id live in the player's
 * state.
 */
#include "apps/server/EntertainmentActions.h"

#include "apps/server/PayloadField.h"
#include "apps/server/Progress.h"

namespace quiz::server {

void EntertainmentActions::install(ActionRouter& router) {
    using Access = ActionRouter::Access;
    router.add("entertainment_gift_box_info", Access::Session, giftInfo);
    router.add("entertainment_gift_box_open", Access::Session, giftOpen);
    router.add("entertainment_lucky_wheel_info", Access::Session, wheelInfo);
    router.add("entertainment_lucky_wheel_draw", Access::Session, wheelDraw);
    router.add("entertainment_magic_pool_info", Access::Session, poolInfo);
    router.add("entertainment_magic_pool_deal", Access::Session, poolDeal);
}

// An entry's chance is its weight over the sum: weights 1 and 3 give index 0 a quarter of the time
// and index 1 the rest. The list must not be empty, because an empty distribution yields 0 and the
// callers index with the result.
size_t EntertainmentActions::draw(ActionContext& ctx, const std::vector<GameContent::Draw>& draws) {
    std::vector<int> weights;
    for (const auto& d : draws) weights.push_back(d.weight);
    std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
    return pick(ctx.random);
}

Reply EntertainmentActions::giftInfo(ActionContext& ctx) {
    eng::Json out = eng::Json::object();
    out.set("remain_time", static_cast<float>(ctx.state().giftRemain(ctx.now)));
    return Reply::ok(std::move(out));
}

Reply EntertainmentActions::giftOpen(ActionContext& ctx) {
    if (ctx.account->level < ctx.content.giftLevel) return Reply::refuse("entertainment_gift_box_open_1");
    PlayerState& s = ctx.state();
    if (s.giftRemain(ctx.now) > 0) return Reply::refuse("entertainment_gift_box_open_2");
    const auto& gift = ctx.content.gifts[draw(ctx, ctx.content.gifts)].prize;
    ctx.account->credit(gift.type, gift.value);
    // Holds the time the next opening is allowed, not the time of this one: opened at 1000 with a
    // cool-down of 600, it becomes 1600.
    s.giftAt = ctx.now + ctx.content.giftCooldown;
    Progress::count(ctx, "gift");
    eng::Json out = eng::Json::object();
    out.set("type", gift.type);
    out.set("value", gift.value);
    // Asked again after giftAt has moved, so the reply carries the new wait.
    out.set("remain_time", static_cast<float>(s.giftRemain(ctx.now)));
    return Reply::ok(std::move(out));
}

Reply EntertainmentActions::wheelInfo(ActionContext& ctx) {
    eng::Json out = eng::Json::object();
    out.set("id", ctx.state().wheelId);
    out.set("diamond", ctx.content.wheelCost);
    for (size_t n = 0; n < ctx.content.wheelSlots.size(); ++n) {
        // Keys count from 1, so index 0 becomes "slot1_type" and "slot1_value".
        std::string slot = "slot" + std::to_string(n + 1);
        out.set(slot + "_type", ctx.content.wheelSlots[n].prize.type);
        out.set(slot + "_value", ctx.content.wheelSlots[n].prize.value);
    }
    return Reply::ok(std::move(out));
}

Reply EntertainmentActions::wheelDraw(ActionContext& ctx) {
    auto id = PayloadField::integer(ctx.payload, "id");
    if (!id) return Reply::refuse("common_2");
    PlayerState& s = ctx.state();
    Account& a = *ctx.account;
    // A draw names the wheel it was shown; a repeat of an answered draw names an old one.
    if (*id != s.wheelId) return Reply::refuse("entertainment_lucky_wheel_draw_1");
    if (a.level < ctx.content.wheelLevel) return Reply::refuse("entertainment_lucky_wheel_draw_2");
    if (a.diamond < ctx.content.wheelCost) return Reply::refuse("entertainment_lucky_wheel_draw_3");
    a.diamond -= ctx.content.wheelCost;
    size_t slot = draw(ctx, ctx.content.wheelSlots);
    const auto& prize = ctx.content.wheelSlots[slot].prize;
    a.credit(prize.type, prize.value);
    // Makes the id just used stale. At the int32 maximum it restarts at 1 instead of overflowing.
    s.wheelId = s.wheelId >= std::numeric_limits<int32_t>::max() ? 1 : s.wheelId + 1;
    Progress::count(ctx, "spin");
    eng::Json out = eng::Json::object();
    // One-based, to match the slot keys of wheelInfo: index 0 is sent as 1.
    out.set("draw_slot", static_cast<int>(slot) + 1);
    return Reply::ok(std::move(out));
}

Reply EntertainmentActions::poolInfo(ActionContext& ctx) {
    eng::Json out = eng::Json::object();
    out.set("diamond_cost", ctx.content.poolCost);
    out.set("diamond_reward", ctx.content.poolReward);
    return Reply::ok(std::move(out));
}

Reply EntertainmentActions::poolDeal(ActionContext& ctx) {
    Account& a = *ctx.account;
    if (a.level < ctx.content.poolLevel) return Reply::refuse("entertainment_magic_pool_deal_1");
    // The reward does not count towards the cost: with a cost of 100, a balance of 99 is refused
    // whatever the deal would pay.
    if (a.diamond < ctx.content.poolCost) return Reply::refuse("entertainment_magic_pool_deal_2");
    a.diamond -= ctx.content.poolCost;
    a.credit("diamond", ctx.content.poolReward);
    Progress::count(ctx, "deal");
    return Reply::ok();
}

} // namespace quiz::server
