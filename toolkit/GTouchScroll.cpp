/*
 * Scrolls and zooms a set of target objects from the pointers inside a touch area. After each
 * state update the pointers feed gesture points, which drag while the finger is inside and slide
 * on after it leaves until friction ends them. The point named by defaultIDCatch moves
 * anchorPoint, while a pinch or the wheel changes anchorScale and zoomOffset. The targets are then
 * placed from these values and from the positions and scales stamped once at the beginning, so
 * rounding does not build up from frame to frame. Edges and zoom limits either clamp or spring
 * back.
 */
#include "toolkit/GTouchScroll.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldVisitor.h"
#include "toolkit/GTouchManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRubberBand = 0.33f; // a drag past an edge moves the content at a third of its speed
// Friction and align speed are fractions per sixtieth of a second. Multiplying by dt and this
// constant gives a factor of 1 at 60 frames per second and 2 at 30.
constexpr float kFramesPerSecond = 60;
constexpr float kWheelZoomStep = 0.05f;
// A slide slower than this (world units per frame) has ended: a geometric decay reaches exactly
// zero only by underflow, and a point that never ends keeps its place in the pool.
constexpr float kSlideEnd = 1e-5f;
// A spring this close to its edge (local units) is on it.
constexpr float kSpringSnap = 1e-4f;

float lowEdge(const eng::Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float extent(const eng::Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

} // namespace

void GTouchScroll::ScrollObject::visitFields(eng::FieldVisitor& v) {
    v("target", target);
    v("scrollRate", scrollRate);
}

GTouchScroll::GTouchScroll() { gestureList.reserve(kPoolSize); }

// ---- life cycle ----

void GTouchScroll::awake() {
    Super::awake();
    gestureList.clear();
    anchorPoint = {0, 0};
    anchorScale = anchorScaleOrigin = anchorScaleOriginStamp = 1;
}

void GTouchScroll::start() { initScrollTarget(); }

void GTouchScroll::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("scrollTargets", scrollTargets);
    v("scrollOrigin", scrollOrigin);
    v("scrollSize", scrollSize);
    v("scrollAxisX", scrollAxisX);
    v("scrollAxisY", scrollAxisY);
    v("scrollReverseX", scrollReverseX);
    v("scrollReverseY", scrollReverseY);
    v("scrollSpringAction", scrollSpringAction);
    v("scrollMinCM", scrollMinCM);
    v("scrollFriction", scrollFriction);
    v("scrollSlideSpeed", scrollSlideSpeed);
    v("scrollAlignSpeed", scrollAlignSpeed);
    v("autoUpdateScroll", autoUpdateScroll);
    v("usePinchZoom", usePinchZoom);
    v("zoomSpringAction", zoomSpringAction);
    v("zoomSpeed", zoomSpeed);
    v("minZoomScale", minZoomScale);
    v("maxZoomScale", maxZoomScale);
}

// Returns 0 when the scene has no collector, which holds friction and springs still. It does not
// create one.
float GTouchScroll::frameTime() const {
    const GTouchManager* collector = GTouchManager::managerIfAny();
    return collector ? collector->getTimeDelta() : 0;
}

// ---- gesture points ----

GTouchScroll::GesturePoint* GTouchScroll::getGesturePoint() {
    // Sized only while empty: gestureList holds pointers into this pool, and a later resize could
    // leave them dangling.
    if (gesturePool.empty()) gesturePool.resize(kPoolSize);
    for (GesturePoint& p : gesturePool)
        if (!p.isUsing) return &p;
    eng::Log::write("GTouchGesture.getGesturePoint(): gesture point > 10, this should not be happened!!");
    return nullptr;
}

GTouchScroll::GesturePoint* GTouchScroll::findPoint(int id) const {
    for (GesturePoint* p : gestureList)
        if (p->id == id) return p;
    return nullptr;
}

// Clears the point for reuse and takes it off the list. If it was the one that scrolls, the catch
// is released so that the next tracked pointer can take over.
void GTouchScroll::freePoint(size_t listIndex) {
    GesturePoint* p = gestureList[listIndex];
    if (p->id == defaultIDCatch) defaultIDCatch = -1;
    *p = GesturePoint{};
    gestureList.erase(gestureList.begin() + static_cast<long>(listIndex));
}

bool GTouchScroll::pointerInside(int id) const {
    for (int i = 0; i < getPointerCount(); ++i)
        if (getPointerID(i) == id) return true;
    return false;
}

// Pointers are tracked first, so a point whose id is no longer inside has been left by its finger.
// Such a point turns from dragging to sliding in one update, and slows down from the following one
// until slide() marks it unused.
void GTouchScroll::updateTouch() {
    for (int i = 0; i < getPointerCount(); ++i) trackPointer(getPointerID(i), getPointerInWorld(i));
    // The minimum distance has to be passed again once all fingers have left.
    if (getPointerCount() == 0) overDragMinimum = false;

    const float dt = frameTime();
    for (size_t i = 0; i < gestureList.size();) {
        GesturePoint& p = *gestureList[i];
        const bool inside = pointerInside(p.id);
        if (!inside) p.pressedStamp = p.oldPoint;
        if (p.isDragging && !inside) {
            // Released: the last frame's movement slides on from the next step.
            p.isDragging = false;
            // The last movement becomes the slide's speed per update: 0.2 units with a
            // scrollSlideSpeed of 0.5 starts the slide at 0.1.
            p.distance *= scrollSlideSpeed;
        } else if (!p.isDragging) {
            slide(p, dt);
            if (!p.isUsing) {
                freePoint(i);
                // The index is not advanced, because the erase moved the next point into this
                // place.
                continue;
            }
        }
        ++i;
    }
    if (getPointerCount() > 1) clearMoved(); // two fingers zoom, they do not scroll
    if (autoUpdateScroll) updateScroll();
}

// Updates the point of a known id or starts one for a new id. A finger that returns while its
// point still slides begins a fresh drag with no movement, so the gap between leaving and
// returning does not make the content jump.
void GTouchScroll::trackPointer(int id, eng::Vec3 world) {
    if (GesturePoint* p = findPoint(id)) {
        if (defaultIDCatch == -1) defaultIDCatch = id;
        if (p->isDragging) {
            p->distance = world - p->oldPoint;
        } else {
            p->distance = {0, 0, 0};
            p->pressedStamp = world;
        }
        // Stored after the difference is taken, and also when the movement is then zeroed below,
        // so the minimum is tested against one frame's movement and not against the sum of
        // several.
        p->oldPoint = world;
        p->isDragging = true;
        if (!overDragMinimum) applyDragMinimum(p->distance);
        return;
    }
    GesturePoint* p = getGesturePoint();
    if (!p) return; // the pool is spent: this pointer is not tracked
    *p = GesturePoint{true, true, id, world, {0, 0, 0}, world};
    if (defaultIDCatch == -1) defaultIDCatch = id;
    gestureList.push_back(p);
}

// Zeroes small movements until one axis reaches scrollMinCM. That axis and those after it keep
// their values, and later movements pass unfiltered. With a minimum of 0.3 cm, a move of 0.1 in x
// and 0.5 in y keeps only y, while 0.5 in x and 0.1 in y keeps both.
void GTouchScroll::applyDragMinimum(eng::Vec3& movement) {
    for (int axis = 0; axis < 3; ++axis) {
        if (WorldPixelToCM(std::abs(movement[axis])) < scrollMinCM) {
            movement[axis] = 0;
        } else {
            overDragMinimum = true;
            return;
        }
    }
}

void GTouchScroll::slide(GesturePoint& point, float dt) const {
    // The step is a share of the current length, so the slide decays geometrically: with friction
    // 0.1 at 60 frames per second a distance of 2 becomes 1.8, then 1.62.
    const float step =
        eng::math::clamp01(scrollFriction) * glm::length(point.distance) * dt * kFramesPerSecond;
    point.distance = eng::math::moveTowards(point.distance, eng::Vec3(0), step);
    // A step that is zero while time passes would never end the slide either.
    const bool stalled = step == 0 && dt > 0;
    // Only marks the point. updateTouch() takes it off the list, as it is walking that list at
    // this moment.
    if (glm::length(point.distance) < kSlideEnd || stalled) point.isUsing = false;
}

// Meant for movements, not positions: it divides by the scale and applies no offset or rotation. A
// movement of 3 at scale 2 gives 1.5, and an axis with scale 0 gives 0 instead of a division by
// zero.
eng::Vec3 GTouchScroll::worldToLocal(eng::Vec3 world) const {
    const eng::Vec3 scale = transform().lossyScale();
    eng::Vec3 local{0, 0, 0};
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] != 0 ? world[axis] / scale[axis] : 0;
    return local;
}

// This and getSlideRange() exclude each other through isDragging, so a point adds to the scroll
// through one of them at a time. An id without a point gives zero.
eng::Vec3 GTouchScroll::getDraggedRange(int id, bool local) const {
    const GesturePoint* p = findPoint(id);
    if (!p || !p->isDragging) return {0, 0, 0};
    return local ? worldToLocal(p->distance) : p->distance;
}

eng::Vec3 GTouchScroll::getSlideRange(int id, bool local) const {
    const GesturePoint* p = findPoint(id);
    if (!p || p->isDragging) return {0, 0, 0};
    return local ? worldToLocal(p->distance) : p->distance;
}

eng::Vec3 GTouchScroll::getMovedRange(int id, bool local) const {
    const GesturePoint* p = findPoint(id);
    if (!p) return {0, 0, 0};
    return local ? worldToLocal(p->distance) : p->distance;
}

eng::Vec3 GTouchScroll::getDraggedRangeSincePressed(int id, bool local) const {
    const GesturePoint* p = findPoint(id);
    if (!p || !p->isDragging) return {0, 0, 0};
    // oldPoint is already this frame's position once the pointer has been tracked. clearMoved()
    // moves the press stamp, so after a two-finger gesture the count starts from there.
    const eng::Vec3 moved = p->oldPoint - p->pressedStamp;
    return local ? worldToLocal(moved) : moved;
}

eng::Vec3 GTouchScroll::getDraggedRangeSincePressedInCM(int id) const {
    const eng::Vec3 moved = getDraggedRangeSincePressed(id, false);
    eng::Vec3 cm{0, 0, 0};
    for (int axis = 0; axis < 3; ++axis)
        cm[axis] = std::copysign(WorldPixelToCM(std::abs(moved[axis])), moved[axis]);
    return cm;
}

void GTouchScroll::stopSlide(int id) {
    GesturePoint* p = findPoint(id);
    // The point stays on the list with no movement, and the next slide() finds it below kSlideEnd
    // and ends it.
    if (p && !p->isDragging) p->distance = {0, 0, 0};
}

// Stops the first sliding point in list order and leaves any others sliding.
void GTouchScroll::stopSlide() {
    for (GesturePoint* p : gestureList) {
        if (p->isDragging) continue;
        p->distance = {0, 0, 0};
        return;
    }
}

// Besides the movement, the press stamp is reset, so distances since the press do not include what
// the fingers did while zooming.
void GTouchScroll::clearMoved() {
    for (GesturePoint* p : gestureList) {
        p->distance = {0, 0, 0};
        p->pressedStamp = p->oldPoint;
    }
}

// ---- anchor and content ----

eng::Rect GTouchScroll::getScrollRange() const {
    // Laid out exactly as the area's own rectangle (y up: a top anchor has the rectangle below it).
    static constexpr float kBefore[3] = {0, 0.5f, 1};
    // Align runs row by row from the top left, three to a row: MidRight is 5, which gives column 2
    // and row 1.
    const int column = static_cast<int>(touchAlign) % 3, row = static_cast<int>(touchAlign) / 3;
    const eng::Vec2 origin = scrollOrigin + zoomOffset;
    const eng::Vec2 size = scrollSize * anchorScale;
    // For a 100 by 200 content anchored TopCenter the rectangle starts 50 left of the origin and
    // 200 below it, so its top edge lies on the origin.
    return {origin.x - size.x * kBefore[column], origin.y - size.y * (1 - kBefore[row]), size.x, size.y};
}

void GTouchScroll::setAnchorPointX(float x) {
    anchorPoint.x = x;
    alignRange();
}

void GTouchScroll::setAnchorPointY(float y) {
    anchorPoint.y = y;
    alignRange();
}

void GTouchScroll::setAnchorPoint(float x, float y) {
    anchorPoint = {x, y};
    alignRange();
}

// Moves the anchor at once so that no gap shows at an edge, with no spring. For an area from -50
// to 50 and content from -100 to 100, an anchor of 70 puts the low edge at -30 and is pulled back
// to 50. An axis whose scrollSize does not exceed touchSize is left as set.
void GTouchScroll::alignRange() {
    const eng::Rect r = getTouchRange();
    const eng::Rect s = getScrollRange();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(scrollSize[axis] > touchSize[axis])) continue;
        const float lo = anchorPoint[axis] + lowEdge(s, axis);
        const float hi = lo + extent(s, axis);
        if (lo > lowEdge(r, axis))
            anchorPoint[axis] = lowEdge(r, axis) - lowEdge(s, axis);
        else if (hi < lowEdge(r, axis) + extent(r, axis))
            anchorPoint[axis] = lowEdge(r, axis) + extent(r, axis) - lowEdge(s, axis) - extent(s, axis);
    }
    // An anchor may be set before start() has run, so the targets' rest positions are stamped here
    // before they are first moved.
    initScrollTarget();
    placeTargets();
}

void GTouchScroll::updateScroll() {
    const float dt = frameTime();
    // A frame that zooms does not scroll. updateZoom() has then already placed the targets.
    if (usePinchZoom && zoomStep(dt)) return;
    scrollAxis(0, dt);
    scrollAxis(1, dt);
    placeTargets();
}

void GTouchScroll::scrollAxis(int axis, float dt) {
    const bool on = axis == 0 ? scrollAxisX : scrollAxisY;
    if (!on || !(scrollSize[axis] > touchSize[axis])) return;
    const eng::Rect r = getTouchRange();
    const eng::Rect s = getScrollRange();
    const float areaLo = lowEdge(r, axis), areaHi = areaLo + extent(r, axis);
    float& anchor = anchorPoint[axis];
    // These read the anchor through a reference, so each call reflects the changes made to it so
    // far.
    const auto contentLo = [&] { return anchor + lowEdge(s, axis); };
    const auto contentHi = [&] { return contentLo() + extent(s, axis); };
    const auto gap = [&] { return contentLo() > areaLo || contentHi() < areaHi; };

    // Taken before the drag is added, so whether a slide may add is judged by where the content
    // stood at the start of the step.
    const bool covered = contentLo() < areaLo && contentHi() > areaHi;
    anchor += getDraggedRange(defaultIDCatch, true)[axis] * (gap() ? kRubberBand : 1.0f);
    // A slide stops adding once the content has reached an edge.
    if (covered) anchor += getSlideRange(defaultIDCatch, true)[axis];

    // The anchor that puts the content's edge flush with the area's; it has meaning only when
    // there is a gap. With an area from -50 to 50 and content from -100 to 100, an anchor of -80
    // leaves the high edge at 20, and the target is -50.
    const float target =
        contentLo() > areaLo ? areaLo - lowEdge(s, axis) : areaHi - lowEdge(s, axis) - extent(s, axis);
    if (!gap()) return;
    if (!scrollSpringAction) {
        anchor = target;
        return;
    }
    const int state = getState();
    // The spring waits while the area is pressed or dragged, otherwise it would pull against the
    // finger.
    if (state == TOUCH_PRESS || state == TOUCH_DRAG) return;
    const float step =
        eng::math::clamp01(scrollAlignSpeed) * std::abs(target - anchor) * dt * kFramesPerSecond;
    const float sprung = eng::math::moveTowards(anchor, target, step);
    // Close enough, or too close for a float step to move it: on the edge.
    const bool stuck = step > 0 && sprung == anchor;
    anchor = stuck || std::abs(target - sprung) < kSpringSnap ? target : sprung;
}

// ---- zoom ----

std::optional<float> GTouchScroll::zoomInput(eng::Vec3& centre) const {
    const eng::PlatformKind kind = engine().platform().kind;
    if (kind == eng::PlatformKind::Android || kind == eng::PlatformKind::IPhone) {
        if (getPointerCount() < 2) return std::nullopt;
        const eng::Vec3 now0 = getPointerInWorld(0), now1 = getPointerInWorld(1);
        const eng::Vec3 old0 = getOldPointerInWorld(0), old1 = getOldPointerInWorld(1);
        centre = (now0 + now1) * 0.5f;
        const float before = glm::distance(old0, old1), after = glm::distance(now0, now1);
        if (before == after) return 0.0f; // still a pinch: no scrolling
        const float moved = glm::length(now0 - old0) + glm::length(now1 - old1);
        // Half the sum of both fingers' travel, with the sign taken from whether they moved apart.
        // Two fingers each moving 0.1 outwards give 0.1 times zoomSpeed.
        return zoomSpeed * moved * (after > before ? 0.5f : -0.5f);
    }
    // The centre follows the mouse even when the wheel is still, so a zoom springing back to its
    // limit uses the current mouse position. Without a camera the previous centre remains.
    if (const eng::Camera* cam = useCamera.get()) {
        const eng::Vec2 mouse = engine().input().mousePosition();
        const float depth = glm::distance(cam->transform().position(), transform().position());
        centre = cam->screenToWorldPoint({mouse.x, mouse.y, depth});
    }
    const float wheel = engine().input().scrollWheel();
    if (wheel == 0) return std::nullopt;
    // Only the wheel's direction counts, not its amount: a negative value enlarges by 0.05 times
    // zoomSpeed.
    return (wheel < 0 ? kWheelZoomStep : -kWheelZoomStep) * zoomSpeed;
}

// Returns true when input changed or held the zoom, which makes updateScroll() skip scrolling.
// Springing back to a limit returns false, so the axes can still close gaps in the same frame.
bool GTouchScroll::zoomStep(float dt) {
    eng::Vec3 centre = zoomCenter;
    const std::optional<float> step = zoomInput(centre);
    zoomCenter = centre;
    const bool outside = anchorScale < minZoomScale || anchorScale > maxZoomScale;
    if (step) {
        anchorScale += outside ? *step * 0.5f : *step; // beyond a limit the zoom resists
        clearMoved();
        // std::clamp needs its upper bound not to be below the lower one. If maxZoomScale is
        // smaller than minZoomScale, the minimum is used for both.
        if (!zoomSpringAction)
            anchorScale = std::clamp(anchorScale, minZoomScale, std::max(minZoomScale, maxZoomScale));
        updateZoom();
        return true;
    }
    if (zoomSpringAction && outside) {
        clearMoved();
        const float limit = anchorScale < minZoomScale ? minZoomScale : maxZoomScale;
        anchorScale = eng::math::moveTowards(anchorScale, limit, zoomSpeed * dt);
        updateZoom();
    }
    return false;
}

// The reverse flags affect only where targets are placed. The edge tests go on using the
// unreversed anchorPoint.
eng::Vec2 GTouchScroll::signedAnchor() const {
    return {scrollReverseX ? -anchorPoint.x : anchorPoint.x, scrollReverseY ? -anchorPoint.y : anchorPoint.y};
}

void GTouchScroll::updateZoom() {
    // While the centre stays the same, the offset is worked out afresh from the same starting
    // scale and offset, so repeated steps do not add up rounding.
    if (zoomCenter != zoomCenterStamp) {
        // A new centre: the zoom goes on from where the last one left the content.
        anchorScaleOrigin = anchorScaleOriginStamp;
        zoomOrigin = {zoomOffset, 0};
    }
    const eng::Vec2 a = signedAnchor();
    const eng::Vec3 c = transform().inverseTransformPoint(zoomCenter) - eng::Vec3(a, 0);
    // Shifts the content against its growth. From scale 1 and no offset, with the centre at 10 and
    // the anchor at 0, scale 1.5 gives an offset of -5: a point at 10 grows to 15 and is shifted
    // back to 10.
    const eng::Vec3 offset = zoomOrigin - (anchorScale - anchorScaleOrigin) * c;
    zoomOffset = {offset.x, offset.y};
    zoomCenterStamp = zoomCenter;
    anchorScaleOriginStamp = anchorScale;

    for (size_t i = 0; i < scrollTargets.size() && targetsStamped; ++i) {
        eng::Object* target = scrollTargets[i].target.get();
        if (!target) continue;
        const eng::Vec3 s = targetScaleStamps[i];
        // Built from the stamped scale, so zooming does not compound. The z scale keeps its
        // stamped value.
        target->transform().setLocalScale({s.x * anchorScale, s.y * anchorScale, s.z});
    }
    placeTargets();
}

// ---- targets ----

void GTouchScroll::initScrollTarget() {
    if (targetsStamped || scrollTargets.empty()) return;
    const size_t n = scrollTargets.size();
    targetPositionStamps.assign(n, eng::Vec3(0));
    targetRelativeStamps.assign(n, eng::Vec3(0));
    targetScaleStamps.assign(n, eng::Vec3(1));
    const eng::Vec3 here = transform().position();
    for (size_t i = 0; i < n; ++i) {
        const eng::Object* target = scrollTargets[i].target.get();
        // An empty entry keeps its default stamps, so the stamps stay matched to scrollTargets by
        // index.
        if (!target) continue;
        const eng::Transform* parent = target->transform().parent();
        targetPositionStamps[i] = target->transform().localPosition();
        // This object's position in the space of the target's parent, the point that the target's
        // position is scaled about.
        targetRelativeStamps[i] = parent ? parent->inverseTransformPoint(here) : here;
        targetScaleStamps[i] = target->transform().localScale();
    }
    targetsStamped = true;
}

void GTouchScroll::placeTargets() {
    if (!targetsStamped) return;
    const eng::Vec2 a = signedAnchor();
    for (size_t i = 0; i < scrollTargets.size(); ++i) {
        eng::Object* target = scrollTargets[i].target.get();
        if (!target) continue;
        const float rate = scrollTargets[i].scrollRate;
        const eng::Vec3 rel = targetRelativeStamps[i];
        // With a stamp of 30, rel 10, scale 2, no zoom offset, rate 0.5 and an anchor of 8, x
        // becomes 10 + 20 * 2 + 4 = 54. A rate of 0 leaves a target unmoved by scrolling, though
        // zoom still moves it.
        const eng::Vec3 pos = rel + (targetPositionStamps[i] - rel) * anchorScale +
                              eng::Vec3(zoomOffset.x + rate * a.x, zoomOffset.y + rate * a.y, 0);
        target->transform().setLocalPosition(pos);
    }
}
