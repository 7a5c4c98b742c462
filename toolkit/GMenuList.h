// The recycled list, free of any widget: a long vertical list keeps only as many rows as cover the
// visible band plus a margin, and as it scrolls a row that leaves the band at one end moves to the
// other end and shows the next record. Rows are seen through IVisualItem, records through the
// marker IDataItem. Fixed head rows at the top take the first records and are never recycled.
// All positions and sizes are in world units, y up.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/msg/Record.h"

#include <memory>
#include <vector>

class GMenuList {
public:
    // Any record can be a list's data. It is a message record too, so a row can send its own.
    class IDataItem : public eng::Record {};
    using DataList = std::vector<std::shared_ptr<IDataItem>>;

    // A row of the list.
    class IVisualItem {
    public:
        virtual ~IVisualItem() = default;
        // x, y the row's centre in world space; width and height its world size.
        virtual eng::Rect getItemRange() = 0;
        // Puts the row's centre at world x, y, keeping its depth.
        virtual void setItemPosition(float x, float y) = 0;
        virtual void setItemData(const std::shared_ptr<IDataItem>& data) = 0;
        virtual void setItemActive(bool active) = 0;
        // A new row made from this one.
        virtual IVisualItem* cloneItem() = 0;
    };

    // Setters chain; each one asks for a rebuild on the next updateMenu().
    GMenuList& setMenuRange(eng::Rect menuRange);
    GMenuList& setStartPosition(eng::Vec2 startPosition);
    GMenuList& setItemSpace(float space);
    GMenuList& setAdditionVisual(float additionRange);
    // The prototype is itself the first recyclable row. keepList keeps the rows made earlier.
    GMenuList& setVisualItem(IVisualItem* prototype, const std::vector<IVisualItem*>& defaultItems,
                             bool keepList);
    GMenuList& setDataItem(DataList datas);

    // Lays the rows out from the start position and binds the first records.
    void forceBuildItem();
    // The per-frame recycling.
    void updateMenu();

    // Head rows first, then the recyclable rows top to bottom; empty before any setVisualItem.
    std::vector<IVisualItem*> getVisualItems() const;
    int getFirstItemDataIndex() const { return firstItemDataIndex; }
    size_t getDataCount() const { return datas.size(); }

private:
    // A row, with a weak reference when it is an engine entity (a component), so that a row
    // destroyed under the list is dropped instead of being called.
    struct Row {
        IVisualItem* item = nullptr;
        eng::RefBase ref;

        explicit Row(IVisualItem* item);
        bool alive() const;
        bool operator==(const Row& o) const { return item == o.item; }
    };

    bool ready();
    void dropDeadRows();
    size_t headCount() const { return defaultItems.size(); }
    bool holds(const IVisualItem* item) const;
    void bind(IVisualItem* row, size_t dataIndex);
    void fillAbove(float bandTop);
    void fillBelow(float bandBottom);
    static float top(IVisualItem* row);
    static float bottom(IVisualItem* row);

    std::unique_ptr<Row> itemPrototype;
    std::vector<Row> itemList;
    bool hasItemList = false;
    std::vector<Row> defaultItems;
    DataList datas;
    bool hasDatas = false;
    eng::Vec2 startPosition{0, 0};
    float itemSpace = 0;
    float additionVisual = 0;
    eng::Rect menuRange;
    size_t firstItemDataIndex = 0;
    bool itemBuildFlag = false;
};
