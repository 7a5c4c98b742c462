// A touch area that scrolls and zooms content. Every pointer inside is tracked as a gesture point
// with its movement per frame and since its press; a released point slides on with friction. The
// driving pointer moves an anchor point within the content's limits, with a rubber band and a
// spring back at the edges (or a hard stop); two fingers on a phone, or the scroll wheel elsewhere,
// zoom about the gesture's centre between two limits with a spring of their own. The anchor and the
// scale place the scroll targets. Gesture points come from a pool of 10 made once.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "toolkit/GTouch.h"

#include <optional>
#include <vector>

namespace eng {
class Object;
}

class GTouchScroll : public GTouch {
    ENG_COMPONENT(GTouchScroll, GTouch)
public:
    // An object the scroller moves; scrollRate below 1 moves it less (parallax).
    struct ScrollObject {
        eng::Ref<eng::Object> target;
        float scrollRate = 1;

        void visitFields(eng::FieldVisitor& v);
    };

    // One tracked pointer, or a released one still sliding. Positions are in world units.
    struct GesturePoint {
        bool isUsing = false;
        bool isDragging = false;
        int id = 0;
        eng::Vec3 oldPoint{0, 0, 0};
        eng::Vec3 distance{0, 0, 0}; // this frame's movement; after release, the slide per frame
        eng::Vec3 pressedStamp{0, 0, 0};
    };

    static constexpr int kPoolSize = 10;

    // Set in the scene.
    std::vector<ScrollObject> scrollTargets;
    eng::Vec2 scrollOrigin{0, 0}; // the content rectangle at scale 1, local units
    eng::Vec2 scrollSize{0, 0};
    bool scrollAxisX = false, scrollAxisY = false;
    bool scrollReverseX = false, scrollReverseY = false;
    bool scrollSpringAction = true; // elastic edges rather than a hard stop
    float scrollMinCM = 0;          // a fresh drag moving less than this per frame does not scroll
    float scrollFriction = 0.05f;   // slide decay per 1/60 s
    float scrollSlideSpeed = 1;     // share of the release movement that slides on
    float scrollAlignSpeed = 0.2f;  // spring back per 1/60 s
    bool autoUpdateScroll = true;
    bool usePinchZoom = false;
    bool zoomSpringAction = true;
    float zoomSpeed = 1; // also the zoom spring's rate, in scale units per second
    float minZoomScale = 0.5f, maxZoomScale = 1.5f;

    GTouchScroll();

    // Setting the anchor brings it back inside the limits at once.
    void setAnchorPointX(float x);
    void setAnchorPointY(float y);
    void setAnchorPoint(float x, float y);
    float getAnchorPointX() const { return anchorPoint.x; }
    float getAnchorPointY() const { return anchorPoint.y; }
    float getAnchorScale() const { return anchorScale; }
    // The pointer that drives scrolling; -1 when none.
    int getDefaultIDCatch() const { return defaultIDCatch; }
    int getGesturePointCount() const { return static_cast<int>(gestureList.size()); }

    // Clamps the anchor into the limits and places the targets.
    void alignRange();
    // One step of zoom and scroll; run after every touch update unless autoUpdateScroll is off.
    void updateScroll();

    // Movements of a gesture point by pointer id, in world units or (local) the area's own units;
    // zero when the point does not exist or is not in the asked phase.
    eng::Vec3 getDraggedRange(int id, bool local) const;
    eng::Vec3 getSlideRange(int id, bool local) const;
    eng::Vec3 getMovedRange(int id, bool local) const;
    eng::Vec3 getDraggedRangeSincePressed(int id, bool local) const;
    eng::Vec3 getDraggedRangeSincePressedInCM(int id) const;
    // The same, for the driving pointer.
    eng::Vec3 getDraggedRange(bool local) const { return getDraggedRange(defaultIDCatch, local); }
    eng::Vec3 getSlideRange(bool local) const { return getSlideRange(defaultIDCatch, local); }
    eng::Vec3 getMovedRange(bool local) const { return getMovedRange(defaultIDCatch, local); }
    eng::Vec3 getDraggedRangeSincePressed(bool local) const {
        return getDraggedRangeSincePressed(defaultIDCatch, local);
    }
    eng::Vec3 getDraggedRangeSincePressedInCM() const {
        return getDraggedRangeSincePressedInCM(defaultIDCatch);
    }

    void stopSlide(int id);
    // Stops the first sliding point.
    void stopSlide();
    // No point has moved, this frame or since its press.
    void clearMoved();
    // The content rectangle: scrollOrigin moved by the zoom, scrollSize times the scale, laid by
    // touchAlign like the area's own rectangle.
    eng::Rect getScrollRange() const;

    void visitFields(eng::FieldVisitor& v) override;

protected:
    using GTouch::updateTouch;
    void awake() override;
    void start() override;
    void updateTouch() override;

private:
    GesturePoint* getGesturePoint();
    GesturePoint* findPoint(int id) const;
    void freePoint(size_t listIndex);
    bool pointerInside(int id) const;
    void trackPointer(int id, eng::Vec3 world);
    void applyDragMinimum(eng::Vec3& movement);
    void slide(GesturePoint& point, float dt) const;
    eng::Vec3 worldToLocal(eng::Vec3 world) const;

    // True when the step zoomed (and scrolling waits for the next step).
    bool zoomStep(float dt);
    // This step's change of scale, or none when there is no zoom gesture; sets the centre.
    std::optional<float> zoomInput(eng::Vec3& centre) const;
    void scrollAxis(int axis, float dt);
    void initScrollTarget();
    void updateZoom();
    void placeTargets();
    eng::Vec2 signedAnchor() const;
    float frameTime() const;

    std::vector<GesturePoint*> gestureList;
    int defaultIDCatch = -1;
    bool overDragMinimum = false;
    eng::Vec2 anchorPoint{0, 0};
    float anchorScale = 1;
    float anchorScaleOrigin = 1;
    float anchorScaleOriginStamp = 1;
    bool targetsStamped = false;
    std::vector<eng::Vec3> targetPositionStamps;
    std::vector<eng::Vec3> targetRelativeStamps;
    std::vector<eng::Vec3> targetScaleStamps;
    eng::Vec2 zoomOffset{0, 0};
    eng::Vec3 zoomCenter{0, 0, 0};
    eng::Vec3 zoomCenterStamp{0, 0, 0};
    eng::Vec3 zoomOrigin{0, 0, 0};
    std::vector<GesturePoint> gesturePool; // kPoolSize points, made on first need, never grown
};
