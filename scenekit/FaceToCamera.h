// Turns its object with the tilting world of the hub's world screen: the farther the object stands
// behind the screen, the more it turns. Outside the menu scene it does nothing.
#pragma once

#include "engine/core/Component.h"

class FaceToCamera : public eng::Component {
    ENG_COMPONENT(FaceToCamera, eng::Component)
public:
    float rotateRate = 0;

protected:
    void start() override;
    void lateUpdate() override;
};
