/*
 * Keeps a short run of rows laid out over a long list of records. Setters only store values and
 * raise itemBuildFlag; updateMenu() then rebuilds if asked and moves rows from one end to the
 * other as the band demands. itemList holds the head rows first and then the recyclable rows from
 * top to bottom, and firstItemDataIndex is the record shown by the first recyclable row, so a
 * rotation of the list and a step of that index must go together.
 */
#include "toolkit/GMenuList.h"

#include "engine/core/Entity.h"

#include <algorithm>

// An item that is not an engine entity leaves the reference without a valid id; alive() then goes
// by the pointer alone, so the owner must keep such a row alive while it is listed.
GMenuList::Row::Row(IVisualItem* item) : item(item), ref(dynamic_cast<const eng::Entity*>(item)) {}

bool GMenuList::Row::alive() const { return item && (!ref.id().valid() || ref.entity() != nullptr); }

// ---- settings ----

GMenuList& GMenuList::setMenuRange(eng::Rect range) {
    menuRange = range;
    itemBuildFlag = true;
    return *this;
}

GMenuList& GMenuList::setStartPosition(eng::Vec2 position) {
    startPosition = position;
    itemBuildFlag = true;
    return *this;
}

GMenuList& GMenuList::setItemSpace(float space) {
    itemSpace = space;
    itemBuildFlag = true;
    return *this;
}

GMenuList& GMenuList::setAdditionVisual(float additionRange) {
    additionVisual = additionRange;
    itemBuildFlag = true;
    return *this;
}

GMenuList& GMenuList::setVisualItem(IVisualItem* prototype, const std::vector<IVisualItem*>& heads,
                                    bool keepList) {
    itemPrototype = prototype ? std::make_unique<Row>(prototype) : nullptr;
    if (!keepList || !hasItemList) itemList.clear();
    hasItemList = true;
    // Rows compare by item pointer. Old heads are taken out first, then new heads that were
    // already listed as rows, so the insert at the front cannot leave an item in the list twice.
    const auto removeFromList = [this](const Row& row) { std::erase(itemList, row); };
    std::for_each(defaultItems.begin(), defaultItems.end(), removeFromList);
    defaultItems.clear();
    for (IVisualItem* head : heads)
        if (head) defaultItems.emplace_back(head);
    std::for_each(defaultItems.begin(), defaultItems.end(), removeFromList);
    itemList.insert(itemList.begin(), defaultItems.begin(), defaultItems.end());
    if (prototype && !holds(prototype)) itemList.emplace_back(prototype);
    itemBuildFlag = true;
    return *this;
}

GMenuList& GMenuList::setDataItem(DataList newDatas) {
    datas = std::move(newDatas);
    hasDatas = true;
    itemBuildFlag = true;
    return *this;
}

std::vector<GMenuList::IVisualItem*> GMenuList::getVisualItems() const {
    std::vector<IVisualItem*> items;
    items.reserve(itemList.size());
    for (const Row& row : itemList)
        if (row.alive()) items.push_back(row.item);
    return items;
}

// ---- building ----

bool GMenuList::holds(const IVisualItem* item) const {
    return std::any_of(itemList.begin(), itemList.end(), [item](const Row& r) { return r.item == item; });
}

void GMenuList::dropDeadRows() {
    const auto dead = [](const Row& r) { return !r.alive(); };
    std::erase_if(itemList, dead);
    // Heads are dropped from both lists, because headCount() must equal the number of head rows
    // leading itemList.
    std::erase_if(defaultItems, dead);
    if (itemPrototype && !itemPrototype->alive()) itemPrototype.reset();
}

bool GMenuList::ready() {
    dropDeadRows();
    return hasItemList && !itemList.empty() && hasDatas && itemPrototype;
}

void GMenuList::bind(IVisualItem* row, size_t dataIndex) {
    row->setItemActive(true);
    row->setItemData(datas[dataIndex]);
}

void GMenuList::forceBuildItem() {
    if (!ready()) return;
    const size_t n = datas.size();
    const float protoH = itemPrototype->item->getItemRange().height;
    // One spare row at each end lets a row move before a gap shows. With a band of 100, no
    // addition, rows of 20 and space 5, needed is 150; the sum runs 10, 35, 60 and so on to 160,
    // which makes 7 rows.
    const float needed = menuRange.height + additionVisual + 2 * (protoH + itemSpace);
    // Rows without height never fill the band: then one row per record (at least one) is enough.
    const size_t enoughFlatRows = std::max<size_t>(n, 1);
    float sum = 0;
    // Rows kept from an earlier, longer build are laid out and bound too, so none shows stale data.
    for (size_t index = 0; sum < needed || index < itemList.size(); ++index) {
        if (index == itemList.size()) {
            IVisualItem* clone = itemPrototype->item->cloneItem();
            if (!clone) break;
            itemList.emplace_back(clone);
        }
        IVisualItem* row = itemList[index].item;
        if (index < n)
            bind(row, index);
        else
            row->setItemActive(false);
        const float before = sum;
        const float height = row->getItemRange().height;
        // The first row's centre lies on the start position, so only half its height counts; later
        // rows add the space and half a height before being placed, and the other half after.
        if (index > 0) sum += itemSpace + height / 2;
        row->setItemPosition(startPosition.x, startPosition.y - sum);
        sum += height / 2;
        const bool added = sum > before;
        if (!added && index + 1 >= enoughFlatRows && index + 1 >= itemList.size()) break;
    }
    firstItemDataIndex = headCount();
    itemBuildFlag = false;
}

// ---- recycling ----

float GMenuList::top(IVisualItem* row) {
    const eng::Rect r = row->getItemRange();
    return r.y + r.height / 2;
}

float GMenuList::bottom(IVisualItem* row) {
    const eng::Rect r = row->getItemRange();
    return r.y - r.height / 2;
}

void GMenuList::updateMenu() {
    if (!ready()) return;
    if (itemBuildFlag) forceBuildItem();
    // With head rows alone there is nothing to recycle, and the fill steps need at least one row
    // after the heads.
    if (itemList.size() <= headCount()) return;
    const float half = (menuRange.height + additionVisual) / 2;
    fillAbove(menuRange.y + half);
    fillBelow(menuRange.y - half);
}

void GMenuList::fillAbove(float bandTop) {
    const size_t h = headCount();
    // Stops at record h, since the records before it belong to the heads. The rotation brings the
    // last row to slot h and shifts the others down by one.
    while (firstItemDataIndex > h) {
        IVisualItem* first = itemList[h].item;
        const float firstTop = top(first);
        if (firstTop > bandTop) return;
        IVisualItem* last = itemList.back().item;
        // Placed by its height before the new record is bound.
        last->setItemPosition(startPosition.x, firstTop + itemSpace + last->getItemRange().height / 2);
        std::rotate(itemList.begin() + static_cast<long>(h), itemList.end() - 1, itemList.end());
        --firstItemDataIndex;
        bind(last, firstItemDataIndex);
    }
}

void GMenuList::fillBelow(float bandBottom) {
    const size_t h = headCount();
    const size_t recyclable = itemList.size() - h;
    for (;;) {
        const float lastBottom = bottom(itemList.back().item);
        if (lastBottom < bandBottom) return;
        // The record after the last one shown: with no heads, 7 rows and first index 0 it is 7.
        // The top row moves below the last, shows record 7, and the first index becomes 1; with
        // just 7 records nothing moves.
        const size_t next = firstItemDataIndex + recyclable;
        if (next >= datas.size()) return;
        IVisualItem* row = itemList[h].item;
        row->setItemPosition(startPosition.x, lastBottom - itemSpace - row->getItemRange().height / 2);
        std::rotate(itemList.begin() + static_cast<long>(h), itemList.begin() + static_cast<long>(h) + 1,
                    itemList.end());
        ++firstItemDataIndex;
        bind(row, next);
    }
}
