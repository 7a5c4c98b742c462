/*
 * Lists what can be bought and swaps diamonds for coins or hearts. install() ties the action names
 * to the handlers, which take the goods from ctx.content and the player from ctx. exchange() alone
 * charges the account, and it does so after its last refusal, so a refused request costs nothing.
 */
#include "apps/server/ShopActions.h"

#include "apps/server/PayloadField.h"
#include "apps/server/Progress.h"

namespace quiz::server {

void ShopActions::install(ActionRouter& router) {
    using Access = ActionRouter::Access;
    router.add("purchase_info", Access::Session, products);
    router.add("store_info", Access::Session, packs);
    router.add("store_complete", Access::Session, exchange);
}

// A kind without an entry in the content counts as 0 percent, so having no discount is not an
// error.
int ShopActions::discountPercent(const ActionContext& ctx, const std::string& kind) {
    auto it = ctx.content.discounts.find(kind);
    return it == ctx.content.discounts.end() ? 0 : it->second;
}

Reply ShopActions::products(ActionContext& ctx) {
    eng::Json list = eng::Json::array();
    for (const auto& p : ctx.content.products) {
        eng::Json entry = eng::Json::object();
        entry.set("id", p.id);
        entry.set("google_id", p.googleId);
        entry.set("name", p.name);
        entry.set("icon", p.icon);
        entry.set("price", p.price);
        list.push_back(std::move(entry));
    }
    std::string kind = ctx.state().discountKind(ctx.now);
    eng::Json out = eng::Json::object();
    out.set("products", std::move(list));
    out.set("discount_type", kind);
    // Sent as text: 20 percent goes out as "20", and no discount as "0".
    out.set("discount", std::to_string(discountPercent(ctx, kind)));
    return Reply::ok(std::move(out));
}

Reply ShopActions::packs(ActionContext& ctx) {
    eng::Json items = eng::Json::object();
    for (const auto* list : {&ctx.content.coinPacks, &ctx.content.heartPacks}) {
        eng::Json entries = eng::Json::array();
        for (const auto& p : *list) {
            eng::Json entry = eng::Json::object();
            entry.set("id", p.id);
            entry.set("name", p.name);
            entry.set("diamond", std::to_string(p.diamonds));
            entries.push_back(std::move(entry));
        }
        // The loop runs over pointers to the two lists, so comparing addresses tells which one
        // this is, even when both are empty.
        items.set(list == &ctx.content.coinPacks ? "coin" : "heart", std::move(entries));
    }
    eng::Json out = eng::Json::object();
    out.set("items", std::move(items));
    return Reply::ok(std::move(out));
}

Reply ShopActions::exchange(ActionContext& ctx) {
    auto id = PayloadField::id(ctx.payload, "item_id");
    if (!id) return Reply::refuse("common_2");
    const GameContent::Pack* pack = ctx.content.pack(*id);
    if (!pack) return Reply::refuse("store_complete_1");
    Account& a = *ctx.account;
    // An exact balance is enough: 30 diamonds buy a pack that costs 30 and leave 0.
    if (a.diamond < pack->diamonds) return Reply::refuse("store_complete_2");
    a.diamond -= pack->diamonds;
    a.credit(ctx.content.isPackOfHearts(*pack) ? "heart" : "coin", pack->value);
    Progress::count(ctx, "charge");
    return Reply::ok();
}

} // namespace quiz::server
