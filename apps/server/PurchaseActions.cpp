#include "apps/server/PurchaseActions.h"

namespace quiz::server {
namespace {

// Ids arrive as text, but a number is read the same way.
std::string idText(const eng::Json* value) {
    if (!value) return {};
    if (value->isString()) return value->asString();
    if (value->isInt() || value->isLong()) return std::to_string(value->asLong());
    return {};
}

} // namespace

void PurchaseActions::install(ActionRouter& router, const ProductCatalog& catalog) {
    router.add("purchase_complete", ActionRouter::Access::Session,
               [&catalog](ActionContext& ctx) { return complete(ctx, catalog); });
}

PurchaseActions::Receipt PurchaseActions::readReceipt(const eng::Json& payload,
                                                      const ProductCatalog& catalog) {
    Receipt r;
    r.product = catalog.find(idText(payload.find("product_id")));
    r.orderId = idText(payload.find("order_id"));
    std::string storePayload = idText(payload.find("google_payload"));
    std::string storeSignature = idText(payload.find("google_signature"));
    bool fake = storePayload == FAKE_PAYLOAD && storeSignature == FAKE_SIGNATURE;
    // A store receipt is the store's purchase JSON; it names the product and the order.
    auto parsed = eng::Json::parse(storePayload);
    bool storeReceipt = parsed.outcome == eng::Json::Parsed::Outcome::Object && !storeSignature.empty();
    if (storeReceipt) {
        if (!r.product) r.product = catalog.findByGoogleId(idText(parsed.value.find("productId")));
        if (r.orderId.empty()) r.orderId = idText(parsed.value.find("orderId"));
    }
    r.accepted = fake || !r.orderId.empty();
    return r;
}

Reply PurchaseActions::complete(ActionContext& ctx, const ProductCatalog& catalog) {
    Receipt receipt = readReceipt(ctx.payload, catalog);
    if (!receipt.product) return Reply::refuse("purchase_complete_1");
    if (!receipt.accepted) return Reply::refuse("purchase_complete_2");
    Account& account = *ctx.account;
    if (!receipt.orderId.empty()) {
        if (auto used = ctx.accounts.findOrder(receipt.orderId)) {
            if (used->uid != account.uid || used->productId != receipt.product->id)
                return Reply::refuse("purchase_complete_3");
            return Reply::ok(eng::Json::parse(used->answer).value);
        }
    }
    account.diamond = Account::saturatingAdd(account.diamond, receipt.product->diamonds);
    if (receipt.product->vip) account.hasAd = false;
    ctx.save(account);
    Reply reply = Reply::ok();
    if (!receipt.orderId.empty())
        ctx.accounts.addOrder(receipt.orderId, {account.uid, receipt.product->id, reply.payload.dump()});
    return reply;
}

} // namespace quiz::server
