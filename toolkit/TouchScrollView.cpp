/*
 * Fits a data-driven list of rows into a clipped panel and ties it to a touch scroller and a
 * scroll bar. setItemData does the whole build: it aligns the view to its anchor widget, sizes two
 * surfaces to the full content, gives the scroller its limits, builds the row list and refreshes
 * the view. After that, update keeps the rows current and copies the scroller's position to the
 * bar. Sizes are worked out in panel units, but the row list gets world units.
 */
#include "toolkit/TouchScrollView.h"

#include "engine/core/Engine.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/DragForwarder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "toolkit/GTouchScroll.h"

#include <cmath>

namespace {

constexpr int kDummyDepth = -100;
constexpr int kBlockDepth = -99; // just above the surface, under the rows

} // namespace

void TouchScrollView::awake() {
    // Keeps the marker's starting place as a fallback for later builds that find no marker.
    if (const eng::Object* marker = startPositionObj.get()) {
        startWorldOrigin = marker->transform().position();
        startLocalOrigin = marker->transform().localPosition();
    }
}

ui::Panel* TouchScrollView::panel() {
    // Looked up on first need and retried on later calls while still unset, so the scroll view may
    // become available after this component wakes.
    if (!scrollPanelOfView)
        if (ui::ScrollView* view = scrollViewOfBar.get()) scrollPanelOfView = view->panel();
    return scrollPanelOfView.get();
}

std::vector<WidgetScrollView::ScrollItem*> TouchScrollView::headRows(bool usingDefaultItems) const {
    std::vector<WidgetScrollView::ScrollItem*> heads;
    for (const eng::Ref<eng::Object>& ref : defaultItemObjs) {
        eng::Object* obj = ref.get();
        if (!obj) continue;
        // Default items are switched off when unused. When used, they keep their order, and those
        // without a ScrollItem component are left out of the list.
        if (!usingDefaultItems) {
            obj->setActive(false);
        } else if (auto* row = obj->getComponent<WidgetScrollView::ScrollItem>()) {
            heads.push_back(row);
        }
    }
    return heads;
}

// Each surface is made once and kept, so later builds only resize it.
void TouchScrollView::makeSurfaces(ui::Panel& p) {
    if (!scrollObj) {
        eng::Object* dummy = WidgetScrollView::makeSurface(p, "_ScrollDummy", kDummyDepth);
        dummy->addComponent<ui::DragForwarder>()->scrollView = scrollViewOfBar;
        scrollObj = dummy;
    }
    if (!blockObj) blockObj = WidgetScrollView::makeSurface(p, "_ScrollBlock", kBlockDepth);
}

void TouchScrollView::setItemData(GMenuList::DataList datas, bool usingDefaultItems) {
    ScrollItem* proto = prototypeItem.get();
    if (!proto) return;
    ui::Panel* p = panel();
    if (!p) {
        eng::Log::write("TouchScrollView.setItemData(): no scroll view panel on " + object().name());
        return;
    }
    const std::vector<WidgetScrollView::ScrollItem*> heads = headRows(usingDefaultItems);
    // The visible area first: the band of the list is the scroller's rectangle.
    reanchor();
    makeSurfaces(*p);

    const float protoH = WidgetScrollView::localHeight(*proto);
    const int height = WidgetScrollView::contentHeight(heads, protoH, itemSpace, datas.size());
    // Read after reanchor(), which rewrites the clip region and moves the panel; earlier values
    // would place the surfaces by the old layout.
    const eng::Vec4 clip = p->baseClipRegion();
    const eng::Object* marker = startPositionObj.get();
    const eng::Vec3 markerWorld = marker ? marker->transform().position() : startWorldOrigin;
    const float markerY = p->transform().inverseTransformPoint(markerWorld).y;
    // The content's top lies half a prototype above the marker, and its middle half the height
    // below that. With a prototype of 100, the marker at 200 and a height of 500, y is 50 + 200 -
    // 250 = 0, the middle of 250 to -250.
    const eng::Vec3 at{p->clipOffset().x + clip.x, protoH / 2 + markerY - static_cast<float>(height) / 2, 0};
    const int width = static_cast<int>(clip.z);
    WidgetScrollView::sizeSurface(*scrollObj, width, height, at);
    WidgetScrollView::sizeSurface(*blockObj, width, height, at);

    if (GTouchScroll* scroller = touchScroll.get()) {
        // The size goes in before the anchor is set, because setting the anchor clamps it against
        // the limits at once.
        scroller->scrollSize = {static_cast<float>(width), static_cast<float>(height)};
        scroller->scrollAxisY = !isLockScroll;
        scroller->setAnchorPoint(0, 0);
    }
    buildList(*proto, heads, std::move(datas));
    refreshScrollView();
}

void TouchScrollView::buildList(ScrollItem& proto, const std::vector<WidgetScrollView::ScrollItem*>& heads,
                                GMenuList::DataList datas) {
    if (!menuList) menuList = std::make_unique<GMenuList>();
    // The visible band is the scroller's own rectangle, in world space.
    eng::Rect band;
    float scaleY = transform().lossyScale().y;
    if (const GTouchScroll* scroller = touchScroll.get()) {
        const eng::Rect r = scroller->getTouchRange();
        const eng::Transform& t = scroller->transform();
        const eng::Vec3 s = t.lossyScale();
        const eng::Vec3 centre = t.transformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
        // Holds the centre and the size, not a corner. The absolute values keep the size positive
        // under a mirrored scale: a width of 400 at scale -0.01 gives 4.
        band = {centre.x, centre.y, std::abs(r.width * s.x), std::abs(r.height * s.y)};
        scaleY = s.y;
    }
    const eng::Object* marker = startPositionObj.get();
    const eng::Vec3 start = marker ? marker->transform().position() : startWorldOrigin;
    const std::vector<GMenuList::IVisualItem*> headItems(heads.begin(), heads.end());
    // Spacing and extra visible length are set in local units, so they are scaled to match the
    // world-space band: 10 at scale 0.01 becomes 0.1.
    menuList->setMenuRange(band)
        .setStartPosition({start.x, start.y})
        .setItemSpace(itemSpace * scaleY)
        .setAdditionVisual(additionVisual * scaleY)
        .setVisualItem(&proto, headItems, true)
        .setDataItem(std::move(datas))
        .forceBuildItem();
}

// Makes the anchor widget decide the visible area; without one, the layout stays as it is. The
// panel keeps its clip x and width but takes the widget's height, and the touch area takes both
// dimensions, so clipping and touch agree in height.
void TouchScrollView::reanchor() {
    ui::Widget* anchor = anchorWidget.get();
    if (!anchor) return;
    anchor->resetAnchors();
    anchor->updateAnchors();
    ui::Panel* p = panel();
    if (p) {
        const eng::Vec4 clip = p->baseClipRegion();
        p->setBaseClipRegion({clip.x, 0, clip.z, static_cast<float>(anchor->height())});
        p->setClipOffset({0, 0});
    }
    transform().setLocalPosition(anchor->transform().localPosition());
    // Comes after this object has moved, since the panel copies its new world position.
    if (p) p->transform().setPosition(transform().position());
    if (GTouchScroll* scroller = touchScroll.get())
        scroller->touchSize = {static_cast<float>(anchor->width()), static_cast<float>(anchor->height())};
}

// Returns view and scroller to the start and then measures the content origin. The order matters:
// the steps before the measurement can move the surface whose position is read.
void TouchScrollView::refreshScrollView() {
    reanchor();
    GTouchScroll* scroller = touchScroll.get();
    if (ui::ScrollView* view = scrollViewOfBar.get()) {
        view->resetPosition();
        view->updatePosition();
        view->updateScrollbars();
    }
    if (!scroller) return;
    scroller->setAnchorPoint(0, 0);
    // The content rectangle is where the surface now lies, seen from the scroller.
    const eng::Object* dummy = scrollObj.get();
    // Without a surface the origin falls back to zero.
    const eng::Vec3 origin =
        dummy ? scroller->transform().inverseTransformPoint(dummy->transform().position()) : eng::Vec3(0);
    scroller->scrollOrigin = {origin.x, origin.y};
}

void TouchScrollView::setLockScroll(bool isLock) {
    // Stored as well as applied, because setItemData sets the scroll axis again from this flag.
    isLockScroll = isLock;
    if (GTouchScroll* scroller = touchScroll.get()) scroller->scrollAxisY = !isLock;
}

float TouchScrollView::scrollAmount() const {
    const GTouchScroll* scroller = touchScroll.get();
    if (!scroller) return 0;
    // Content exactly as tall as the view (or shorter) has nowhere to scroll: the bar stays at 0.
    const float range = scroller->scrollSize.y - scroller->touchSize.y;
    // The share of the scrollable length already passed: content 900 in a view of 600 leaves 300,
    // so an anchor at 150 gives 0.5. The result is not clamped here, so an anchor beyond the
    // limits during an elastic pull gives a value outside 0 to 1.
    return range > 0 ? scroller->getAnchorPointY() / range : 0;
}

void TouchScrollView::update() {
    // There is no list until the first successful setItemData, yet the bar is driven regardless.
    if (menuList) menuList->updateMenu();
    ui::ScrollView* view = scrollViewOfBar.get();
    // Runs each update, so the bar follows the scroller, which holds the actual scroll position.
    if (view && touchScroll) view->setDragAmount(0, scrollAmount(), true);
}

std::vector<WidgetScrollView::ScrollItem*> TouchScrollView::getVisualItems() const {
    // The list pointer is null before the first build and is passed on as such.
    return WidgetScrollView::rowsOf(menuList.get());
}

std::vector<eng::Object*> TouchScrollView::getVisualItemObjs() const {
    std::vector<eng::Object*> objs;
    for (WidgetScrollView::ScrollItem* row : getVisualItems()) objs.push_back(&row->object());
    return objs;
}

void TouchScrollView::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("prototypeItem", prototypeItem);
    v("defaultItemObjs", defaultItemObjs);
    v("scrollViewOfBar", scrollViewOfBar);
    v("anchorWidget", anchorWidget);
    v("touchScroll", touchScroll);
    v("startPositionObj", startPositionObj);
    v("itemSpace", itemSpace);
    v("additionVisual", additionVisual);
}
