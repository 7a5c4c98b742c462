// The diamond products the server sells: its own id (what the client sends as "product_id"), the store's
// product id, and what a purchase credits. The VIP product carries the store id from the settings and
// removes the ads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiz::server {

class ProductCatalog {
public:
    struct Product {
        std::string id;
        std::string googleId;
        int diamonds = 0;
        bool vip = false;
    };

    explicit ProductCatalog(const std::string& vipProductId);

    const Product* find(std::string_view id) const;
    const Product* findByGoogleId(std::string_view googleId) const;
    const std::vector<Product>& products() const { return products_; }

private:
    std::vector<Product> products_;
};

} // namespace quiz::server
