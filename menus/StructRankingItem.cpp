/*
 * Fills a list row from a record and keeps that record, so the title can be looked up again later
 * without new data. setItemData feeds the click handler, the title and the date line; refreshValue
 * redoes only the title.
 */
#include "menus/StructRankingItem.h"

#include "core/GameSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/Label.h"

void StructRankingItem::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("btnObj", btnObj, R);
    v("titleLabel", titleLabel, R);
    v("dateLabel", dateLabel, R);
}

// The button's box, scaled as the row is: the part of the row a tap reaches.
eng::Rect StructRankingItem::getItemRange() {
    // The collider is looked up once and then kept; while none has been found, the next call tries
    // again.
    if (!box && btnObj) box = btnObj->getComponent<eng::BoxCollider>();
    return colliderRange(box.get());
}

void StructRankingItem::setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) {
    auto record = std::dynamic_pointer_cast<Data>(data);
    if (!record) {
        eng::Log::write("StructRankingItem: setItemData without a category record");
        return;
    }
    // Stored before refreshValue runs, because that takes the title key from it.
    dataStamp = record;
    if (eng::Object* button = btnObj.get()) ui::ClickListener::get(*button).setOnClick(record->clickDelegate);
    refreshValue();
    if (ui::Label* date = dateLabel.get()) {
        // Without a date the label is hidden and its old text stays in it.
        date->object().setActive(record->date.has_value());
        if (record->date) date->setText(*record->date);
    }
    dataIndex = record->index;
}

void StructRankingItem::refreshValue() {
    if (ui::Label* title = titleLabel.get(); title && dataStamp)
        title->setText(GameSystem::Sys()->getText(dataStamp->title));
}
