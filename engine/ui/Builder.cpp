/*
 * Builds UI objects in layers: child() makes and places an object, sized() adds a widget with its
 * dimensions and depth, and the public helpers set what is particular to their kind. button() and
 * toggle() are in turn built from sprite() and collider(). The pointer returned is to a component,
 * and its object() serves as the parent for the next call. Except in root(), which starts a tree
 * of its own, the parent must not be null, because its engine and layer are read.
 */
#include "engine/ui/Builder.h"

#include "engine/render/Camera.h"
#include "engine/ui/UICamera.h"

#include <cmath>

namespace ui {

eng::Object* Builder::child(eng::Object* parent, std::string name, eng::Vec2 position) {
    eng::Object* o = parent->engine().createObject(std::move(name), parent);
    // The layer is copied once, at creation; changing the parent's layer before building under it
    // carries the change down to the new objects.
    o->setLayer(parent->layer());
    o->transform().setLocalPosition({position.x, position.y, 0});
    return o;
}

template <class W>
W* Builder::sized(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, int depth) {
    W* w = child(parent, std::move(name), position)->addComponent<W>();
    // Dimensions are whole units, rounded to the nearest: a width of 99.6 becomes 100, where a
    // plain cast would give 99.
    w->setDimensions(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    w->setDepth(depth);
    return w;
}

UIRoot* Builder::root(eng::Engine& engine, int manualHeight, std::string name) {
    eng::Object* o = engine.createObject(std::move(name));
    UIRoot* root = o->addComponent<UIRoot>();
    root->setManualHeight(manualHeight);
    o->addComponent<Panel>();
    eng::Object* camObj = engine.createObject("Camera", o);
    auto* cam = camObj->addComponent<eng::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = UIRoot::kCameraSize;
    // The planes lie on both sides of the camera, so things level with it, at z 0, are within its
    // range.
    cam->nearClipPlane = -10;
    cam->farClipPlane = 10;
    cam->clearFlags = eng::Camera::ClearFlags::Depth;
    cam->depth = 1;
    camObj->addComponent<UICamera>();
    return root;
}

Panel* Builder::panel(eng::Object* parent, std::string name, int depth) {
    Panel* p = child(parent, std::move(name), {0, 0})->addComponent<Panel>();
    p->setDepth(depth);
    return p;
}

ScrollView* Builder::scrollView(eng::Object* parent, std::string name, eng::Vec4 clipRegion, int depth) {
    // The panel and the scroll view share one object, and the panel is set to clip before the
    // scroll view is added.
    Panel* p = panel(parent, std::move(name), depth);
    p->setClipping(Panel::Clipping::SoftClip);
    p->setBaseClipRegion(clipRegion);
    return p->object().addComponent<ScrollView>();
}

Widget* Builder::widget(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                        int depth) {
    return sized<Widget>(parent, std::move(name), position, size, depth);
}

Label* Builder::label(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                      eng::Color color, std::string text, int fontSize) {
    // Labels start at depth 0, as there is no parameter for it; a caller who needs another depth
    // sets it on the result.
    Label* l = sized<Label>(parent, std::move(name), position, size, 0);
    l->setColor(color);
    l->setFontSize(fontSize);
    l->setText(std::move(text));
    return l;
}

Sprite* Builder::sprite(eng::Object* parent, std::string name, std::string spriteName, eng::Vec2 position,
                        eng::Vec2 size, int depth) {
    Sprite* s = sized<Sprite>(parent, std::move(name), position, size, depth);
    s->setSpriteName(std::move(spriteName));
    return s;
}

TextureWidget* Builder::texture(eng::Object* parent, std::string name, eng::Texture* texture,
                                eng::Vec2 position, eng::Vec2 size, int depth) {
    TextureWidget* t = sized<TextureWidget>(parent, std::move(name), position, size, depth);
    t->setMainTexture(texture);
    return t;
}

eng::BoxCollider* Builder::collider(Widget& widget) {
    // A box already on the object is reused, so calling this twice for a widget leaves one
    // collider.
    auto* box = widget.object().getComponent<eng::BoxCollider>();
    if (!box) box = widget.object().addComponent<eng::BoxCollider>();
    widget.setAutoResizeBoxCollider(true);
    return box;
}

Button* Builder::button(eng::Object* parent, std::string name, std::string spriteName, eng::Vec2 position,
                        eng::Vec2 size, int depth) {
    Sprite* s = sprite(parent, std::move(name), std::move(spriteName), position, size, depth);
    // Sprite, collider and button end up on the same object, with the collider in place before the
    // button is added.
    collider(*s);
    return s->object().addComponent<Button>();
}

Toggle* Builder::toggle(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                        int group) {
    Sprite* bg = sprite(parent, std::move(name), "toggle_bg", position, size, 0);
    collider(*bg);
    // The mark is a child of the background, centred on its origin with the same size, and its
    // depth of 1 against 0 puts it above. A size of 60 x 60 gives two sprites of 60 x 60.
    Sprite* mark = sprite(&bg->object(), "Checkmark", "toggle_check", {0, 0}, size, 1);
    Toggle* t = bg->object().addComponent<Toggle>();
    t->group = group;
    t->activeSprite = mark;
    // The mark starts fully transparent, so a new toggle looks unchecked.
    mark->setAlpha(0);
    return t;
}

} // namespace ui
