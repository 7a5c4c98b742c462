/*
 * Turns the pointers of a frame into press, drag, enter, exit, release and click for one touch
 * area, and sends each as a named message to a target object. lateUpdate() refreshes the area's
 * screen corners and registers it with the touch manager; updateTouch() takes the pointer list and
 * runs every pointer through the hit test. That test combines blocking by nearer areas, clipping
 * by enclosing areas, and either a collider ray or the projected rectangle. pointerList holds the
 * pointers now inside and feeds the position queries, while the block-hit cache in the manager is
 * shared by all areas and must be dropped whenever a callback could have changed them.
 */
#include "toolkit/GTouch.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/FieldVisitor.h"
#include "toolkit/GTouchManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kCmPerInch = 2.54f;
// Stands in when the platform reports no density, so the centimetre conversions do not divide by
// zero.
constexpr float kDefaultDpi = 160;

eng::Vec2 xy(eng::Vec3 v) { return {v.x, v.y}; }

// How far the rectangle reaches from the anchor point, as fractions of its width and height.
struct AlignFractions {
    float left, right, top, bottom;
};

AlignFractions fractionsOf(GTouch::Align align) {
    static constexpr float kBefore[3] = {0, 0.5f, 1};
    // Relies on the nine Align values running row by row from 0. Value 5 gives column 2 and row 1:
    // the rectangle lies wholly to the left of the anchor and is split evenly above and below it.
    const int column = static_cast<int>(align) % 3; // left, centre, right
    const int row = static_cast<int>(align) / 3;    // top, middle, bottom
    return {kBefore[column], 1 - kBefore[column], kBefore[row], 1 - kBefore[row]};
}

} // namespace

GTouch::ScreenBounds GTouch::boundsOf(const std::array<eng::Vec2, 4>& quad) {
    ScreenBounds b{quad[0].x, quad[0].x, quad[0].y, quad[0].y, 0, true};
    for (const eng::Vec2 p : quad) {
        b.usable = b.usable && !std::isnan(p.x) && !std::isnan(p.y);
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y);
        b.maxY = std::max(b.maxY, p.y);
    }
    // The margin grows with the coordinates, as float rounding does: corners from 100 to 300 give
    // about 0.04 pixels. The added 1 keeps it above zero near the origin.
    b.slack = 1e-4f * (std::abs(b.minX) + std::abs(b.maxX) + 1);
    return b;
}

bool GTouch::ScreenBounds::mayHold(float x, float y) const {
    // The edge test counts an edge when y is above one end and not above the other; an x outside
    // the corners' span (by more than the crossing's rounding) crosses an even number of edges.
    // Corners that are not numbers leave it to the edge test.
    if (!usable) return true;
    // Half open like the edge test: a point on minY is out and a point on maxY may be in.
    if (y <= minY || y > maxY) return false;
    return !(x < minX - slack || x > maxX + slack);
}

// ---- life cycle ----

void GTouch::resetState() {
    touchState = TOUCH_NONE;
    touchStateTemp = TOUCH_NONE;
    // Pointers seen before a disable are not inside any more: the area was not fed their release.
    // Nor is their press: a finger held through a hide and show must not click on release.
    pointerList.clear();
    // -1 means that no press is under way; zero or more is the time since the press began.
    pressTimeCount = -1;
}

void GTouch::awake() { resetState(); }
void GTouch::onEnable() { resetState(); }
void GTouch::onDisable() { resetState(); }

void GTouch::lateUpdate() {
    // The range comes first, so the area is registered with corners that match its present
    // transform and camera.
    updateRange();
    GTouchManager::manager()->registerTouch(this);
}

void GTouch::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("useCamera", useCamera);
    v("blockDetect", blockDetect);
    v("crossParent", crossParent);
    v("useCollider", useCollider);
    v("touchCollider", touchCollider);
    v("touchAlign", touchAlign);
    v("touchOrigin", touchOrigin);
    v("touchSize", touchSize);
    v("callBackTarget", callBackTarget);
    v("callBackOnPress", callBackOnPress);
    v("callBackOnDrag", callBackOnDrag);
    v("callBackOnRelease", callBackOnRelease);
    v("callBackOnClick", callBackOnClick);
    v("callBackOnEnter", callBackOnEnter);
    v("callBackOnExit", callBackOnExit);
}

// ---- shape ----

eng::Camera* GTouch::camera() const {
    // The assigned camera wins, then the main one, then the first orthographic one; null is
    // possible, and callers must check for it.
    if (eng::Camera* chosen = useCamera.get()) return chosen;
    if (eng::Camera* main = eng::Camera::main()) return main;
    for (eng::Camera* c : eng::Camera::allCameras())
        if (c->orthographic) return c;
    return nullptr;
}

eng::Collider* GTouch::getCollider() const {
    if (eng::Collider* c = touchCollider.get()) return c;
    return object().getComponent<eng::Collider>();
}

void GTouch::updateRange() {
    eng::Camera* cam = camera();
    // Storing the result makes a fallback choice stick: the same camera is used for as long as it
    // exists, even if another becomes the main one.
    useCamera = cam;
    if (useCollider && !touchCollider) touchCollider = getCollider();
    if (!cam || useCollider) return;
    const RangeInputs inputs = rangeInputs(*cam);
    // Projecting the corners is skipped while nothing they depend on has changed.
    if (inputs == rangeInputsUsed) return;
    computeRange(*cam);
    rangeInputsUsed = inputs;
}

GTouch::RangeInputs GTouch::rangeInputs(const eng::Camera& cam) const {
    // Each value that computeRange() reads must have an entry here; a new one left out would leave
    // stale corners after it changes.
    return {cam.entityId(),
            cam.transform().worldVersion(),
            transform().worldVersion(),
            cam.orthographic,
            cam.orthographicSize,
            cam.fieldOfView,
            cam.nearClipPlane,
            cam.aspect(),
            cam.pixelRect(),
            touchOrigin,
            touchSize,
            touchAlign};
}

void GTouch::computeRange(const eng::Camera& cam) {
    const eng::Transform& t = transform();
    const eng::Vec3 scale = t.lossyScale();
    // The rectangle is spread along the camera's right and up axes, so the object's rotation has
    // no effect on it, only its position and scale. A touchSize.x of 2 under a scale of 3 spans 6
    // world units.
    const eng::Vec3 right = cam.transform().right();
    const eng::Vec3 up = cam.transform().up();
    const eng::Vec3 anchor =
        t.position() + right * (touchOrigin.x * scale.x) + up * (touchOrigin.y * scale.y);
    const eng::Vec3 across = right * (touchSize.x * scale.x);
    const eng::Vec3 along = up * (touchSize.y * scale.y);
    const AlignFractions f = fractionsOf(touchAlign);
    leftTop = anchor - across * f.left + along * f.top;
    rightTop = anchor + across * f.right + along * f.top;
    rightBottom = anchor + across * f.right - along * f.bottom;
    leftBottom = anchor - across * f.left - along * f.bottom;

    positionInScreen = xy(cam.worldToScreenPoint(anchor));
    sLeftTop = xy(cam.worldToScreenPoint(leftTop));
    sRightTop = xy(cam.worldToScreenPoint(rightTop));
    sRightBottom = xy(cam.worldToScreenPoint(rightBottom));
    sLeftBottom = xy(cam.worldToScreenPoint(leftBottom));
    touchSizeInScreen = {sRightBottom.x - sLeftTop.x, sRightTop.y - sLeftBottom.y};
    screenBounds = boundsOf({sLeftTop, sRightTop, sRightBottom, sLeftBottom});
    // Measured from the origin of the view ray through the anchor. blockedAt() compares these
    // distances between areas, and the smaller one is in front.
    cameraDistance = glm::distance(cam.screenPointToRay({positionInScreen, 0}).origin, anchor);
}

eng::Rect GTouch::getTouchRange() const {
    const float w = touchSize.x, h = touchSize.y;
    const AlignFractions f = fractionsOf(touchAlign);
    // Local units are y up: the top row of anchors has the rectangle below the anchor point.
    return {touchOrigin.x - w * f.left, touchOrigin.y - h * f.bottom, w, h};
}

// ---- hit test ----

bool GTouch::isInRange(float x, float y, bool onlyArea, bool checkCross) const {
    // onlyArea leaves out blocking. The search for blocking areas passes true, since otherwise two
    // blocking areas would keep asking about each other without end.
    if (!onlyArea && blockDetect && blockedAt(x, y)) return false;
    if (checkCross && outsideEnclosingArea(x, y)) return false;
    return useCollider ? colliderHit(x, y) : rectangleHit(x, y);
}

bool GTouch::blockedAt(float x, float y) const {
    GTouchManager* collector = GTouchManager::managerIfAny();
    if (!collector || collector->getLayerBlockList().empty()) return false;
    // The nearest blocking distance depends on the point and not on the asking area, so one search
    // serves further areas tested at the same point.
    if (const float* kept = collector->keptBlockHit(x, y)) return *kept < cameraDistance;
    const float nearest = nearestBlockingHit(collector->getLayerBlockList(), x, y);
    collector->keepBlockHit(x, y, nearest);
    return nearest < cameraDistance; // never this area itself: it is not nearer than itself
}

float GTouch::nearestBlockingHit(const std::vector<eng::Ref<GTouch>>& blocking, float x, float y) {
    // Infinity stands for no blocking area at this point, and no distance is greater, so nothing
    // counts as blocked.
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& ref : blocking) {
        const GTouch* other = ref.get();
        // The distance is compared first, which spares the hit test for areas that could not
        // become the nearest.
        if (other && other->cameraDistance < nearest && other->isInRange(x, y, true, other->crossParent))
            nearest = other->cameraDistance;
    }
    return nearest;
}

bool GTouch::outsideEnclosingArea(float x, float y) const {
    // Only the closest ancestor with an area is asked, but it is asked with checkCross set, so it
    // asks its own ancestor in turn. A point must therefore lie in every enclosing area up to the
    // root.
    for (const eng::Object* o = object().parent(); o; o = o->parent())
        if (const GTouch* enclosing = o->getComponent<GTouch>())
            return !enclosing->isInRange(x, y, true, true);
    return false;
}

bool GTouch::colliderHit(float x, float y) const {
    const eng::Collider* collider = getCollider();
    const eng::Camera* cam = camera();
    if (!collider || !cam) return false;
    return collider->raycast(cam->screenPointToRay({x, y, 0}), cam->farClipPlane);
}

bool GTouch::rectangleHit(float x, float y) const {
    if (touchSize.x == 0 || touchSize.y == 0 || !screenBounds.mayHold(x, y)) return false;
    auto& quad = screenPointsTemp;
    quad = {sLeftTop, sRightTop, sRightBottom, sLeftBottom};
    // Even-odd rule: count the edges crossed by a ray from the point towards +x.
    bool inside = false;
    for (size_t i = 0, j = quad.size() - 1; i < quad.size(); j = i++) {
        const eng::Vec2 a = quad[i], b = quad[j];
        // Skips edges with both ends on the same side of y. This also drops horizontal edges, so
        // the division below never has a zero divisor.
        if ((a.y < y) == (b.y < y)) continue;
        const float crossingX = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        // For a square from 0 to 10, the point 5, 5 lies left of the crossing at 10 only, one
        // flip, so inside; 12, 5 lies left of none, so outside.
        if (x < crossingX) inside = !inside;
    }
    return inside;
}

// ---- state update ----

void GTouch::updateTouch(const PointerList& allPointerList) {
    if (pressTimeCount >= 0)
        if (const GTouchManager* collector = GTouchManager::managerIfAny())
            pressTimeCount += collector->getTimeDelta();
    // An empty list means that no pointer is left, so any still held here are dropped even if
    // their release was never seen.
    if (allPointerList.empty()) pointerList.clear();

    bool handled = false;
    for (const auto& p : allPointerList) {
        switch (p->phase) {
        case eng::TouchPhase::Began:
            handled |= pointerPressed(p);
            break;
        case eng::TouchPhase::Moved:
        case eng::TouchPhase::Stationary:
            handled |= pointerDragged(p);
            break;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Canceled:
            handled |= pointerReleased(p);
            break;
        }
    }
    if (!handled) {
        // A click becomes the state on the first later pass that handles nothing. The states after
        // a tap run RELEASE, then CLICK, then NONE, and the press time is cleared only with NONE.
        if (touchStateTemp != TOUCH_NONE) {
            touchState = touchStateTemp;
            touchStateTemp = TOUCH_NONE;
        } else {
            touchState = TOUCH_NONE;
            pressTimeCount = -1;
        }
    }
    // A subclass's hook may move, hide or destroy areas: what blocks where is asked afresh around it.
    const bool plainArea = &table() == &GTouch::staticClassInfo();
    if (!plainArea) forgetBlockHits();
    updateTouch();
    if (!plainArea) forgetBlockHits();
}

bool GTouch::pointerPressed(const std::shared_ptr<Pointer>& p) {
    if (!isInRange(p->x, p->y, false) || holds(p.get())) return false;
    // Added before the check for a further finger, so that finger can be queried although it sends
    // no press and does not restart the press time.
    pointerList.push_back(p);
    if (touchState == TOUCH_PRESS || touchState == TOUCH_DRAG) return false; // a further finger
    pressTimeCount = 0;
    touchState = TOUCH_PRESS;
    send(callBackOnPress);
    return true;
}

bool GTouch::pointerDragged(const std::shared_ptr<Pointer>& p) {
    if (isInRange(p->x, p->y, false)) {
        touchState = TOUCH_DRAG;
        // A pointer that was outside before and is not yet held has just come in. It is stored
        // before the message goes out, so the receiver can query it; enter and drag are both sent,
        // and the state stays ENTER for this pass.
        if (isOutRange(p->oldX, p->oldY) && !holds(p.get())) {
            pointerList.push_back(p);
            touchState = TOUCH_ENTER;
            send(callBackOnEnter);
        }
        send(callBackOnDrag);
        return true;
    }
    // Outside both before and now: the pointer does not concern this area.
    if (isOutRange(p->oldX, p->oldY)) return false;
    // Here the pointer is removed before the message, so it is no longer in the list when the exit
    // callback runs.
    release(p.get());
    touchState = TOUCH_EXIT;
    send(callBackOnExit);
    return true;
}

bool GTouch::pointerReleased(const std::shared_ptr<Pointer>& p) {
    bool handled = false;
    if (isInRange(p->x, p->y, false)) {
        touchState = TOUCH_RELEASE;
        send(callBackOnRelease);
        // A click needs a press that began on this area. A finger that slid in from outside finds
        // -1 here and gets the release alone.
        if (pressTimeCount != -1) {
            touchStateTemp = TOUCH_CLICK;
            send(callBackOnClick);
        }
        handled = true;
    }
    // Removed after the messages, so release and click callbacks can still read its position, and
    // removed as well when it was lifted outside.
    release(p.get());
    return handled;
}

bool GTouch::holds(const Pointer* p) const {
    return std::any_of(pointerList.begin(), pointerList.end(),
                       [p](const auto& held) { return held.get() == p; });
}

void GTouch::release(const Pointer* p) {
    std::erase_if(pointerList, [p](const auto& held) { return held.get() == p; });
}

void GTouch::send(const std::string& method) const {
    if (method.empty()) return;
    eng::Object* target = callBackTarget.get();
    if (!target || target->destroyed()) return;
    target->sendMessage(method);
    // The receiver may have moved, hidden or destroyed areas, so cached blocking distances no
    // longer hold.
    forgetBlockHits();
}

void GTouch::forgetBlockHits() {
    if (GTouchManager* collector = GTouchManager::managerIfAny()) collector->forgetBlockHits();
}

// ---- pointer queries ----

const GTouch::Pointer* GTouch::pointerAt(int index) const {
    if (index < 0 || index >= getPointerCount()) return nullptr;
    return pointerList[static_cast<size_t>(index)].get();
}

const GTouch::Pointer* GTouch::pointerWithId(int id) const {
    for (const auto& p : pointerList)
        if (p->id == id) return p.get();
    return nullptr;
}

int GTouch::getPointerID(int index) const {
    const Pointer* p = pointerAt(index);
    return p ? p->id : -1;
}

eng::Vec2 GTouch::getPointerInScreen(int index) const {
    // A missing pointer gives 0, 0, which is also a real screen position; check getPointerCount()
    // first when the difference matters.
    const Pointer* p = pointerAt(index);
    return p ? eng::Vec2{p->x, p->y} : eng::Vec2{0, 0};
}

eng::Vec2 GTouch::getPointerInScreenWithID(int id) const {
    const Pointer* p = pointerWithId(id);
    return p ? eng::Vec2{p->x, p->y} : eng::Vec2{0, 0};
}

eng::Vec3 GTouch::unproject(float x, float y) const {
    const eng::Camera* cam = camera();
    if (!cam) return {0, 0, 0};
    // Uses the straight distance from the camera to the object as depth. The queries by index take
    // this way and those by id take planePoint(), so results of the two kinds should not be mixed
    // in one drag offset.
    const float depth = glm::distance(cam->transform().position(), transform().position());
    return cam->screenToWorldPoint({x, y, depth});
}

eng::Vec3 GTouch::planePoint(float x, float y) const {
    const eng::Camera* cam = camera();
    if (!cam) return {0, 0, 0};
    // Shifts the object's position by the offset between two ray origins, one through the pointer
    // and one through the area's screen position. A pointer exactly on that screen position gives
    // the object's own position.
    const eng::Vec3 through = cam->screenPointToRay({x, y, 0}).origin;
    const eng::Vec3 anchor = cam->screenPointToRay({getPositionInScreen(), 0}).origin;
    return transform().position() + (through - anchor);
}

eng::Vec3 GTouch::getPointerInWorld(int index) const {
    const Pointer* p = pointerAt(index);
    return p ? unproject(p->x, p->y) : eng::Vec3{0, 0, 0};
}

eng::Vec3 GTouch::getOldPointerInWorld(int index) const {
    const Pointer* p = pointerAt(index);
    return p ? unproject(p->oldX, p->oldY) : eng::Vec3{0, 0, 0};
}

eng::Vec3 GTouch::getPointerInWorldWithID(int id) const {
    const Pointer* p = pointerWithId(id);
    return p ? planePoint(p->x, p->y) : eng::Vec3{0, 0, 0};
}

eng::Vec3 GTouch::getOldPointerInWorldWithID(int id) const {
    const Pointer* p = pointerWithId(id);
    return p ? planePoint(p->oldX, p->oldY) : eng::Vec3{0, 0, 0};
}

eng::Vec3 GTouch::toLocal(const Pointer* p, eng::Vec3 world) const {
    // The pointer is checked again because the zero vector returned for a missing one would turn
    // into some other local point when transformed.
    return p ? transform().inverseTransformPoint(world) : eng::Vec3{0, 0, 0};
}

eng::Vec3 GTouch::getPointerInLocal(int index) const {
    return toLocal(pointerAt(index), getPointerInWorld(index));
}

eng::Vec3 GTouch::getOldPointerInLocal(int index) const {
    return toLocal(pointerAt(index), getOldPointerInWorld(index));
}

eng::Vec3 GTouch::getPointerInLocalWithID(int id) const {
    return toLocal(pointerWithId(id), getPointerInWorldWithID(id));
}

eng::Vec3 GTouch::getOldPointerInLocalWithID(int id) const {
    return toLocal(pointerWithId(id), getOldPointerInWorldWithID(id));
}

eng::Vec2 GTouch::getPositionInScreen() const {
    // Collider areas keep no projected corners, so the object's position is projected on each
    // call.
    if (!useCollider) return positionInScreen;
    const eng::Camera* cam = camera();
    return cam ? xy(cam->worldToScreenPoint(transform().position())) : eng::Vec2{0, 0};
}

eng::Vec2 GTouch::getTouchSizeInScreen() const { return useCollider ? eng::Vec2{0, 0} : touchSizeInScreen; }

// ---- centimetres ----

float GTouch::dpi() {
    const float reported = eng::Engine::current().platform().dpi;
    return reported > 0 ? reported : kDefaultDpi;
}

float GTouch::screenHeight() { return static_cast<float>(eng::Engine::current().platform().screenHeight); }

float GTouch::WorldPixelToCM(float worldPixels) const {
    const eng::Camera* cam = camera();
    // An orthographic camera shows twice its orthographicSize in height, which is the world height
    // that fills the screen.
    return cam ? WorldPixelToCM(worldPixels, 2 * cam->orthographicSize) : 0;
}

float GTouch::WorldPixelToCM(float worldPixels, float worldHeight) {
    if (worldHeight == 0) return 0;
    // World units become pixels, then inches, then centimetres. On a screen 800 pixels high
    // showing 10 units at 160 dpi, 2 units are 160 pixels, or 2.54 cm.
    return screenHeight() * worldPixels / worldHeight / dpi() * kCmPerInch;
}

float GTouch::ScreenPixelToCM(float screenPixels) { return screenPixels / dpi() * kCmPerInch; }

float GTouch::CMToWorldPixel(float cm) const {
    const eng::Camera* cam = camera();
    return cam ? CMToWorldPixel(cm, 2 * cam->orthographicSize) : 0;
}

float GTouch::CMToWorldPixel(float cm, float worldHeight) {
    const float height = screenHeight();
    // The reverse of WorldPixelToCM(): with the same screen, 2.54 cm gives 2 units back. A screen
    // height of zero yields 0 instead of a division by zero.
    return height > 0 ? cm / kCmPerInch * dpi() * worldHeight / height : 0;
}

float GTouch::CMToScreenPixel(float cm) { return cm / kCmPerInch * dpi(); }
