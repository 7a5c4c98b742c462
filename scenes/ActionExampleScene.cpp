/*
 * Registers a build function under the scene's name and puts the scene together in code. The build
 * creates the camera first, then the script with its two targets, and last a user interface root
 * with a centred title. Small helpers make the coloured objects, so position, parent and colour
 * are set in one place.
 */
#include "scenes/ActionExampleScene.h"

#include "actions/CocosActionExampleScript.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"

#include <string>

namespace quiz {

namespace {

const eng::SceneRegistry::Scene registration(ActionExampleScene::kSceneName, &ActionExampleScene::build);

eng::Object* marker(eng::Engine& engine, std::string name, eng::Object* parent, eng::Vec3 position,
                    eng::Color color) {
    eng::Object* o = engine.createObject(std::move(name), parent);
    // The position is relative to the parent when there is one: the tip of the first target, at
    // {0, 2, 0} under {-4, 4, 0}, starts at {-4, 6, 0}.
    o->transform().setLocalPosition(position);
    o->addComponent<eng::Renderer>()->material().color = color;
    return o;
}

// A target, with a smaller marker off its centre so that its turns can be seen.
eng::Object* target(eng::Engine& engine, std::string name, eng::Vec3 position, eng::Color color) {
    eng::Object* o = marker(engine, std::move(name), nullptr, position, color);
    marker(engine, "Tip", o, {0, 2, 0}, {1, 1, 1, 1});
    return o;
}

} // namespace

void ActionExampleScene::build(eng::Engine& engine) {
    eng::Object* cameraObject = engine.createObject("Main Camera");
    cameraObject->transform().setPosition({2.5f, 3, -40});
    auto* camera = cameraObject->addComponent<eng::Camera>();
    camera->isMain = true;
    camera->clearFlags = eng::Camera::ClearFlags::SolidColor;

    auto* script = engine.createObject("ActionExample")->addComponent<CocosActionExampleScript>();
    // The targets are assigned after addComponent has returned, so the script cannot use them
    // while it is being added.
    script->actionTarget1 = target(engine, "ActionTarget1", {-4, 4, 0}, {1, 0.55f, 0.1f, 1});
    script->actionTarget2 = target(engine, "ActionTarget2", {4, -4, 0}, {0.2f, 0.8f, 1, 1});

    ui::UIRoot* root = ui::Builder::root(engine);
    ui::Label* title = ui::Builder::label(&root->object(), "Title", {0, 560}, {680, 60}, {1, 1, 1, 1},
                                          "CocosActionExampleScript", 36);
    title->setAlignment(ui::Label::Alignment::Center);
}

} // namespace quiz
