/*
 * Builds the steps a road is made of, and answers the questions about the running scene that their
 * conditions ask. A step waits on its `until`; depending on its kind it also has an action in
 * `then`, work in `each`, a text in `detail`, limits or a picture. What a step must remember
 * between calls sits in a shared_ptr captured by its lambdas, so copies of the step share it. Many
 * of the lambdas capture the kit itself, which therefore has to outlive the steps.
 */
#include "apps/game/RoadKit.h"

#include <optional>

#include "core/CONST.h"
#include "core/GameInitial.h"
#include "core/GameLoading.h"
#include "core/GameSystem.h"
#include "core/StructLoading.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "gameplay/GamePlay.h"
#include "gameplay/QuestionItem.h"
#include "menus/GameHome.h"
#include "menus/GameMenu.h"
#include "menus/MenuWorld.h"
#include "toolkit/GTouch.h"

#include <cmath>

namespace quiz {

// The quiz player taps through this kit's own pointer. The lambda holds `this`, so a copied or
// moved kit would leave its player tapping through the old one.
RoadKit::RoadKit(eng::Engine& e)
    : engine(e), pointer(e), quiz(e, [this](const eng::Object& button) { pointer.tap(button); }) {}

// The scene's name alone is not enough: the loader must also be idle and no StructLoading may be
// left in the scene.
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

const ui::Widget* RoadKit::widgetOf(const eng::Object* object) {
    return object ? object->getComponent<ui::Widget>() : nullptr;
}

RoadStep RoadKit::waitFor(std::string name, std::function<bool()> until) {
    RoadStep step;
    step.name = std::move(name);
    step.until = std::move(until);
    return step;
}

RoadStep RoadKit::withPicture(RoadStep step, std::string id, std::string caption,
                              std::function<Widgets()> widgets) {
    step.picture = RoadStep::Picture{std::move(id), std::move(widgets), std::move(caption)};
    return step;
}

RoadStep RoadKit::withHubPicture(RoadStep step, std::string id, std::string caption,
                                 std::function<Widgets()> widgets) {
    // `widgets` is called when the picture's list is asked for, not when the step is built, so it
    // finds the objects of that moment.
    return withPicture(std::move(step), std::move(id), std::move(caption), [widgets = std::move(widgets)] {
        Widgets out = widgets();
        for (const ui::Widget* label : header()) out.push_back(label);
        return out;
    });
}

RoadKit::Widgets RoadKit::header() {
    const GameMenu* hub = GameMenu::Instance();
    // One null entry, not an empty list: an empty list means there is nothing to look for, as on
    // the splash.
    if (!hub) return {nullptr};
    return {hub->playerNameLabel.get(), hub->diamondLabel.get(), hub->coinLabel.get(), hub->levelLabel.get(),
            hub->heartLabel.get()};
}

// focusedRow() gives only texts, so it serves as the gate here: a value means that the marker
// exists and has settled and that a row can be read. That is why itemFocusObj is used below
// without a test. The scan then picks the shown row nearest to the marker in height.
const QuestionItem* RoadKit::focusRow() const {
    const GamePlay* play = engine.findFirst<GamePlay>();
    if (!play || !quiz.focusedRow()) return nullptr;
    const float y = play->itemFocusObj->transform().position().y;
    const QuestionItem* best = nullptr;
    for (const QuestionItem* row : engine.findAll<QuestionItem>())
        if (shown(&row->object()) && (!best || std::fabs(row->transform().position().y - y) <
                                                   std::fabs(best->transform().position().y - y)))
            best = row;
    return best;
}

RoadKit::Widgets RoadKit::quizScreen() const {
    const GamePlay* play = engine.findFirst<GamePlay>();
    const QuestionItem* row = focusRow();
    if (!play || !row) return {nullptr};
    Widgets out{play->timeLabel.get(), play->scoreLabel.get()};
    // The fever gauge once its fill reaches past its middle, where the picture's check looks.
    if (play->feverValueSprite->fillAmount() > kGaugeCheckedFrom) out.push_back(play->feverValueSprite.get());
    for (const ui::Label* label : row->labels()) out.push_back(label);
    return out;
}

// True once the watched places have stayed the same for `frames` calls in a row. With `frames` 3,
// the first call only records the places, the next two count 1 and 2, and the fourth returns true.
// Any movement, or a change in the number of objects, sets the count back to 0.
std::function<bool()> RoadKit::atRest(std::function<std::vector<const eng::Object*>()> watched, int frames) {
    struct Last {
        std::vector<eng::Vec3> places;
        int still = 0;
    };
    auto last = std::make_shared<Last>();
    return [watched = std::move(watched), frames, last] {
        std::vector<eng::Vec3> places;
        for (const eng::Object* object : watched()) {
            if (!object) return false;
            places.push_back(object->transform().position());
        }
        // Two empty lists are equal too, so without the first test a page whose objects are not
        // there yet would count as at rest.
        last->still = !places.empty() && places == last->places ? last->still + 1 : 0;
        last->places = std::move(places);
        return last->still >= frames;
    };
}

std::vector<RoadStep> RoadKit::toHub() {
    std::vector<RoadStep> road = toTitle();
    road.push_back(hubLoaded());
    return road;
}

std::vector<RoadStep> RoadKit::toTitle() {
    std::vector<RoadStep> steps;
    auto initial = [this] { return engine.findFirst<GameInitial>(); };
    // The splash is a picture alone: no label or sprite to look for in it.
    steps.push_back(withPicture(
        tapWhen(
            "GameInitial: the splash fully shown",
            [initial] { return initial() && initial()->state == GameInitial::STATE_LOGO; },
            [initial]() -> const eng::Object* {
                return initial() && initial()->splashTouch ? &initial()->splashTouch->object() : nullptr;
            }),
        "splash", "The splash", [] { return Widgets{}; }));
    auto home = [this] { return engine.findFirst<GameHome>(); };
    // This step has to come before the prompt's: it waits for the passing fade-in state, while the
    // next one waits for STATE_NONE. Its tap goes to a fixed point, so it needs no target object.
    RoadStep fading = waitFor("GameHome: the title's groups fading in", [this, home] {
        return sceneSettled(CONST::SCENE_HOME) && home() && home()->state() == GameHome::STATE_FADE_IN;
    });
    fading.then = [this] { pointer.tap(eng::Vec2(360, 640)); };
    steps.push_back(std::move(fading));
    RoadStep prompt = tapWhen(
        "GameHome: the title waiting at its prompt",
        [home] { return home() && home()->state() == GameHome::STATE_NONE; },
        [home]() -> const eng::Object* { return home() ? home()->startObj.get() : nullptr; });
    steps.push_back(withPicture(std::move(prompt), "title", "The title at its prompt", [home] {
        const GameHome* h = home();
        // Only one title object is looked for, chosen by language: 0 takes titleZHTWObj, any other
        // value titleENUSObj.
        const bool zh = GameSystem::Sys()->language() == 0;
        return Widgets{widgetOf(h->startObj), widgetOf(zh ? h->titleZHTWObj : h->titleENUSObj)};
    }));
    return steps;
}

RoadStep RoadKit::hubLoaded() {
    return waitFor("GameMenu: the hub loaded through the loader",
                   [this] { return sceneSettled(CONST::SCENE_MENU) && GameMenu::Instance(); });
}

bool RoadKit::wholeInClip(WidgetScrollView::ScrollItem& row, const WidgetScrollView& list) {
    constexpr float kEdge = 1e-3f; // world units: rounding at the clip's edges
    const ui::Widget* clip = list.scrollViewAnchorWidget.get();
    if (!clip || !shown(&row.object())) return false;
    const std::array<eng::Vec3, 4> corners = clip->worldCorners();
    const eng::Rect range = row.getItemRange(); // centred on the row
    return range.y - range.height / 2 >= corners[0].y - kEdge &&
           range.y + range.height / 2 <= corners[1].y + kEdge;
}

bool RoadKit::worldOperable() const {
    const GameMenu* hub = GameMenu::Instance();
    const MenuWorld* world = engine.findFirst<MenuWorld>();
    return hub && world && world->state() == MenuWorld::WORLD_MAIN && hub->Current() == world &&
           !hub->isLocked() && !GuidesInfo::IsAnyGuideShowing();
}

RoadStep RoadKit::tapWhen(std::string name, std::function<bool()> until,
                          std::function<const eng::Object*()> target) {
    RoadStep step;
    step.name = std::move(name);
    // The target is part of the condition, so `then` can dereference it as long as it runs while
    // the condition still holds. It is copied here because the next line moves it away.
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
    // `verify` is asked again on each call, so a state that arrives late can still pass within the
    // frame limit. An empty text means passed, and so does a kit with no `verify` set; otherwise
    // the latest text is kept for `detail`.
    step.until = [this, name, last] {
        *last = verify ? verify(name) : "";
        return last->empty();
    };
    step.detail = [last] { return *last; };
    step.maxFrames = 300;
    return step;
}

RoadStep RoadKit::once(std::string name, std::function<std::string()> act) {
    RoadStep step;
    step.name = std::move(name);
    // The optional tells "not run yet" from "ran and returned an empty text", so `act` runs a
    // single time however often the condition is asked. A failure is final.
    auto outcome = std::make_shared<std::optional<std::string>>();
    step.until = [act = std::move(act), outcome] {
        if (!*outcome) *outcome = act();
        return (*outcome)->empty();
    };
    step.detail = [outcome] { return outcome->value_or(""); };
    step.maxFrames = 1;
    return step;
}

eng::Json RoadKit::askServer(const std::string& path, const eng::Json& body) const {
    return control ? control(path, body) : eng::Json();
}

// `body` is called when the step runs, so it can use values that earlier steps produced. A run
// without `control` fails here with a message, and a null answer counts as a failure.
RoadStep RoadKit::serverControl(std::string name, std::string path, std::function<eng::Json()> body) {
    return once("server: " + std::move(name), [this, path = std::move(path), body = std::move(body)] {
        if (!control) return std::string("no test controls on this run");
        return askServer(path, body()).isNull() ? "the test control " + path + " failed" : std::string();
    });
}

RoadStep RoadKit::serverControl(std::string name, std::string path, eng::Json body) {
    return serverControl(std::move(name), std::move(path), [body = std::move(body)] { return body; });
}

// Plays through `each`, one advance per call, until the game is over or `pause` says so. With
// `newGame` false, `begun` starts out true: begin() is skipped, `options` goes unused, and the
// player and lastGame carry on from the step before. A new game waits for its scene first, and
// `pause` is not asked until it has begun, so a leftover state cannot end the step early.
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
    // 36000 frames, which is ten minutes of game time at 60 frames a second.
    step.maxFrames = 60 * 60 * 10;
    step.maxSeconds = 60;
    return step;
}

// Reads, for example, "the quiz player answered 3 (2 counted right), the game ended", with each
// problem added after a semicolon.
std::string RoadKit::gameReport() const {
    std::string text = "the quiz player answered " + std::to_string(lastGame.answered) + " (" +
                       std::to_string(lastGame.countedRight) + " counted right), the game " +
                       (lastGame.ended ? "ended" : "not ended");
    for (const std::string& problem : lastGame.problems) text += "; " + problem;
    return text;
}

} // namespace quiz
