// "purchase_complete": credits a diamond product, with the current discount's extra diamonds; the VIP
// product also removes the ads. An order id is single-use: the same order sent again by the same account
// (a retry after a time-out) gets the stored answer and nothing is credited twice. Off the store the
// client sends the fixed desktop receipt instead of an order, which is accepted as it comes.
#pragma once

#include "apps/server/ActionRouter.h"

namespace quiz::server {

class PurchaseActions {
public:
    // The receipt the client sends where there is no store to buy from.
    static constexpr std::string_view FAKE_PAYLOAD = "payload";
    static constexpr std::string_view FAKE_SIGNATURE = "signature";

    static void install(ActionRouter& router);
    static Reply complete(ActionContext& ctx);

private:
    static Reply credit(ActionContext& ctx, const GameContent::Product& product);
};

} // namespace quiz::server
