// Touch areas for the scene builders (the widget builders of engine/ui cannot know the toolkit's GTouch).
#pragma once

#include "engine/core/Math.h"

#include <string>

class GTouch;
class GTouchScroll;

namespace eng {
class Camera;
class Object;
} // namespace eng

namespace quiz {

class TouchAreaBuilder {
public:
    // A rectangle of `size` layout units around `position` under the parent, seen by `camera`.
    static GTouch* touchArea(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                             eng::Camera* camera);
    // The same rectangle as a touch scroller (swipes and drags).
    static GTouchScroll* scrollArea(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                                    eng::Camera* camera);
};

} // namespace quiz
