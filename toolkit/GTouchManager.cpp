/*
 * Turns the frame's fingers or mouse into one list of pointer records and hands that list to the
 * registered areas. An update has a fixed order: input first, then the list of blocking areas,
 * then the areas themselves, and last both area lists are emptied and the round advances. An area
 * therefore has to register again for each update that should feed it. The round number keeps an
 * area to one entry, and the block hits kept by screen point are shared between areas during the
 * feeding.
 */
#include "toolkit/GTouchManager.h"

#include "engine/core/Engine.h"
#include "engine/render/Texture.h"

#include <algorithm>

eng::Singleton<GTouchManager> GTouchManager::single{"GTouchManager", eng::Singleton<GTouchManager>::PerScene};

GTouchManager* GTouchManager::manager() { return &single.get(); }

// Without this stamp the first update would report the whole time since clock zero as its delta.
void GTouchManager::awake() { timeStamp = engine().clock().realtimeSinceStartup; }

void GTouchManager::registerTouch(GTouch* touch) {
    // The round starts at 1 and an area's registeredRound at 0, so a new area is not mistaken for
    // a registered one. The collector's id is compared too, because two collectors can be at the
    // same round number.
    if (!touch || (touch->registeredRound == round && touch->registeredWith == entityId())) return;
    touch->registeredWith = entityId();
    touch->registeredRound = round;
    allTouchList.push_back(touch);
}

eng::Texture* GTouchManager::getColorTexture() {
    if (!colorTexture) {
        eng::Texture* texture = eng::Texture::create(engine(), 2, 2);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x) texture->setPixel(x, y, eng::Color{1, 1, 1, 1});
        texture->apply();
        colorTexture = texture;
    }
    return colorTexture.get();
}

// The match is on exact coordinates. The result points into blockHits, so use it before the next
// keepBlockHit() or forgetBlockHits().
const float* GTouchManager::keptBlockHit(float x, float y) const {
    for (const BlockHit& hit : blockHits)
        if (hit.x == x && hit.y == y) return &hit.nearest;
    return nullptr;
}

void GTouchManager::keepBlockHit(float x, float y, float nearest) {
    // When the store is full the answer is dropped, and a later keptBlockHit() for that point
    // returns null.
    if (blockHits.size() < kKeptBlockHits) blockHits.push_back({x, y, nearest});
}

std::shared_ptr<GTouch::Pointer> GTouchManager::getPointer() {
    if (pointerPool.empty()) return std::make_shared<GTouch::Pointer>();
    std::shared_ptr<GTouch::Pointer> p = std::move(pointerPool.back());
    pointerPool.pop_back();
    return p;
}

void GTouchManager::recyclePointer(std::shared_ptr<GTouch::Pointer> p) {
    pointerPool.push_back(std::move(p));
}

void GTouchManager::update() {
    const double now = engine().clock().realtimeSinceStartup;
    timeDelta = static_cast<float>(now - timeStamp);
    timeStamp = now;

    if (engine().platform().isTouchPlatform())
        readTouches();
    else
        readMouse();
    collectBlockingAreas();
    forgetBlockHits();
    feedAreas();
    forgetBlockHits();
    layerBlockList.clear();
    allTouchList.clear();
    // Advancing only after the feeding means an area that registers again from its own message is
    // not added twice.
    ++round;
}

void GTouchManager::readTouches() {
    const std::vector<eng::Touch>& touches = engine().input().touches();
    // Records of vanished fingers go first. The index stays put after an erase, since the next
    // record has moved into it.
    for (size_t i = 0; i < allPointerList.size();) {
        const int id = allPointerList[i]->id;
        const bool current = std::any_of(touches.begin(), touches.end(),
                                         [id](const eng::Touch& t) { return t.fingerId == id; });
        if (current) {
            ++i;
            continue;
        }
        recyclePointer(std::move(allPointerList[i]));
        allPointerList.erase(allPointerList.begin() + static_cast<long>(i));
    }
    for (const eng::Touch& touch : touches) {
        auto known = std::find_if(allPointerList.begin(), allPointerList.end(),
                                  [&touch](const auto& p) { return p->id == touch.fingerId; });
        if (known != allPointerList.end()) {
            GTouch::Pointer& p = **known;
            p.phase = touch.phase;
            // The old position must be taken before x and y are overwritten: a finger going from
            // 100 to 130 gets oldX 100. A reused id that has just begun gets 130 for both, so no
            // jump is seen.
            p.oldX = touch.phase == eng::TouchPhase::Began ? touch.position.x : p.x;
            p.oldY = touch.phase == eng::TouchPhase::Began ? touch.position.y : p.y;
            p.x = touch.position.x;
            p.y = touch.position.y;
            continue;
        }
        // A pooled record still holds its last finger's values, so every field is set here.
        std::shared_ptr<GTouch::Pointer> p = getPointer();
        *p = {touch.phase,      touch.fingerId,   touch.position.x,
              touch.position.y, touch.position.x, touch.position.y};
        allPointerList.push_back(std::move(p));
    }
}

void GTouchManager::readMouse() {
    const eng::Input& input = engine().input();
    const eng::Vec2 mouse = input.mousePosition();
    // A released record stays for one update so that areas see Ended, and is dropped here before a
    // new press is added.
    if (!allPointerList.empty() && allPointerList.front()->phase == eng::TouchPhase::Ended)
        allPointerList.clear();
    if (input.mouseButtonDown(0)) {
        allPointerList.push_back(std::make_shared<GTouch::Pointer>(
            GTouch::Pointer{eng::TouchPhase::Began, 0, mouse.x, mouse.y, mouse.x, mouse.y}));
    } else if (input.mouseButton(0) && !allPointerList.empty()) {
        GTouch::Pointer& p = *allPointerList.front();
        // The right side is built in full before the assignment, so p.x and p.y there are still
        // the previous frame's.
        p = {eng::TouchPhase::Moved, p.id, mouse.x, mouse.y, p.x, p.y};
    }
    if (input.mouseButtonUp(0) && !allPointerList.empty()) {
        GTouch::Pointer& p = *allPointerList.front();
        p = {eng::TouchPhase::Ended, p.id, mouse.x, mouse.y, p.x, p.y};
    }
}

void GTouchManager::collectBlockingAreas() {
    std::erase_if(allTouchList, [](const eng::Ref<GTouch>& r) { return !r || r->destroyed(); });
    for (const auto& ref : allTouchList) {
        GTouch* touch = ref.get();
        if (touch->blockDetect && touch->object().activeInHierarchy() && touch->enabled())
            layerBlockList.push_back(ref);
    }
}

void GTouchManager::feedAreas() {
    // By index: a message sent from an area may register or destroy others.
    for (size_t i = 0; i < allTouchList.size(); ++i) {
        GTouch* touch = allTouchList[i].get();
        // Checked again for each area, because a message from an earlier one may have destroyed or
        // disabled it since the list was cleaned.
        if (!touch || touch->destroyed() || !touch->object().activeInHierarchy() || !touch->enabled())
            continue;
        touch->updateTouch(allPointerList);
    }
}
