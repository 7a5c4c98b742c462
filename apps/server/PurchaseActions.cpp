/*
 * Checks a purchase request, credits the product and remembers the answer under its order id.
 * complete() settles which order and product are meant and whether the order was used before;
 * credit() changes the account and the player state.
 */
#include "apps/server/PurchaseActions.h"

#include "apps/server/GameCalendar.h"
#include "apps/server/PayloadField.h"
#include "apps/server/Progress.h"
#include "apps/server/ShopActions.h"

namespace quiz::server {

void PurchaseActions::install(ActionRouter& router) {
    router.add("purchase_complete", ActionRouter::Access::Session, complete);
}

Reply PurchaseActions::complete(ActionContext& ctx) {
    // A field that is present but malformed is refused here, so further down an empty optional can
    // only mean that the field is absent.
    for (const char* key : {"order_id", "product_id"})
        if (ctx.payload.find(key) && !PayloadField::id(ctx.payload, key)) return Reply::refuse("common_2");
    auto orderId = PayloadField::id(ctx.payload, "order_id");
    bool desktop = PayloadField::text(ctx.payload, "google_payload") == std::string(FAKE_PAYLOAD) &&
                   PayloadField::text(ctx.payload, "google_signature") == std::string(FAKE_SIGNATURE);
    if (!orderId && !desktop) return Reply::refuse("purchase_complete_1");
    if (orderId && orderId->empty()) return Reply::refuse("purchase_complete_4");
    auto productId = PayloadField::id(ctx.payload, "product_id");
    const GameContent::Product* product = productId ? ctx.content.product(*productId) : nullptr;
    if (!product) return Reply::refuse("purchase_complete_2");
    if (!orderId) return credit(ctx, *product);
    if (auto used = ctx.accounts.findOrder(*orderId)) {
        if (used->uid != ctx.account->uid) return Reply::refuse("purchase_complete_4");
        if (used->productId != product->id) return Reply::refuse("purchase_complete_3");
        // A retry must match both the account and the product of the first request to get here,
        // and it returns before credit() runs.
        return Reply::ok(eng::Json::parse(used->answer).value);
    }
    Reply reply = credit(ctx, *product);
    // Stored after crediting because the answer to repeat exists only then.
    ctx.accounts.addOrder(*orderId, {ctx.account->uid, product->id, reply.payload.dump()});
    return reply;
}

Reply PurchaseActions::credit(ActionContext& ctx, const GameContent::Product& product) {
    Account& a = *ctx.account;
    PlayerState& s = ctx.state();
    // The discount must be worked out before the purchase is noted below, or a first purchase
    // would no longer count as one. The division drops fractions: 330 diamonds at 15 percent give
    // 49 extra.
    int64_t extra =
        int64_t{product.diamonds} * ShopActions::discountPercent(ctx, s.discountKind(ctx.now)) / 100;
    a.credit("diamond", int64_t{product.diamonds} + extra);
    if (product.vip) a.hasAd = false;
    s.purchases = Account::saturatingAdd(s.purchases, 1);
    s.lastPurchaseDay = GameCalendar::dayStart(ctx.now);
    Progress::count(ctx, "charge");
    return Reply::ok();
}

} // namespace quiz::server
