/*
 * Sorts each overlap by who owns the other collider and passes it to the owning sprite.
 */
#include "scenekit/GCollider.h"

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "scenekit/GSprite.h"

void GCollider::onTriggerStay(eng::Collider& other) {
    GSprite* master = masterSprite.get();
    if (!master) return;
    GCollider* otherCollider = other.object().getComponent<GCollider>();
    // A GCollider whose masterSprite is not set is treated like a foreign collider without one.
    if (!otherCollider || !otherCollider->masterSprite) {
        if (eng::Collider* own = object().getComponent<eng::Collider>())
            master->notifyCollisionNative(*own, other);
        return;
    }
    // Two colliders of one sprite never hit each other.
    if (otherCollider->masterSprite != master) master->notifyCollision(*this, *otherCollider);
}
