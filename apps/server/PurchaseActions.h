// "purchase_complete": credits a diamond product. Order ids are single-use: the same order sent again by
// the same account (a retry after a time-out) gets the stored answer and nothing is credited twice.
#pragma once

#include "apps/server/ActionRouter.h"
#include "apps/server/ProductCatalog.h"

namespace quiz::server {

class PurchaseActions {
public:
    // The receipt the client sends where there is no store to buy from.
    static constexpr std::string_view FAKE_PAYLOAD = "payload";
    static constexpr std::string_view FAKE_SIGNATURE = "signature";

    // `catalog` must outlive the router.
    static void install(ActionRouter& router, const ProductCatalog& catalog);
    static Reply complete(ActionContext& ctx, const ProductCatalog& catalog);

private:
    struct Receipt {
        const ProductCatalog::Product* product = nullptr;
        std::string orderId;
        bool accepted = false;
    };
    static Receipt readReceipt(const eng::Json& payload, const ProductCatalog& catalog);
};

} // namespace quiz::server
