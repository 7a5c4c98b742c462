// A touch area: turns the screen's pointers into a per-frame state of its own (none, press, drag,
// release, click, enter, exit) and optional messages by method name. Its shape is a rectangle laid
// in the camera's plane around the object, projected to the screen every frame, or the object's
// collider, hit by a ray from the camera. Each late step it registers with the scene's collector
// (GTouchManager), which feeds it in its next update; a blocking area hides farther blocking areas,
// and crossParent clips it to the nearest enclosing area.
// Subclasses hook in through updateTouch() (no arguments), run after every state update; overriding
// it hides the collector's updateTouch(list), so they add `using GTouch::updateTouch;`. They declare
// their own class table (ENG_COMPONENT): the collector keeps what blocks where through an update
// and asks afresh around the hooks of classes other than GTouch, and after every message.
// The screen rectangle is recomputed only when the area's or its camera's world state, the camera's
// projection or the area's origin, size or anchor changed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Camera;
class Collider;
} // namespace eng

class GTouch : public eng::Component {
    ENG_COMPONENT(GTouch, eng::Component)
public:
    // One finger (or the mouse, id 0), as the collector saw it this frame. Records are pooled by the
    // collector and shared with the areas the finger is inside.
    struct Pointer {
        eng::TouchPhase phase = eng::TouchPhase::Began;
        int id = 0;
        float x = 0, y = 0;       // screen pixels, y up
        float oldX = 0, oldY = 0; // the frame before; equal to x, y on the frame it went down
    };
    using PointerList = std::vector<std::shared_ptr<Pointer>>;

    // Where the anchor point sits on the rectangle.
    enum class Align {
        TopLeft,
        TopCenter,
        TopRight,
        MidLeft,
        MidCenter,
        MidRight,
        BotLeft,
        BotCenter,
        BotRight
    };

    static constexpr int TOUCH_NONE = 0;
    static constexpr int TOUCH_PRESS = 1;
    static constexpr int TOUCH_DRAG = 2;
    static constexpr int TOUCH_RELEASE = 3;
    static constexpr int TOUCH_CLICK = 4;
    static constexpr int TOUCH_ENTER = 5;
    static constexpr int TOUCH_EXIT = 6;

    // Set in the scene or by the area's creator.
    eng::Ref<eng::Camera> useCamera; // chosen automatically when null
    bool blockDetect = false;
    bool crossParent = false;
    bool useCollider = false;
    eng::Ref<eng::Collider> touchCollider; // taken from the object on first need
    Align touchAlign = Align::MidCenter;
    eng::Vec2 touchOrigin{0, 0}; // local units along the camera's right and up
    eng::Vec2 touchSize{0, 0};   // times the object's world scale
    eng::Ref<eng::Object> callBackTarget;
    std::string callBackOnPress, callBackOnDrag, callBackOnRelease, callBackOnClick, callBackOnEnter,
        callBackOnExit;

    GTouch() = default;

    int getState() const { return touchState; }
    float getTimeSincePressed() const { return pressTimeCount; }
    int getPointerCount() const { return static_cast<int>(pointerList.size()); }
    // -1 for any index outside the list of pointers inside.
    int getPointerID(int index) const;
    eng::Vec2 getPointerInScreen(int index) const;
    eng::Vec2 getPointerInScreenWithID(int id) const;
    eng::Vec3 getPointerInWorld(int index) const;
    eng::Vec3 getOldPointerInWorld(int index) const;
    eng::Vec3 getPointerInWorldWithID(int id) const;
    eng::Vec3 getOldPointerInWorldWithID(int id) const;
    eng::Vec3 getPointerInLocal(int index) const;
    eng::Vec3 getOldPointerInLocal(int index) const;
    eng::Vec3 getPointerInLocalWithID(int id) const;
    eng::Vec3 getOldPointerInLocalWithID(int id) const;
    eng::Vec2 getPositionInScreen() const;
    eng::Vec2 getTouchSizeInScreen() const;
    // The rectangle in local units (y up), from the origin, the size and the anchor.
    eng::Rect getTouchRange() const;
    float getCameraDistance() const { return cameraDistance; }

    // Centimetre conversions; a screen that reports dpi 0 counts as 160 dpi.
    float WorldPixelToCM(float worldPixels) const;
    static float WorldPixelToCM(float worldPixels, float worldHeight);
    static float ScreenPixelToCM(float screenPixels);
    float CMToWorldPixel(float cm) const;
    static float CMToWorldPixel(float cm, float worldHeight);
    static float CMToScreenPixel(float cm);

    // The state update, called by the collector with this frame's pointers.
    void updateTouch(const PointerList& allPointerList);

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;
    // Run after every state update, for subclasses.
    virtual void updateTouch() {}

    // The camera that sees the area: useCamera, else the main camera, else the first orthographic
    // one (the choice is stored).
    eng::Camera* camera() const;
    eng::Collider* getCollider() const;
    void updateRange();
    bool isInRange(float x, float y, bool onlyArea) const { return isInRange(x, y, onlyArea, crossParent); }
    bool isInRange(float x, float y, bool onlyArea, bool checkCross) const;
    bool isOutRange(float x, float y) const { return !isInRange(x, y, false, crossParent); }

    eng::Vec3 leftTop{0}, rightTop{0}, rightBottom{0}, leftBottom{0};
    eng::Vec2 sLeftTop{0}, sRightTop{0}, sRightBottom{0}, sLeftBottom{0};
    eng::Vec2 positionInScreen{0};
    eng::Vec2 touchSizeInScreen{0};
    int touchState = TOUCH_NONE;
    int touchStateTemp = TOUCH_NONE;
    PointerList pointerList;   // the pointers now inside, in arrival order
    float pressTimeCount = -1; // seconds since the press; -1 when not pressed
    float cameraDistance = 0;

private:
    // What the screen corners were computed from: the area's and its camera's world state, the
    // camera's projection and the area's own shape fields.
    struct RangeInputs {
        eng::EntityId cameraId;
        uint64_t cameraVersion = 0, ownVersion = 0; // 0: never computed
        bool orthographic = false;
        float orthographicSize = 0, fieldOfView = 0, nearClipPlane = 0, aspect = 0;
        eng::Rect pixelRect;
        eng::Vec2 origin{0}, size{0};
        Align align = Align::MidCenter;
        bool operator==(const RangeInputs&) const = default;
    };
    // The corners' span on the screen: points outside it are not inside the quadrilateral.
    struct ScreenBounds {
        float minX = 0, maxX = 0, minY = 0, maxY = 0, slack = 0;
        bool usable = false; // false: some corner is not a number
        bool mayHold(float x, float y) const;
    };
    static ScreenBounds boundsOf(const std::array<eng::Vec2, 4>& quad);
    RangeInputs rangeInputs(const eng::Camera& cam) const;
    void computeRange(const eng::Camera& cam);
    void resetState();
    bool pointerPressed(const std::shared_ptr<Pointer>& p);
    bool pointerDragged(const std::shared_ptr<Pointer>& p);
    bool pointerReleased(const std::shared_ptr<Pointer>& p);
    bool holds(const Pointer* p) const;
    void release(const Pointer* p);
    void send(const std::string& method) const;
    bool blockedAt(float x, float y) const;
    // The distance of the nearest of the blocking areas that covers the point; infinity for none.
    static float nearestBlockingHit(const std::vector<eng::Ref<GTouch>>& blocking, float x, float y);
    static void forgetBlockHits();
    bool outsideEnclosingArea(float x, float y) const;
    bool colliderHit(float x, float y) const;
    bool rectangleHit(float x, float y) const;
    const Pointer* pointerAt(int index) const;
    const Pointer* pointerWithId(int id) const;
    eng::Vec3 unproject(float x, float y) const;
    eng::Vec3 planePoint(float x, float y) const;
    eng::Vec3 toLocal(const Pointer* p, eng::Vec3 world) const;
    static float dpi();
    static float screenHeight();

    mutable std::array<eng::Vec2, 4> screenPointsTemp{}; // the hit test's quadrilateral, made once
    RangeInputs rangeInputsUsed; // of the corners above
    ScreenBounds screenBounds;
    // The collector and its round (one per update) this area last registered in.
    friend class GTouchManager;
    eng::EntityId registeredWith;
    uint64_t registeredRound = 0;
};
