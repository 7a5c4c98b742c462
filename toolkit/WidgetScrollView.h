// The recycled list on the widget toolkit's clipped scroll view. Under the scroll view's panel it
// keeps a drag surface as tall as the whole content ("_ScrollDummy", below the rows), so the toolkit
// scrolls the right distance however few rows exist, and a blocker over the rows ("_ScrollBlock")
// shown while scrolling is locked. Every frame it runs the list's recycling.
// ScrollItem is the base of every list row; a row's range comes from its box collider.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "toolkit/GMenuList.h"

#include <memory>
#include <vector>

namespace eng {
class BoxCollider;
class Object;
} // namespace eng

namespace ui {
class Panel;
class ScrollView;
class Widget;
} // namespace ui

class WidgetScrollView : public eng::Component {
    ENG_COMPONENT(WidgetScrollView, eng::Component)
public:
    class ScrollItem;
    class ScrollItemForTest;
    class DataItemForTest;

    // Set in the scene.
    eng::Ref<ScrollItem> prototypeItem;                 // the row template, placed in the list
    std::vector<eng::Ref<eng::Object>> defaultItemObjs; // fixed head rows
    eng::Ref<ui::ScrollView> scrollView;
    eng::Ref<ui::Widget> scrollViewAnchorWidget; // its anchored height gives the clip height
    eng::Ref<eng::Object> startPositionObj;      // marks the first row's centre
    float itemSpace = 0;                         // panel units
    float additionVisual = 0;                    // panel units
    eng::Ref<eng::Object> prototypeItemObjForTest;
    // Development switch: lists without rows get test rows. Turned off when the view starts.
    bool isRunOnTesting = false;

    // Binds the records (head rows first when usingDefaultItems) and builds the rows.
    void setItemData(GMenuList::DataList datas, bool usingDefaultItems);
    // Re-anchors the clip region and puts the content back at its top.
    void refreshScrollView();
    // A locked list shows the blocker over its rows.
    void setLockScroll(bool isLock);
    bool isLocked() const { return isLockScroll; }
    // Head rows first, then the recyclable rows top to bottom; empty before the first setItemData.
    std::vector<ScrollItem*> getVisualItems() const;
    std::vector<eng::Object*> getVisualItemObjs() const;
    eng::Vec3 getStartWorldOrigin() const { return startWorldOrigin; }
    eng::Vec3 getStartLocalOrigin() const { return startLocalOrigin; }
    eng::Object* getScrollDummy() const { return scrollObj.get(); }
    eng::Object* getScrollBlock() const { return blockObj.get(); }

    void visitFields(eng::FieldVisitor& v) override;

    // Shared with TouchScrollView: a row's height in its own local units (0 at a zero scale), and the
    // content height of d head rows and n records in those units, each part truncated.
    static float localHeight(ScrollItem& row);
    static int contentHeight(const std::vector<ScrollItem*>& heads, float prototypeHeight, float itemSpace,
                             size_t n);
    // A plain surface under a panel (the drag surface, the blocker): a box collider that follows a
    // widget at a depth, in the panel's layer; and its size and place.
    static eng::Object* makeSurface(ui::Panel& panel, const char* name, int depth);
    static void sizeSurface(eng::Object& surface, int width, int height, eng::Vec3 localPosition);
    // The list's rows as row components.
    static std::vector<ScrollItem*> rowsOf(const GMenuList* list);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    ScrollItem* prototype();
    std::vector<ScrollItem*> headRows(bool usingDefaultItems);
    ui::Panel* panel();
    void resetAnchor();
    void makeSurfaces(ui::Panel& panel);
    void buildList(ui::Panel& panel, ScrollItem& proto, const std::vector<ScrollItem*>& heads,
                   GMenuList::DataList datas);

    std::unique_ptr<GMenuList> menuList;
    eng::Ref<ui::Panel> scrollPanel;
    eng::Ref<eng::Object> scrollObj;
    eng::Ref<eng::Object> blockObj;
    eng::Vec3 startWorldOrigin{0, 0, 0};
    eng::Vec3 startLocalOrigin{0, 0, 0};
    bool isLockScroll = false;
};

// The base of every list row. Concrete rows give their range (centre = their world position, size =
// their box collider's size times the world scale), place their centre and show their record.
class WidgetScrollView::ScrollItem : public eng::Component, public GMenuList::IVisualItem {
    ENG_COMPONENT(WidgetScrollView::ScrollItem, eng::Component)
public:
    void setItemActive(bool active) override;
    // A copy of the row's object under the same parent with the same local transform.
    GMenuList::IVisualItem* cloneItem() override;

protected:
    // The range a box collider gives: centre at the row's world position; zero size without one.
    eng::Rect colliderRange(const eng::BoxCollider* collider) const;
    // World x, y of the row's centre; its depth is kept.
    void setWorldCentre(float x, float y);
};

// A row measured by a box collider on itself or below it; it shows nothing.
class WidgetScrollView::ScrollItemForTest : public WidgetScrollView::ScrollItem {
    ENG_COMPONENT(WidgetScrollView::ScrollItemForTest, WidgetScrollView::ScrollItem)
public:
    eng::Rect getItemRange() override;
    void setItemPosition(float x, float y) override { setWorldCentre(x, y); }
    void setItemData(const std::shared_ptr<GMenuList::IDataItem>&) override {}
};

class WidgetScrollView::DataItemForTest : public GMenuList::IDataItem {};
