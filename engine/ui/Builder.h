// Helpers for the code that builds screens: each makes an object under a parent, puts it at a local
// position (layout units) and adds the components of one kind of widget, ready to use:
//   ui::UIRoot* root = ui::Builder::root(engine);
//   ui::Label* title = ui::Builder::label(&root->object(), "Title", {0, 500}, {600, 80}, white, "Quiz");
//   ui::Button* ok = ui::Builder::button(&root->object(), "BtnOK", "btn_ok", {0, -400}, {240, 96});
#pragma once

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"

#include <string>

namespace ui {

class Builder {
public:
    // A root for `manualHeight` layout units, with a panel, and under it the object "Camera" with an
    // orthographic camera of size 1 and a UI camera.
    static UIRoot* root(eng::Engine& engine, int manualHeight = 1280, std::string name = "UI Root");
    static Panel* panel(eng::Object* parent, std::string name, int depth = 0);
    // A clipping panel with a vertical scroll view; clipRegion is (centre x, centre y, width, height).
    static ScrollView* scrollView(eng::Object* parent, std::string name, eng::Vec4 clipRegion, int depth = 0);
    static Widget* widget(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                          int depth = 0);
    static Label* label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                        eng::Color color, std::string text = {}, int fontSize = 30);
    static Sprite* sprite(eng::Object* parent, std::string name, std::string spriteName, eng::Vec2 position,
                          eng::Vec2 size, int depth = 0);
    static TextureWidget* texture(eng::Object* parent, std::string name, eng::Texture* texture,
                                  eng::Vec2 position, eng::Vec2 size, int depth = 0);
    // A sprite with a box collider that follows its size, and a button.
    static Button* button(eng::Object* parent, std::string name, std::string spriteName, eng::Vec2 position,
                          eng::Vec2 size, int depth = 0);
    // A background sprite with a check mark sprite above it, a collider and a toggle.
    static Toggle* toggle(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                          int group = 0);
    // A box collider on the widget's object that follows the widget's size.
    static eng::BoxCollider* collider(Widget& widget);

private:
    static eng::Object* child(eng::Object* parent, std::string name, eng::Vec2 position);
    template <class W>
    static W* sized(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, int depth);
};

} // namespace ui
