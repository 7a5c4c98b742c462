/*
 * Registers a scene under CONST::SCENE_HOME and builds it as one centred label below a new UI
 * root, with the text read from Networking::GetPlayerName() once, during the build.
 */
#include "scenes/GameHomePlaceholder.h"

#include "core/CONST.h"
#include "core/Networking.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"

namespace quiz {

namespace {

const eng::SceneRegistry::Scene registration(CONST::SCENE_HOME, &GameHomePlaceholder::build);

} // namespace

void GameHomePlaceholder::build(eng::Engine& engine) {
    ui::UIRoot* root = ui::Builder::root(engine, 1280);
    ui::Label* name = ui::Builder::label(&root->object(), "PlayerName", {0, 0}, {680, 80}, {1, 1, 1, 1},
                                         Networking::GetPlayerName(), 44);
    name->setAlignment(ui::Label::Alignment::Center);
}

} // namespace quiz
