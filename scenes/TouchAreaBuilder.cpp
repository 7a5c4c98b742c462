#include "scenes/TouchAreaBuilder.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "toolkit/GTouch.h"

namespace quiz {

GTouch* TouchAreaBuilder::touchArea(eng::Object* parent, std::string name, eng::Vec2 position, eng::Vec2 size,
                                    eng::Camera* camera) {
    eng::Object* o = parent->engine().createObject(std::move(name), parent);
    o->setLayer(parent->layer());
    o->transform().setLocalPosition({position.x, position.y, 0});
    auto* area = o->addComponent<GTouch>();
    area->touchSize = size;
    area->useCamera = camera;
    return area;
}

} // namespace quiz
