/*
 * Shows a stage's title, marks and stars, either piece by piece through the setters or all at once
 * from a record. setItemData goes through those same setters, so both ways give the same row. It
 * also sets the click handler, which the setters leave alone.
 */
#include "menus/StructStageItem.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/Label.h"

namespace {

void show(const eng::Ref<eng::Object>& o, bool visible) {
    if (o) o->setActive(visible);
}

} // namespace

void StructStageItem::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    constexpr auto R = eng::FieldVisitor::Required;
    v("btnObj", btnObj, R);
    v("titleLabel", titleLabel, R);
    v("clearMarkObj", clearMarkObj, R);
    v("newMarkObj", newMarkObj, R);
    v("starObj01", starObj01);
    v("starObj02", starObj02);
    v("starObj03", starObj03);
}

eng::BoxCollider* StructStageItem::collider() {
    // Looked up on first use and kept; a failed lookup is repeated on the next call.
    if (!box && btnObj) box = btnObj->getComponent<eng::BoxCollider>();
    return box.get();
}

// Centred on the row, as large as the button's box at the row's scale in the world.
eng::Rect StructStageItem::getItemRange() {
    const eng::Vec3 centre = transform().position();
    const eng::BoxCollider* b = collider();
    // Without a collider the range has no size but still gives the row's position.
    if (!b) return {centre.x, centre.y, 0, 0};
    const eng::Vec3 scale = transform().lossyScale();
    // A box 200 wide on a row scaled by 0.5 gives a range 100 wide.
    return {centre.x, centre.y, b->size.x * scale.x, b->size.y * scale.y};
}

void StructStageItem::setItemData(const std::shared_ptr<GMenuList::IDataItem>& data) {
    const auto* record = dynamic_cast<const Data*>(data.get());
    // Null or another kind of record leaves the row as it was.
    if (!record) return;
    if (btnObj) ui::ClickListener::get(*btnObj).setOnClick(record->clickDelegate);
    setTitle(record->title);
    setMarks(record->isClear, record->isNew);
    setStars(record->star);
}

void StructStageItem::setTitle(const std::string& title) {
    if (ui::Label* label = titleLabel.get()) label->setText(title);
}

void StructStageItem::setMarks(bool isClear, bool isNew) {
    show(clearMarkObj, isClear);
    show(newMarkObj, isNew);
}

void StructStageItem::setStars(int star) {
    // Thresholds add up: 2 shows the first two stars and hides the third, 0 hides all three.
    show(starObj01, star >= 1);
    show(starObj02, star >= 2);
    show(starObj03, star >= 3);
}
