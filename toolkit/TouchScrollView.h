// A second view over the recycled list, scrolled by a touch scroller (GTouchScroll) instead of the
// widget toolkit's dragging. The toolkit's scroll view gives only the clip panel and the scroll bar:
// every frame the scroller's vertical anchor is shown through the scroll view's drag amount. As in
// WidgetScrollView, a content-sized surface and a blocker are made under the panel; here the blocker
// always lies just above the surface, so that toolkit drags never reach it, and locking only stops
// the scroller's vertical axis.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "toolkit/GMenuList.h"
#include "toolkit/WidgetScrollView.h"

#include <memory>
#include <vector>

class GTouchScroll;

namespace ui {
class Panel;
class ScrollView;
class Widget;
} // namespace ui

class TouchScrollView : public eng::Component {
    ENG_COMPONENT(TouchScrollView, eng::Component)
public:
    class ScrollItem;

    // Set in the scene.
    eng::Ref<ScrollItem> prototypeItem;
    std::vector<eng::Ref<eng::Object>> defaultItemObjs;
    eng::Ref<ui::ScrollView> scrollViewOfBar; // its panel clips, its scroll bar shows the position
    eng::Ref<ui::Widget> anchorWidget;        // its anchored size gives the visible area
    eng::Ref<GTouchScroll> touchScroll;
    eng::Ref<eng::Object> startPositionObj; // marks the first row's centre
    float itemSpace = 0;                    // local units
    float additionVisual = 0;               // local units

    void setItemData(GMenuList::DataList datas, bool usingDefaultItems);
    void refreshScrollView();
    // A locked view does not scroll vertically.
    void setLockScroll(bool isLock);
    bool isLocked() const { return isLockScroll; }
    std::vector<WidgetScrollView::ScrollItem*> getVisualItems() const;
    std::vector<eng::Object*> getVisualItemObjs() const;
    eng::Vec3 getStartWorldOrigin() const { return startWorldOrigin; }
    eng::Vec3 getStartLocalOrigin() const { return startLocalOrigin; }
    eng::Object* getScrollDummy() const { return scrollObj.get(); }
    eng::Object* getScrollBlock() const { return blockObj.get(); }
    // The scroll bar's share of the way down: 0 at the top, 1 at content height minus view height.
    float scrollAmount() const;

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void update() override;

private:
    ui::Panel* panel();
    // The clip region, the view's place and the scroller's size from the anchor widget.
    void reanchor();
    std::vector<WidgetScrollView::ScrollItem*> headRows(bool usingDefaultItems) const;
    void makeSurfaces(ui::Panel& panel);
    void buildList(ScrollItem& proto, const std::vector<WidgetScrollView::ScrollItem*>& heads,
                   GMenuList::DataList datas);

    std::unique_ptr<GMenuList> menuList;
    eng::Ref<ui::Panel> scrollPanelOfView;
    eng::Ref<eng::Object> scrollObj;
    eng::Ref<eng::Object> blockObj;
    eng::Vec3 startWorldOrigin{0, 0, 0};
    eng::Vec3 startLocalOrigin{0, 0, 0};
    bool isLockScroll = false;
};

// The row base of the touch-scrolled view: the same contract as the widget list's rows.
class TouchScrollView::ScrollItem : public WidgetScrollView::ScrollItem {
    ENG_COMPONENT(TouchScrollView::ScrollItem, WidgetScrollView::ScrollItem)
};
