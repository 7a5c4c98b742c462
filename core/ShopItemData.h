// One product of the shop: a diamond product bought with real money, or a coin or heart pack bought
// with diamonds. Filled by the server client; the shop row binds it.
#pragma once

#include "engine/ui/ClickListener.h"
#include "toolkit/GMenuList.h"

#include <string>

class ShopItemData : public GMenuList::IDataItem {
public:
    ui::ClickListener::ClickHandler clickDelegate; // set by the menu before binding
    int type = 0;                                  // 0 diamond, 1 coin, 2 heart
    int icon = 0;                                  // picture variant of the type
    bool isVIP = false;
    bool isCurrencyPurchase = false; // priced in real money rather than in diamonds
    std::string purchaseID;          // server id
    std::string productID;           // store product id (diamond products only)
    std::string productName;
    std::string priceText; // as shown
    int dataIndex = 0;     // position in its list
};
