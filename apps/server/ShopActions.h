// The shop's lists and the exchange: "purchase_info" (diamond products and the current discount),
// "store_info" (coin and heart packs) and "store_complete" (a pack for diamonds).
#pragma once

#include "apps/server/ActionRouter.h"

namespace quiz::server {

class ShopActions {
public:
    static void install(ActionRouter& router);

    static Reply products(ActionContext& ctx);
    static Reply packs(ActionContext& ctx);
    static Reply exchange(ActionContext& ctx);
    // The extra percent the current discount gives on diamonds.
    static int discountPercent(const ActionContext& ctx, const std::string& kind);
};

} // namespace quiz::server
