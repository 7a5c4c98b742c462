// Makes a camera the eye of a UI tree: presses seen through it ray-cast into the colliders of the
// tree's widgets, and the topmost hit (panel depth, then widget depth) receives the events (see
// EventSystem). A collider outside a clipping panel's region is not hit. The camera sees the tree of
// the UI root above it, or the scene's first root.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace eng {
class Camera;
class Object;
} // namespace eng

namespace ui {

class UIRoot;

class UICamera : public eng::Component {
    ENG_COMPONENT(UICamera, eng::Component)
public:
    struct Hit {
        eng::Object* object = nullptr;
        eng::Vec3 point{0, 0, 0};
        float distance = 0;
    };

    // A press that moves further than this (screen pixels) becomes a drag and no longer clicks.
    float touchDragThreshold = 20;
    float mouseDragThreshold = 4;

    eng::Camera* camera() const;
    UIRoot* root() const;
    // The topmost hit of this camera's tree under a screen point.
    bool raycast(eng::Vec2 screen, Hit& hit) const;

    // The UI cameras on active objects, in creation order; first() is the scene's first (or null).
    static std::vector<UICamera*> list();
    static UICamera* first();
    // The UI camera that sees an object: the one of the root above it, else the scene's first.
    static UICamera* forObject(const eng::Object& object);
    // Where a player would touch an object: the screen point of its collider's centre (else its widget's
    // centre, else its position) through the camera that sees it; none when no camera does.
    static std::optional<eng::Vec2> screenPointOf(const eng::Object& object);

    void visitFields(eng::FieldVisitor& v) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;
};

} // namespace ui
