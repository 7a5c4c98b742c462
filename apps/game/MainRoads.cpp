// The main road of the game, as a new player meets it on a fresh install: "first-game" from the splash
// to the results of the first stage game, "main" on from there.
#include "apps/game/Roads.h"

#include "core/CONST.h"
#include "core/GameInitial.h"
#include "core/GameSystem.h"
#include "engine/ui/Label.h"
#include "menus/GameHome.h"
#include "menus/GameMenu.h"
#include "toolkit/GTouch.h"

namespace quiz {

namespace {

const ui::Widget* widgetOf(const eng::Ref<eng::Object>& object) {
    return object ? object->getComponent<ui::Widget>() : nullptr;
}

// 1. The splash, skipped by a press once it is fully shown; the login chain runs behind it.
void splash(RoadKit& kit, std::vector<RoadStep>& road) {
    auto initial = [&kit] { return kit.engine.findFirst<GameInitial>(); };
    road.push_back(kit.tapWhen(
        "GameInitial: the splash fully shown",
        [initial] { return initial() && initial()->state == GameInitial::STATE_LOGO; },
        [initial]() -> const eng::Object* {
            return initial() && initial()->splashTouch ? &initial()->splashTouch->object() : nullptr;
        }));
}

// 2. The title: a tap while its groups fade in, then, once it waits, a tap at the prompt.
void title(RoadKit& kit, std::vector<RoadStep>& road) {
    auto home = [&kit] { return kit.engine.findFirst<GameHome>(); };
    RoadStep fading;
    fading.name = "GameHome: the title's groups fading in";
    fading.until = [&kit, home] {
        return kit.sceneSettled(CONST::SCENE_HOME) && home() && home()->state() == GameHome::STATE_FADE_IN;
    };
    fading.then = [&kit] { kit.pointer.tap(eng::Vec2(360, 640)); };
    road.push_back(std::move(fading));
    RoadStep prompt = kit.tapWhen(
        "GameHome: the title waiting at its prompt",
        [home] { return home() && home()->state() == GameHome::STATE_NONE && RoadKit::shown(home()->startObj.get()); },
        [home]() -> const eng::Object* { return home() ? home()->startObj.get() : nullptr; });
    prompt.picture = RoadStep::Picture{"the title", [home] {
                                           const GameHome* h = home();
                                           const bool zh = GameSystem::Sys()->language() == 0;
                                           return std::vector<const ui::Widget*>{
                                               widgetOf(h->startObj), widgetOf(zh ? h->titleZHTWObj : h->titleENUSObj)};
                                       }};
    road.push_back(std::move(prompt));
}

// 3. The hub, once the loader's queries are answered.
void hub(RoadKit& kit, std::vector<RoadStep>& road) {
    RoadStep loaded;
    loaded.name = "GameMenu: the hub loaded through the loader";
    loaded.until = [&kit] { return kit.sceneSettled(CONST::SCENE_MENU) && GameMenu::Instance(); };
    road.push_back(std::move(loaded));
    RoadStep world;
    world.name = "GameMenu: the world screen on the hub";
    world.until = [] { return GameMenu::Instance() && GameMenu::Instance()->menuWorld; };
    world.maxFrames = 120;
    road.push_back(std::move(world));
    road.push_back(kit.pressGuide(GuidesInfo::StageStart));
}

std::vector<RoadStep> firstGame(RoadKit& kit) {
    std::vector<RoadStep> road;
    splash(kit, road);
    title(kit, road);
    hub(kit, road);
    return road;
}

std::vector<RoadStep> mainRoad(RoadKit& kit) { return firstGame(kit); }

const Roads::Entry firstGameEntry("first-game", firstGame);
const Roads::Entry mainEntry("main", mainRoad);

} // namespace

} // namespace quiz
