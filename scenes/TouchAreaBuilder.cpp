/*
 * Creates child objects that carry a touch component, placed and sized in the parent's space. Both
 * public methods forward to one template, so a touch area and a scroller differ only in the
 * component added.
 */
#include "scenes/TouchAreaBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "toolkit/GTouch.h"
#include "toolkit/GTouchScroll.h"

namespace quiz {

namespace {

// Area must have touchSize and useCamera, and parent must not be null, since its engine creates
// the child.
template <class Area>
Area* area(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size, eng::Camera* camera) {
    eng::Object* o = parent->engine().createObject(std::move(name), parent);
    // Takes the layer the parent has now, so the parent's layer has to be set before this call.
    o->setLayer(parent->layer());
    o->transform().setLocalPosition({position.x, position.y, 0});
    auto* a = o->addComponent<Area>();
    a->touchSize = size;
    a->useCamera = camera;
    return a;
}

} // namespace

GTouch* TouchAreaBuilder::touchArea(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                                    eng::Camera* camera) {
    return area<GTouch>(parent, std::move(name), position, size, camera);
}

GTouchScroll* TouchAreaBuilder::scrollArea(eng::Object* parent, std::string name, eng::Vec2 position,
                                           eng::Vec2 size, eng::Camera* camera) {
    return area<GTouchScroll>(parent, std::move(name), position, size, camera);
}

} // namespace quiz
