// The heroine panel's contents in the world part of "GameMenu": the five figures (the fifth holding the
// four costumes) with their emotion triggers and tweeners, the level-up effects, the reward's picture
// and countdown, the gauges with their labels, the potions' names and the costume command detector.
#pragma once

class MenuWorld;

namespace eng {
class Camera;
class Object;
} // namespace eng

namespace quiz {

class SylaPanelBuilder {
public:
    // Fills `panel` (the world's sylaPrincessObj, its buttons already made) and sets the world's fields;
    // the touch areas are seen through the world's `camera`.
    static void build(eng::Object* panel, MenuWorld& world, eng::Camera* camera);
};

} // namespace quiz
