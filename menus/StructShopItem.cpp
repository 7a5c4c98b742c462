/*
 * Turns a shop record into what a row displays. setItemData wires the click, then either stops at
 * the price for a VIP record or goes on to the name, price, ad and icon. The record is not kept:
 * refreshValue depends only on the current language, so it can run again by itself. The helpers at
 * the top skip a part that is unset.
 */
#include "menus/StructShopItem.h"

#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"

namespace {

void show(const eng::Ref<eng::Object>& part, bool visible) {
    if (eng::Object* o = part.get()) o->setActive(visible);
}

void show(const eng::Ref<ui::Label>& label, bool visible) {
    if (ui::Label* l = label.get()) l->object().setActive(visible);
}

void setText(const eng::Ref<ui::Label>& label, const std::string& text) {
    if (ui::Label* l = label.get()) l->setText(text);
}

} // namespace

void StructShopItem::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("btnObj", btnObj, R);
    v("productNameLabel", productNameLabel, R);
    v("priceLabel", priceLabel, R);
    v("priceIconLabel", priceIconLabel, R);
    // The ad parts and the variant lists are passed without Required: an unset ad part is skipped
    // and an empty list simply shows no variant.
    v("adObj", adObj);
    v("adZHTWObj", adZHTWObj);
    v("adENUSObj", adENUSObj);
    v("diamondIconObj", diamondIconObj, R);
    v("coinIconObj", coinIconObj, R);
    v("heartIconObj", heartIconObj, R);
    v("diamondIconTypeObjs", diamondIconTypeObjs);
    v("coinIconTypeObjs", coinIconTypeObjs);
    v("heartIconTypeObjs", heartIconTypeObjs);
}

eng::Rect StructShopItem::getItemRange() {
    if (!box) box = object().getComponentInChildren<eng::BoxCollider>();
    return colliderRange(box.get());
}

void StructShopItem::setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) {
    auto record = std::dynamic_pointer_cast<Data>(data);
    // A null pointer and a record of another type both end here, before the row has changed.
    if (!record) {
        eng::Log::write("StructShopItem: setItemData without a shop record");
        return;
    }
    dataIndex = record->dataIndex;
    if (eng::Object* button = btnObj.get()) ui::ClickListener::get(*button).setOnClick(record->clickDelegate);
    if (record->isVIP) {
        setText(priceLabel, record->priceText);
        return;
    }
    setText(productNameLabel, record->productName);
    // The two price labels exclude each other. Only the visible one gets the new text, so the
    // hidden one may hold an older price.
    show(priceLabel, record->isCurrencyPurchase);
    show(priceIconLabel, !record->isCurrencyPurchase);
    setText(record->isCurrencyPurchase ? priceLabel : priceIconLabel, record->priceText);
    show(adObj, record->type == TYPE_DIAMOND && Networking::IsShowAd());
    refreshValue();
    showTypeIcon(record->type, record->icon);
}

void StructShopItem::refreshValue() {
    // The two pictures are switched as a pair; if either is unset, the other keeps its state.
    if (!adZHTWObj || !adENUSObj) return;
    const bool chinese = GameSystem::Sys()->language() == 0;
    show(adZHTWObj, chinese);
    show(adENUSObj, !chinese);
}

// The type's icon with exactly its variant `icon`; a variant the row does not have shows none.
void StructShopItem::showTypeIcon(int type, int icon) {
    const struct {
        int type;
        const eng::Ref<eng::Object>& iconObj;
        const std::vector<eng::Ref<eng::Object>>& variants;
    } kinds[] = {
        {TYPE_DIAMOND, diamondIconObj, diamondIconTypeObjs},
        {TYPE_COIN, coinIconObj, coinIconTypeObjs},
        {TYPE_HEART, heartIconObj, heartIconTypeObjs},
    };
    // All three icons go off first, so a type outside the table leaves the row with none.
    for (const auto& kind : kinds) show(kind.iconObj, false);
    for (const auto& kind : kinds) {
        if (kind.type != type) continue;
        show(kind.iconObj, true);
        // With three variants and icon 1, the middle one is shown and the other two are hidden; -1
        // or 3 hides all three.
        for (size_t n = 0; n < kind.variants.size(); ++n)
            show(kind.variants[n], icon >= 0 && static_cast<size_t>(icon) == n);
    }
}
