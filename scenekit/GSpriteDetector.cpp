/*
 * Trigger callbacks add and remove sprites, and the getters read the same list by index. An entry
 * stays until its sprite leaves the sphere, its reference goes empty or setActive clears the list.
 * The nearest query reorders that shared list, so the indices given to getTarget can mean other
 * sprites afterwards.
 */
#include "scenekit/GSpriteDetector.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/FieldVisitor.h"
#include "scenekit/GSprite.h"

#include <algorithm>
#include <utility>

void GSpriteDetector::visitFields(eng::FieldVisitor& v) {
    Super::visitFields(v);
    v("detectTargetTags", detectTargetTags);
}

void GSpriteDetector::setDetectRange(float range) {
    auto* sphere = object().getComponent<eng::SphereCollider>();
    if (!sphere) {
        eng::Log::write("GSpriteDetector: no sphere collider on " + object().name() +
                        " for the detect range");
        return;
    }
    sphere->radius = range;
}

// Clears the list when switching on as well as off, so each start begins with no targets from
// before.
void GSpriteDetector::setActive(bool isActive) {
    object().setActive(isActive);
    spriteList.clear();
}

GSprite* GSpriteDetector::getTarget(int index) const {
    if (index < 0 || index >= getTargetCount()) return nullptr;
    return spriteList[size_t(index)].get();
}

GSprite* GSpriteDetector::getTargetAtNear(int priority) {
    if (priority < 0 || priority >= getTargetCount()) return nullptr;
    // Sorting also drops empty references, so the list may now be shorter than when priority was
    // checked; getTarget checks the index again.
    sortByDistance();
    return getTarget(priority);
}

void GSpriteDetector::update() { dropDestroyed(); }

void GSpriteDetector::dropDestroyed() {
    std::erase_if(spriteList, [](const eng::Ref<GSprite>& s) { return !s; });
}

// A bubble sort, so that sprites at equal distances keep their order.
void GSpriteDetector::sortByDistance() {
    dropDestroyed();
    const eng::Vec3 here = transform().position();
    auto distance = [&](const eng::Ref<GSprite>& s) {
        return glm::distance(s->transform().position(), here);
    };
    // With three sprites n takes the values 2 and 1: pairs (0,1) and (1,2) are compared, then
    // (0,1). An empty list fails the test at once.
    for (size_t n = spriteList.size(); n-- > 1;)
        for (size_t i = 0; i < n; ++i)
            if (distance(spriteList[i]) > distance(spriteList[i + 1]))
                std::swap(spriteList[i], spriteList[i + 1]);
}

bool GSpriteDetector::accepts(const GSprite& sprite) const {
    return std::find(detectTargetTags.begin(), detectTargetTags.end(), sprite.detectTag) !=
           detectTargetTags.end();
}

bool GSpriteDetector::listed(const GSprite& sprite) const {
    return std::any_of(spriteList.begin(), spriteList.end(),
                       [&](const eng::Ref<GSprite>& s) { return s == &sprite; });
}

void GSpriteDetector::onTriggerEnter(eng::Collider& other) {
    GSprite* sprite = other.object().getComponent<GSprite>();
    if (sprite && !listed(*sprite) && accepts(*sprite)) spriteList.emplace_back(sprite);
}

// Tags are not checked here, so a sprite whose tag changed while it was inside is still removed.
void GSpriteDetector::onTriggerExit(eng::Collider& other) {
    if (GSprite* sprite = other.object().getComponent<GSprite>())
        std::erase_if(spriteList, [&](const eng::Ref<GSprite>& s) { return s == sprite; });
}
