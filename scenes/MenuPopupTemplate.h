// "Prefabs/MenuPopup": the popup and connecting mask of every scene (MenuPopup). One panel above every
// other holds a full-screen dark mask, a full-screen blocker that swallows presses, the untitled message
// window, the titled window and the spinner group, all on the 720 x 1280 design screen.
#pragma once

namespace eng {
class Engine;
class Object;
} // namespace eng

namespace quiz {

class MenuPopupTemplate {
public:
    static eng::Object* build(eng::Engine& engine);
};

} // namespace quiz
