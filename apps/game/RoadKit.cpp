#include "apps/game/RoadKit.h"

#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/StructLoading.h"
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
