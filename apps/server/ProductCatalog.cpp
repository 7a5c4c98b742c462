/*
 * Builds a fixed product list once and looks products up by either of their two ids.
 */
#include "apps/server/ProductCatalog.h"

namespace quiz::server {

ProductCatalog::ProductCatalog(const std::string& vipProductId) {
    products_ = {
        {"1", "numarill.diamond.60", 60, false},
        {"2", "numarill.diamond.330", 330, false},
        {"3", "numarill.diamond.700", 700, false},
        {"4", "numarill.diamond.1500", 1500, false},
    };
    // With no VIP id in the settings, the VIP product is simply not on sale.
    if (!vipProductId.empty()) products_.push_back({"vip", vipProductId, 0, true});
}

// The pointer refers into this catalog's own list, so it must not outlive the catalog.
const ProductCatalog::Product* ProductCatalog::find(std::string_view id) const {
    for (const auto& p : products_)
        if (p.id == id) return &p;
    return nullptr;
}

const ProductCatalog::Product* ProductCatalog::findByGoogleId(std::string_view googleId) const {
    for (const auto& p : products_)
        if (p.googleId == googleId) return &p;
    return nullptr;
}

} // namespace quiz::server
