// The trigger collider of one collision of one sprite action, on a child object of the sprite. The
// sprite writes the three owner fields each time it switches the collider on; each physics step of an
// overlap this hands the contact to its sprite: a hit test against another sprite's collider, or a
// native contact with a collider that belongs to no sprite collision.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class GSprite;

class GCollider : public eng::Component {
    ENG_COMPONENT(GCollider, eng::Component)
public:
    eng::Ref<GSprite> masterSprite;
    std::string actionName;
    std::string collisionName;

protected:
    void onTriggerStay(eng::Collider& other) override;
};
