// The touch collector of a scene, on the object "GTouchManager" (made by the first area that
// registers in a scene, gone with it). Once a frame it reads the touches (Android, iPhone, Windows
// Phone) or mouse button 0 (elsewhere) into one list of pointer records, then feeds every area that
// registered in the previous frame's late step, in registration order. Records are pooled on touch
// devices, so a steady frame allocates nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "toolkit/GTouch.h"

#include <memory>
#include <vector>

namespace eng {
class Texture;
}

class GTouchManager : public eng::Component {
    ENG_COMPONENT(GTouchManager, eng::Component)
public:
    // The collector of the current scene, made on first use.
    static GTouchManager* manager();
    // The collector of the current scene if there is one; never makes one.
    static GTouchManager* managerIfAny() { return single.ifAny(); }

    // Adds the area to the next update's list, once.
    void registerTouch(GTouch* touch);
    // A 2 x 2 white texture for debug drawing, made on first use.
    eng::Texture* getColorTexture();

    // Real seconds since the previous update.
    float getTimeDelta() const { return timeDelta; }
    const GTouch::PointerList& getAllPointers() const { return allPointerList; }
    // The blocking areas of the update in progress (empty outside it).
    const std::vector<eng::Ref<GTouch>>& getLayerBlockList() const { return layerBlockList; }
    // The distance to its camera of the nearest blocking area that covers a screen point, as kept
    // earlier in the update in progress; null when not kept. Kept answers hold until an area's
    // message or hook may have moved, hidden or destroyed areas (forgetBlockHits).
    const float* keptBlockHit(float x, float y) const;
    void keepBlockHit(float x, float y, float nearest);
    void forgetBlockHits() { blockHits.clear(); }

protected:
    void awake() override;
    void update() override;

private:
    std::shared_ptr<GTouch::Pointer> getPointer();
    void recyclePointer(std::shared_ptr<GTouch::Pointer> p);
    void readTouches();
    void readMouse();
    void collectBlockingAreas();
    void feedAreas();

    struct BlockHit {
        float x, y, nearest;
    };
    static constexpr size_t kKeptBlockHits = 16; // a few fingers, now and a frame before

    static eng::Singleton<GTouchManager> single;

    uint64_t round = 1; // counts the updates: an area registered in this round is in allTouchList
    float timeDelta = 0;
    double timeStamp = 0;
    GTouch::PointerList allPointerList;
    GTouch::PointerList pointerPool;
    std::vector<eng::Ref<GTouch>> allTouchList;
    std::vector<eng::Ref<GTouch>> layerBlockList;
    std::vector<BlockHit> blockHits;
    eng::Ref<eng::Texture> colorTexture;
};
