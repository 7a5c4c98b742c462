// What the steps of a road use: the engine, the player's pointer, the quiz player with the report of the
// game it played last, and the conditions a player can see (a scene settled after the loader, a widget
// shown, a guide waiting for a press).
#pragma once

#include "apps/game/QuizPlayer.h"
#include "apps/game/RoadStep.h"
#include "apps/game/ScreenPointer.h"
#include "engine/json/Json.h"
#include "gameplay/GuidesInfo.h"
#include "toolkit/WidgetScrollView.h"

class QuestionItem;

#include <memory>
#include <string>
#include <vector>

namespace quiz {

class RoadKit {
public:
    // The points of the roads a host checks against the server's account: a game started (hearts, and
    // the coins the boosters cost) and a results panel done (coins, experience, level).
    static constexpr const char* kAfterStart = "after the start";
    static constexpr const char* kAfterReward = "after the reward";
    // Stage select's child list after the second game (its stages' marks and stars).
    static constexpr const char* kChildList = "the child list after the second game";
    // The time-attack panel's ranking (the player's row and time).
    static constexpr const char* kTimeAttackRanking = "the time-attack ranking";
    // The header's diamonds, coins, hearts and level, once its count-ups are done.
    static constexpr const char* kHeader = "the header";

    // A guide waits this long before a press may end it.
    static constexpr float kGuidePressDelay = 2.0f;

    using Widgets = std::vector<const ui::Widget*>;

    explicit RoadKit(eng::Engine& engine);

    eng::Engine& engine;
    ScreenPointer pointer;
    QuizPlayer quiz;
    QuizPlayer::Report lastGame;

    // The host's check of a named point of the road against what it knows beside the game (the server's
    // account): "" when it holds. Without one every check holds.
    std::function<std::string(const std::string& checkpoint)> verify;
    // The host's way to the game server's test controls: a POST of `body` to `path` ("/_fixture/..."),
    // a GET when `body` is null; the answer, null when the control failed. Without one every control fails.
    std::function<eng::Json(const std::string& path, const eng::Json& body)> control;

    // Keeps what a road's steps refer to for as long as the kit lives.
    void keep(std::shared_ptr<void> state) { kept_.push_back(std::move(state)); }
    // The steps of a road object made over this kit, which keeps it since the steps refer to it.
    template <class Road>
    std::vector<RoadStep> build(std::vector<RoadStep> (Road::*steps)()) {
        auto road = std::make_shared<Road>(*this);
        keep(road);
        return ((*road).*steps)();
    }

    // The scene is current and the loader is done with it: no load under way, no loading view left.
    bool sceneSettled(const std::string& scene) const;
    static bool shown(const eng::Object* object);
    // The guide shows and has waited long enough for a press to end it (a guide with a listener).
    static bool guideWaitsForPress(GuidesInfo::GuidesType type);
    // A condition that holds once the objects `watched` names have kept their places for `frames` frames
    // in a row (their slides and tweens done); none named never holds.
    static std::function<bool()> atRest(std::function<std::vector<const eng::Object*>()> watched,
                                        int frames = 30);

    // The widget of an object (none for none).
    static const ui::Widget* widgetOf(const eng::Object* object);
    static const ui::Widget* widgetOf(const eng::Ref<eng::Object>& object) { return widgetOf(object.get()); }
    template <class T>
    static const ui::Widget* widgetOf(const eng::Ref<T>& widget) {
        return widget.get();
    }

    // Steps the roads share.
    static RoadStep waitFor(std::string name, std::function<bool()> until);
    // The step takes the picture `id` ("title", "quiz-fever") of its screen, which `caption` describes in
    // a line, once its condition holds; `widgets` are those that define the screen.
    static RoadStep withPicture(RoadStep step, std::string id, std::string caption,
                                std::function<Widgets()> widgets);
    // The step's picture on the hub: the widgets `widgets` names, then the header's labels.
    static RoadStep withHubPicture(RoadStep step, std::string id, std::string caption,
                                   std::function<Widgets()> widgets);
    // The header's name, diamonds, coins, level and hearts.
    static Widgets header();
    // The quiz's clock, score and fever gauge (once filled past kGaugeCheckedFrom), and the five labels
    // of the row under its marker.
    static constexpr float kGaugeCheckedFrom = 0.55f;
    Widgets quizScreen() const;
    // The row under the quiz's marker while it can be read; none between rows.
    const QuestionItem* focusRow() const;
    // A fresh install's opening: the splash skipped once fully shown, the title tapped while it fades in
    // and then at its prompt (its picture taken there); the loader then asks the hub's queries.
    std::vector<RoadStep> toTitle();
    RoadStep hubLoaded();
    // The opening, then the hub loaded through the loader.
    std::vector<RoadStep> toHub();
    // The list's row is shown and lies whole inside the list's clip.
    static bool wholeInClip(WidgetScrollView::ScrollItem& row, const WidgetScrollView& list);
    // The world shown, operable, with no guide over it.
    bool worldOperable() const;
    RoadStep tapWhen(std::string name, std::function<bool()> until,
                     std::function<const eng::Object*()> target);
    RoadStep pressGuide(GuidesInfo::GuidesType type);
    // Waits until the host's check of the point holds (it may take the header's count-up to settle).
    RoadStep checkpoint(std::string name);
    // Does `act` once, when the step is reached: "" when it went right, else why not, and the road fails
    // there with that.
    static RoadStep once(std::string name, std::function<std::string()> act);
    // The server's test control asked now (a GET when `body` is null): its answer, null when it failed
    // or the run has no test controls.
    eng::Json askServer(const std::string& path, const eng::Json& body = eng::Json()) const;
    // Asks the server's test control once, when the step is reached, with the body made then (it may name
    // the account the run plays); the road fails there when the control fails.
    RoadStep serverControl(std::string name, std::string path, std::function<eng::Json()> body);
    RoadStep serverControl(std::string name, std::string path, eng::Json body);
    // Plays the quiz scene's game, as the quiz player does, to its end or until `pause` holds; the report
    // goes to lastGame. A step that goes on with the game under way passes newGame false.
    RoadStep playQuiz(std::string name, QuizPlayer::Options options, std::function<bool()> pause = {},
                      bool newGame = true);
    // What the quiz player made of the last game, for failure messages.
    std::string gameReport() const;

private:
    std::vector<std::shared_ptr<void>> kept_;
};

} // namespace quiz
