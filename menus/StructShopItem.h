// One row of the shop's lists: a diamond product bought with real money, or a coin or heart pack bought
// with diamonds. The pre-placed VIP row shows only its price; its other content is fixed in the scene.
#pragma once

#include "core/ShopItemData.h"
#include "engine/core/Ref.h"
#include "toolkit/WidgetScrollView.h"

#include <memory>
#include <vector>

namespace eng {
class BoxCollider;
}
namespace ui {
class Label;
}

class StructShopItem : public WidgetScrollView::ScrollItem {
    ENG_COMPONENT(StructShopItem, WidgetScrollView::ScrollItem)
public:
    using Data = ShopItemData;
    static constexpr int TYPE_DIAMOND = 0;
    static constexpr int TYPE_COIN = 1;
    static constexpr int TYPE_HEART = 2;

    // ---- set in the scene ----
    eng::Ref<eng::Object> btnObj;
    eng::Ref<ui::Label> productNameLabel, priceLabel, priceIconLabel;
    eng::Ref<eng::Object> adObj, adZHTWObj, adENUSObj; // optional
    eng::Ref<eng::Object> diamondIconObj, coinIconObj, heartIconObj;
    std::vector<eng::Ref<eng::Object>> diamondIconTypeObjs, coinIconTypeObjs, heartIconTypeObjs;

    eng::Rect getItemRange() override;
    void setItemPosition(float x, float y) override { setWorldCentre(x, y); }
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) override;
    // Shows the ad picture of the current language.
    void refreshValue();

    int index() const { return dataIndex; }

    void visitFields(eng::FieldVisitor& v) override;

private:
    void showTypeIcon(int type, int icon);

    int dataIndex = 0;
    eng::Ref<eng::BoxCollider> box;
};
