#include "apps/game/RoadKit.h"

#include "core/CONST.h"
#include "core/GameInitial.h"
#include "core/GameLoading.h"
#include "core/GameSystem.h"
#include "core/StructLoading.h"
#include "engine/ui/Widget.h"
#include "menus/GameHome.h"
#include "menus/GameMenu.h"
#include "toolkit/GTouch.h"

namespace quiz {

RoadKit::RoadKit(eng::Engine& e)
    : engine(e), pointer(e), quiz(e, [this](const eng::Object& button) { pointer.tap(button); }) {}

bool RoadKit::sceneSettled(const std::string& scene) const {
    return engine.sceneName() == scene && GameLoading::Instance().loadState == GameLoading::STATE_NONE &&
           engine.findAll<StructLoading>().empty();
}

bool RoadKit::shown(const eng::Object* object) { return object && object->activeInHierarchy(); }

bool RoadKit::guideWaitsForPress(GuidesInfo::GuidesType type) {
    const GuidesInfo* guides = GuidesInfo::instance.get();
    return guides && GuidesInfo::IsGuideShowing(type) && guides->stamp() == type &&
           guides->pressTime() >= kGuidePressDelay;
}

RoadStep RoadKit::tapWhen(std::string name, std::function<bool()> until,
                          std::function<const eng::Object*()> target) {
    RoadStep step;
    step.name = std::move(name);
    step.until = [until = std::move(until), target] { return until() && target() != nullptr; };
    step.then = [this, target = std::move(target)] { pointer.tap(*target()); };
    return step;
}

RoadStep RoadKit::waitFor(std::string name, std::function<bool()> until) {
    RoadStep step;
    step.name = std::move(name);
    step.until = std::move(until);
    return step;
}

RoadStep RoadKit::withPicture(RoadStep step, std::string screen,
                              std::function<std::vector<const ui::Widget*>()> widgets) {
    step.picture = RoadStep::Picture{std::move(screen), std::move(widgets)};
    return step;
}

std::vector<RoadStep> RoadKit::opening() {
    std::vector<RoadStep> road;
    auto initial = [this] { return engine.findFirst<GameInitial>(); };
    road.push_back(tapWhen(
        "GameInitial: the splash fully shown",
        [initial] { return initial() && initial()->state == GameInitial::STATE_LOGO; },
        [initial]() -> const eng::Object* {
            return initial() && initial()->splashTouch ? &initial()->splashTouch->object() : nullptr;
        }));
    auto home = [this] { return engine.findFirst<GameHome>(); };
    RoadStep fading = waitFor("GameHome: the title's groups fading in", [this, home] {
        return sceneSettled(CONST::SCENE_HOME) && home() && home()->state() == GameHome::STATE_FADE_IN;
    });
    fading.then = [this] { pointer.tap(eng::Vec2(360, 640)); };
    road.push_back(std::move(fading));
    RoadStep prompt = tapWhen(
        "GameHome: the title waiting at its prompt",
        [home] { return home() && home()->state() == GameHome::STATE_NONE; },
        [home]() -> const eng::Object* { return home() ? home()->startObj.get() : nullptr; });
    road.push_back(withPicture(std::move(prompt), "the title", [home] {
        const GameHome* h = home();
        const bool zh = GameSystem::Sys()->language() == 0;
        return std::vector<const ui::Widget*>{
            h->startObj->getComponent<ui::Widget>(),
            (zh ? h->titleZHTWObj : h->titleENUSObj)->getComponent<ui::Widget>()};
    }));
    road.push_back(waitFor("GameMenu: the hub loaded through the loader",
                           [this] { return sceneSettled(CONST::SCENE_MENU) && GameMenu::Instance(); }));
    return road;
}

RoadStep RoadKit::pressGuide(GuidesInfo::GuidesType type) {
    return tapWhen(
        std::string("the ") + GuidesInfo::TypeName(type) + " guide waits for a press",
        [type] { return guideWaitsForPress(type); },
        []() -> const eng::Object* {
            const GuidesInfo* guides = GuidesInfo::instance.get();
            return guides && guides->screenTouch ? &guides->screenTouch->object() : nullptr;
        });
}

RoadStep RoadKit::checkpoint(std::string name) {
    RoadStep step;
    step.name = "check: " + name;
    auto last = std::make_shared<std::string>();
    step.until = [this, name, last] {
        *last = verify ? verify(name) : "";
        return last->empty();
    };
    step.detail = [last] { return *last; };
    step.maxFrames = 300;
    return step;
}

RoadStep RoadKit::playQuiz(std::string name, QuizPlayer::Options options, std::function<bool()> pause,
                           bool newGame) {
    RoadStep step;
    step.name = std::move(name);
    auto over = std::make_shared<bool>(false);
    auto begun = std::make_shared<bool>(!newGame);
    step.until = [over, pause, begun] { return *begun && (*over || (pause && pause())); };
    step.each = [this, over, begun, options] {
        if (!*begun && !sceneSettled(CONST::SCENE_GAME)) return; // the quiz is still on its way
        if (!*begun) {
            lastGame = {};
            quiz.begin(options);
            *begun = true;
        }
        *over = quiz.advance(lastGame);
    };
    step.detail = [this] { return gameReport(); };
    step.maxFrames = 60 * 60 * 10;
    step.maxSeconds = 60;
    return step;
}

std::string RoadKit::gameReport() const {
    std::string text = "the quiz player answered " + std::to_string(lastGame.answered) + " (" +
                       std::to_string(lastGame.countedRight) + " counted right), the game " +
                       (lastGame.ended ? "ended" : "not ended");
    for (const std::string& problem : lastGame.problems) text += "; " + problem;
    return text;
}

} // namespace quiz
