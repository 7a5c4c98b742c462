/*
 * Turns a set of records into a scrolling column of recycled rows. A call to setItemData finds the
 * template and head rows, re-anchors the panel, sizes two surfaces to the whole content and only
 * then lets GMenuList build the rows, which update keeps recycling each frame. The surfaces are
 * sized in local units while the list gets world units, so buildList scales what it passes. Both
 * rest on the start origin read in awake, which therefore has to run before the first setItemData.
 */
#include "toolkit/WidgetScrollView.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldVisitor.h"
#include "engine/ui/DragForwarder.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kDummyDepth = -100; // under the rows: a drag on empty space still scrolls
constexpr int kBlockDepth = 1000; // over the rows: a locked list takes no press

// Clamps before the cast because converting an out-of-range double to int is undefined; in range
// the fraction is dropped, so 280.9 gives 280.
int truncated(double v) {
    return static_cast<int>(std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

} // namespace

// ---- rows ----

void WidgetScrollView::ScrollItem::setItemActive(bool active) {
    if (object().activeSelf() != active) object().setActive(active);
}

GMenuList::IVisualItem* WidgetScrollView::ScrollItem::cloneItem() {
    eng::Object& original = object();
    const std::vector<ScrollItem*> mine = original.getComponents<ScrollItem>();
    // An object may carry several row components, so the copy's counterpart is found by index: the
    // second row here maps to the second on the copy. A missing counterpart gives null.
    const auto slot = static_cast<size_t>(std::find(mine.begin(), mine.end(), this) - mine.begin());
    eng::Object* copy = engine().instantiate(&original, original.parent());
    if (!copy) return nullptr;
    const eng::Transform& from = original.transform();
    copy->transform().setLocalScale(from.localScale());
    copy->transform().setLocalPosition(from.localPosition());
    copy->transform().setLocalRotation(from.localRotation());
    const std::vector<ScrollItem*> theirs = copy->getComponents<ScrollItem>();
    return slot < theirs.size() ? theirs[slot] : nullptr;
}

eng::Rect WidgetScrollView::ScrollItem::colliderRange(const eng::BoxCollider* collider) const {
    const eng::Vec3 centre = transform().position();
    if (!collider) return {centre.x, centre.y, 0, 0};
    // The scale is the collider's own, since it may sit on a child of the row: a size of 200x100
    // at scale 0.5 gives 100x50.
    const eng::Vec3 scale = collider->transform().lossyScale();
    return {centre.x, centre.y, collider->size.x * scale.x, collider->size.y * scale.y};
}

void WidgetScrollView::ScrollItem::setWorldCentre(float x, float y) {
    eng::Transform& t = transform();
    t.setPosition({x, y, t.position().z});
}

eng::Rect WidgetScrollView::ScrollItemForTest::getItemRange() {
    return colliderRange(object().getComponentInChildren<eng::BoxCollider>());
}

// ---- shared with the touch-scrolled view ----

float WidgetScrollView::localHeight(ScrollItem& row) {
    const float scaleY = row.transform().lossyScale().y;
    return scaleY != 0 ? row.getItemRange().height / scaleY : 0;
}

int WidgetScrollView::contentHeight(const std::vector<ScrollItem*>& heads, float prototypeHeight, float space,
                                    size_t n) {
    // Each head brings its own gap, which joins it to the next row, so the prototype rows need one
    // gap fewer than their count. With one head 60 high, prototype height 100, space 10 and three
    // records: 70 + (200 + 10) = 280.
    double headSum = 0;
    for (ScrollItem* head : heads) headSum += space + localHeight(*head);
    int height = truncated(headSum);
    const size_t d = heads.size();
    // Also keeps the unsigned n - d from wrapping when there are more heads than records.
    if (d < n) {
        const auto rows = static_cast<double>(n - d);
        height = truncated(static_cast<double>(height) +
                           static_cast<double>(truncated(prototypeHeight * rows + space * (rows - 1))));
    }
    return height;
}

eng::Object* WidgetScrollView::makeSurface(ui::Panel& panel, const char* name, int depth) {
    eng::Object* surface = panel.engine().createObject(name, &panel.object());
    surface->setLayer(panel.object().layer());
    surface->transform().setLocalScale({1, 1, 1});
    surface->addComponent<eng::BoxCollider>();
    auto* widget = surface->addComponent<ui::Widget>();
    widget->setDepth(depth);
    // The collider follows the widget, so sizeSurface sets only the widget's dimensions.
    widget->setAutoResizeBoxCollider(true);
    return surface;
}

void WidgetScrollView::sizeSurface(eng::Object& surface, int width, int height, eng::Vec3 localPosition) {
    if (auto* widget = surface.getComponent<ui::Widget>()) widget->setDimensions(width, height);
    surface.transform().setLocalPosition(localPosition);
}

std::vector<WidgetScrollView::ScrollItem*> WidgetScrollView::rowsOf(const GMenuList* list) {
    std::vector<ScrollItem*> rows;
    if (!list) return rows;
    for (GMenuList::IVisualItem* item : list->getVisualItems())
        if (auto* row = dynamic_cast<ScrollItem*>(item)) rows.push_back(row);
    return rows;
}

// ---- the view ----

void WidgetScrollView::awake() {
    if (const eng::Object* marker = startPositionObj.get()) {
        startWorldOrigin = marker->transform().position();
        startLocalOrigin = marker->transform().localPosition();
    }
}

void WidgetScrollView::start() { isRunOnTesting = false; }

void WidgetScrollView::update() {
    if (!menuList) return;
    menuList->updateMenu();
    // Refreshed after updateMenu, so the panel sees the rows where recycling has just put them.
    if (ui::Panel* p = panel()) p->refresh();
}

ui::Panel* WidgetScrollView::panel() {
    if (!scrollPanel)
        if (ui::ScrollView* view = scrollView.get()) scrollPanel = view->panel();
    return scrollPanel.get();
}

WidgetScrollView::ScrollItem* WidgetScrollView::prototype() {
    // The added test row is stored in prototypeItem, so later calls reuse it instead of adding
    // another. Since start clears the switch, only calls made before then can add one.
    if (!prototypeItem && isRunOnTesting)
        if (eng::Object* testObj = prototypeItemObjForTest.get())
            prototypeItem = testObj->addComponent<ScrollItemForTest>();
    return prototypeItem.get();
}

std::vector<WidgetScrollView::ScrollItem*> WidgetScrollView::headRows(bool usingDefaultItems) {
    std::vector<ScrollItem*> heads;
    for (const eng::Ref<eng::Object>& ref : defaultItemObjs) {
        eng::Object* obj = ref.get();
        if (!obj) continue;
        // Without default items the head objects are hidden and the result stays empty, so all
        // records go to prototype rows.
        if (!usingDefaultItems) {
            obj->setActive(false);
            continue;
        }
        ScrollItem* row = obj->getComponent<ScrollItem>();
        if (!row && isRunOnTesting) row = obj->addComponent<ScrollItemForTest>();
        if (row) heads.push_back(row);
    }
    return heads;
}

void WidgetScrollView::resetAnchor() {
    ui::Panel* p = panel();
    ui::Widget* anchor = scrollViewAnchorWidget.get();
    if (!p || !anchor) return;
    anchor->resetAnchors();
    anchor->updateAnchors();
    const eng::Vec4 clip = p->baseClipRegion();
    // Only the vertical part of the clip is replaced: its centre goes to 0 and its height comes
    // from the anchor, while x and width stay. Clearing the offset undoes any scrolling.
    p->setBaseClipRegion({clip.x, 0, clip.z, static_cast<float>(anchor->height())});
    p->setClipOffset({0, 0});
    p->transform().setLocalPosition(anchor->transform().localPosition());
}

void WidgetScrollView::makeSurfaces(ui::Panel& p) {
    if (!scrollObj) {
        eng::Object* dummy = makeSurface(p, "_ScrollDummy", kDummyDepth);
        dummy->addComponent<ui::DragForwarder>()->scrollView = scrollView;
        scrollObj = dummy;
    }
    if (!blockObj) blockObj = makeSurface(p, "_ScrollBlock", kBlockDepth);
}

void WidgetScrollView::setItemData(GMenuList::DataList datas, bool usingDefaultItems) {
    ScrollItem* proto = prototype();
    if (!proto) return;
    const std::vector<ScrollItem*> heads = headRows(usingDefaultItems);
    // Has to come before the geometry below, because it moves the panel and changes the clip that
    // the marker conversion, the surfaces and the list's band are computed from.
    resetAnchor();
    ui::Panel* p = panel();
    if (!p) {
        eng::Log::write("WidgetScrollView.setItemData(): no scroll view panel on " + object().name());
        return;
    }
    makeSurfaces(*p);

    const float protoH = localHeight(*proto);
    const int height = contentHeight(heads, protoH, itemSpace, datas.size());
    const eng::Vec4 clip = p->baseClipRegion();
    // The surfaces are children of the panel, so the world origin is brought into its space. With
    // the marker at 300, a prototype height of 100 and a content height of 480, the centre is 50 +
    // 300 - 240 = 110 and the top edge 350.
    const float markerY = p->transform().inverseTransformPoint(startWorldOrigin).y;
    // The content's top edge lies half a prototype row above the first row's centre.
    const eng::Vec3 at{p->clipOffset().x + clip.x, protoH / 2 + markerY - static_cast<float>(height) / 2, 0};
    const int width = truncated(clip.z);
    sizeSurface(*scrollObj, width, height, at);
    sizeSurface(*blockObj, width, height, at);
    // The lock may have been set before the blocker existed, so the stored flag is applied here.
    blockObj->setActive(isLockScroll);

    buildList(*p, *proto, heads, std::move(datas));
    refreshScrollView();
}

void WidgetScrollView::buildList(ui::Panel& p, ScrollItem& proto, const std::vector<ScrollItem*>& heads,
                                 GMenuList::DataList datas) {
    if (!menuList) menuList = std::make_unique<GMenuList>();
    const eng::Vec3 scale = p.transform().lossyScale();
    const eng::Vec3 at = p.transform().position();
    const eng::Vec4 clip = p.baseClipRegion();
    const eng::Vec2 offset = p.clipOffset();
    // The rows report world ranges, so the visible band, the spacing and the extra margin are
    // scaled to match: a clip height of 800 at scale 0.01 makes a band 8 high.
    const eng::Rect band{at.x + scale.x * (offset.x + clip.x), at.y + scale.y * (offset.y + clip.y),
                         scale.x * clip.z, scale.y * clip.w};
    // ScrollItem has two bases, so each pointer must be converted on its own to the list's
    // interface type.
    const std::vector<GMenuList::IVisualItem*> headItems(heads.begin(), heads.end());
    menuList->setMenuRange(band)
        .setStartPosition({startWorldOrigin.x, startWorldOrigin.y})
        .setItemSpace(scale.y * itemSpace)
        .setAdditionVisual(scale.y * additionVisual)
        .setVisualItem(&proto, headItems, true)
        .setDataItem(std::move(datas))
        .forceBuildItem();
}

void WidgetScrollView::refreshScrollView() {
    resetAnchor();
    ui::ScrollView* view = scrollView.get();
    if (!view) return;
    view->resetPosition();
    view->updatePosition();
    view->updateScrollbars();
}

void WidgetScrollView::setLockScroll(bool isLock) {
    isLockScroll = isLock;
    if (eng::Object* block = blockObj.get()) block->setActive(isLock);
}

std::vector<WidgetScrollView::ScrollItem*> WidgetScrollView::getVisualItems() const {
    return rowsOf(menuList.get());
}

std::vector<eng::Object*> WidgetScrollView::getVisualItemObjs() const {
    std::vector<eng::Object*> objs;
    for (ScrollItem* row : getVisualItems()) objs.push_back(&row->object());
    return objs;
}

void WidgetScrollView::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("prototypeItem", prototypeItem);
    v("defaultItemObjs", defaultItemObjs);
    v("scrollView", scrollView);
    v("scrollViewAnchorWidget", scrollViewAnchorWidget);
    v("startPositionObj", startPositionObj);
    v("itemSpace", itemSpace);
    v("additionVisual", additionVisual);
    v("prototypeItemObjForTest", prototypeItemObjForTest);
    v("isRunOnTesting", isRunOnTesting);
}
