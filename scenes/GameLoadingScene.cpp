/*
 * Registers a builder under CONST::SCENE_LOADING that creates the root with 1280, as the start-up
 * scene does.
 */
#include "scenes/GameLoadingScene.h"

#include "core/CONST.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Builder.h"

namespace quiz {

namespace {

const eng::SceneRegistry::Scene registration(CONST::SCENE_LOADING, &GameLoadingScene::build);

} // namespace

void GameLoadingScene::build(eng::Engine& engine) { ui::Builder::root(engine, 1280); }

} // namespace quiz
