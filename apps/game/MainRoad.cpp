// The main road of the game, as a new player meets it on a fresh install: "first-game" from the splash to
// the world after the results of the first stage game, "main" on from there. Each step waits for what a
// player would wait for and acts on what the screen shows.
#include "apps/game/Roads.h"
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/GameSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "gameplay/GamePlay.h"
#include "gameplay/PopupModeInfo.h"
#include "gameplay/QuestionItem.h"
#include "gameplay/results/MenuResult.h"
#include "gameplay/results/ResultStage.h"
#include "gameplay/results/ResultTimeAttack.h"
#include "menus/GameHome.h"
#include "menus/GameMenu.h"
#include "menus/MenuSetting.h"
#include "menus/MenuStage.h"
#include "menus/MenuWorld.h"
#include "menus/StructStageItem.h"
#include "toolkit/GTouch.h"

#include <charconv>

namespace quiz {

namespace {

using Widgets = std::vector<const ui::Widget*>;

// Reads the number the text starts with: "120 pts" gives 120 and "1,200" gives 1. from_chars
// leaves `value` alone when it fails, so a missing label, a text without a leading number and an
// overflowing one all give -1.
int numberIn(const ui::Label* label) {
    int value = -1;
    if (!label) return value;
    const std::string& text = label->text();
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Building and walking are separate: the methods below run once and queue steps in order, while
// the lambdas inside run later, when the road is walked. The lambdas capture `this`, so the object
// must outlive the steps it hands out.
class MainRoad {
public:
    explicit MainRoad(RoadKit& kit) : kit_(kit) {}

    // Moves the steps out of road_, so one object is good for building one road.
    std::vector<RoadStep> firstGame() {
        toFirstResults();
        return std::move(road_);
    }

    // The order matters: each part starts on the screen where the one before it ended, and several
    // first steps rely on that without waiting.
    std::vector<RoadStep> main() {
        toFirstResults();
        secondGame();
        settingsInEnglish();
        timeAttack();
        return std::move(road_);
    }

private:
    // The steps shared by both roads, ending on the world with the MainButtons guide still up;
    // secondGame() begins by pressing that guide away.
    void toFirstResults() {
        for (RoadStep& step : kit_.toTitle()) add(std::move(step));
        hubToStageSelect();
        boosters();
        firstQuiz();
        firstResults();
    }

    eng::Engine& engine() const { return kit_.engine; }
    // These lookups search the engine anew at each call, so no pointer is kept across a scene
    // change. They can give null while a scene is absent; a step that may run that early tests for
    // it, and later steps lean on an earlier one having done so.
    GameHome* home() const { return engine().findFirst<GameHome>(); }
    MenuWorld* world() const { return engine().findFirst<MenuWorld>(); }
    MenuStage* stage() const { return engine().findFirst<MenuStage>(); }
    GamePlay* quiz() const { return engine().findFirst<GamePlay>(); }
    MenuResult* results() const { return engine().findFirst<MenuResult>(); }
    ResultStage* stagePanel() const { return engine().findFirst<ResultStage>(); }
    // Language 0 is Chinese here; settingsInEnglish() waits for 1, which is English.
    static bool zh() { return GameSystem::Sys()->language() == 0; }

    void add(RoadStep step) { road_.push_back(std::move(step)); }
    // Queues a plain tap step. Steps that also need a picture or their own frame limit call
    // kit_.tapWhen() directly and change the result before adding it.
    void tap(std::string name, std::function<bool()> until, std::function<const eng::Object*()> target) {
        add(kit_.tapWhen(std::move(name), std::move(until), std::move(target)));
    }

    Widgets worldWidgets() const {
        const MenuWorld* w = world();
        const GameMenu* hub = GameMenu::Instance();
        // The heroine's button has one label for the locked and one for the unlocked state, so the
        // list takes the one that matches what is shown.
        const bool unlocked = RoadKit::shown(w->sylaUnlockObj.get());
        return {RoadKit::widgetOf(w->stageModeLabel),
                RoadKit::widgetOf(w->chellangeModeLabel),
                RoadKit::widgetOf(w->timeModeLabel),
                RoadKit::widgetOf(w->survivalModeLabel),
                RoadKit::widgetOf(unlocked ? w->sylaUnlockLabel : w->sylaLockLabel),
                RoadKit::widgetOf(hub->btnMenuHomeObj)};
    }

    // 3. The hub with the first guide over the world; the stage button; stage select's parents and the
    // children of parent 1.
    void hubToStageSelect() {
        add(kit_.hubLoaded());
        RoadStep guide = kit_.tapWhen(
            "GameMenu: the world with the StageStart guide",
            [this] {
                // The guide may be up while the hub is still locked, so the tap waits for the lock
                // to clear as well.
                return world() && world()->state() == MenuWorld::WORLD_MAIN &&
                       GuidesInfo::IsGuideShowing(GuidesInfo::StageStart) &&
                       !GameMenu::Instance()->isLocked();
            },
            [this]() -> const eng::Object* { return world()->btnStageObj.get(); });
        // Gives this step a limit of its own: 600 frames are ten seconds at 60 Hz.
        guide.maxFrames = 600;
        add(RoadKit::withHubPicture(std::move(guide), "hub-guide", "The hub with the stage-start guide",
                                    [this] { return worldWidgets(); }));

        RoadStep parents = kit_.tapWhen(
            "MenuStage: the parent list with the StageParent guide",
            [this] {
                // The check for rows is what allows the target below to call front(); an empty
                // list would make that undefined.
                return stage() && stage()->state() == MenuStage::STATE_PARENT_STAGE &&
                       GuidesInfo::IsGuideShowing(GuidesInfo::StageParent) && !stage()->parentRows().empty();
            },
            [this]() -> const eng::Object* { return stage()->parentRows().front()->btnObj.get(); });
        add(RoadKit::withHubPicture(std::move(parents), "stage-parents",
                                    "Stage select: the parent list with its guide",
                                    [this] { return listWidgets(stage()->parentRows(), false); }));

        RoadStep children = kit_.tapWhen(
            "MenuStage: the child list of parent 1 with the StageChild guide",
            [this] {
                // stage() needs no null test here, because the step before could not pass without
                // it.
                return stage()->state() == MenuStage::STATE_CHILD_STAGE &&
                       GuidesInfo::IsGuideShowing(GuidesInfo::StageChild) && !stage()->childRows().empty();
            },
            [this]() -> const eng::Object* { return stage()->childRows().front()->btnObj.get(); });
        add(RoadKit::withHubPicture(std::move(children), "stage-children",
                                    "Stage select: the child list of parent 1 with its guide",
                                    [this] { return listWidgets(stage()->childRows(), true); }));
    }

    // Puts the page title first, then the title of each shown row and, if `stars` is set, its
    // shown stars. One shown row with two stars gives 1 + 1 + 2 = 4 widgets. Null and hidden rows
    // are left out.
    Widgets listWidgets(const std::vector<eng::Ref<StructStageItem>>& rows, bool stars) const {
        Widgets out{RoadKit::widgetOf(stage()->titleLabel)};
        for (const eng::Ref<StructStageItem>& row : rows) {
            if (!row || !RoadKit::shown(&row->object())) continue;
            out.push_back(RoadKit::widgetOf(row->titleLabel));
            if (!stars) continue;
            for (const eng::Ref<eng::Object>* star : {&row->starObj01, &row->starObj02, &row->starObj03})
                if (RoadKit::shown(star->get())) out.push_back(RoadKit::widgetOf(*star));
        }
        return out;
    }

    // An index past the end of the list gives null instead of reading beyond it. Only the upper
    // end is tested, so `item` must not be negative.
    const eng::Object* booster(int item) const {
        const auto& toggles = stage()->btnItemObjs;
        return item < static_cast<int>(toggles.size()) ? toggles[static_cast<size_t>(item)].get() : nullptr;
    }
    // A missing toggle counts as off, so a step waiting on it keeps waiting instead of failing on
    // a null pointer.
    bool boosterOn(int item) const {
        const eng::Object* toggle = booster(item);
        const ui::Toggle* t = toggle ? toggle->getComponent<ui::Toggle>() : nullptr;
        return t && t->value();
    }
    // Adds up the prices as the labels show them, so the expected total follows the screen and not
    // a fixed number: labels reading 100 and 250 give 350. An unreadable price counts as -1, and
    // at() throws when an item has no price label.
    int shownTotal(std::initializer_list<int> items) const {
        int total = 0;
        for (int item : items)
            total += numberIn(stage()->itemPriceLabels.at(static_cast<size_t>(item)).get());
        return total;
    }

    // The booster page: the time bonus and the combo double toggled on, their total shown; Play.
    void boosters() {
        // Each step here waits for the effect of the tap before it: the first tap switches on the
        // time bonus, and the second step sees that before it taps the combo double.
        tap(
            "MenuStage: the booster page with the StageItem guide",
            [this] {
                return stage()->state() == MenuStage::STATE_ITEM_PAGE &&
                       GuidesInfo::IsGuideShowing(GuidesInfo::StageItem);
            },
            [this] { return booster(CONST::ITEM_BONUS_TIME); });
        tap(
            "MenuStage: the time bonus toggled on", [this] { return boosterOn(CONST::ITEM_BONUS_TIME); },
            [this] { return booster(CONST::ITEM_COMBO_DOUBLE); });
        RoadStep total = kit_.tapWhen(
            "MenuStage: the two boosters' total shown",
            [this] {
                // The toggle alone is not enough, as the summary label has to show the new sum
                // too. Waiting for both keeps the picture from holding an old total.
                return boosterOn(CONST::ITEM_COMBO_DOUBLE) &&
                       numberIn(stage()->itemSummaryLabel.get()) ==
                           shownTotal({CONST::ITEM_BONUS_TIME, CONST::ITEM_COMBO_DOUBLE});
            },
            [this]() -> const eng::Object* { return stage()->btnItemPlayObj.get(); });
        add(RoadKit::withHubPicture(std::move(total), "boosters", "The booster page with two boosters on",
                                    [this] {
                                        Widgets out{RoadKit::widgetOf(stage()->itemPageTitleLabel)};
                                        // The prices of all boosters go into the picture's list,
                                        // not just those of the two switched on.
                                        for (const eng::Ref<ui::Label>& price : stage()->itemPriceLabels)
                                            out.push_back(price.get());
                                        out.push_back(stage()->itemSummaryLabel.get());
                                        return out;
                                    }));
        add(RoadKit::waitFor("MenuStage: the stage started, the quiz loading", [] {
            // Both tests are needed: nextScene names the target but does not say that a load is
            // running, and loadState says that one is running but not where it leads.
            const GameLoading& loader = GameLoading::Instance();
            return loader.nextScene == CONST::SCENE_GAME && loader.loadState != GameLoading::STATE_NONE;
        }));
        add(kit_.checkpoint(RoadKit::kAfterStart));
    }

    // 4. The first stage game: its guide, the countdown, every row answered (one wrong on purpose), the
    // game-end overlay, and back to the hub through the loader.
    void firstQuiz() {
        add(kit_.pressGuide(GuidesInfo::PlayStart));
        // The returned pointer serves as the condition, so the wait ends on the first frame that
        // has a number large enough.
        RoadStep number = RoadKit::waitFor("GamePlay: the countdown showing a number",
                                           [this] { return countdownNumber(); });
        // The number is looked up again when this list is built, so it is the one on screen then,
        // even if the countdown has moved on since the wait ended.
        add(RoadKit::withPicture(std::move(number), "quiz-countdown", "The quiz countdown", [this] {
            const GamePlay* play = quiz();
            return Widgets{RoadKit::widgetOf(countdownNumber()), play->timeLabel.get(),
                           play->scoreLabel.get()};
        }));
        QuizPlayer::Options options;
        // The same options serve both halves of this game, before and after the picture of the
        // struck row.
        options.wrongAt = 2;
        // Stops the player in mid-game. The count says the wrong answer was given, and struckRow()
        // says the screen shows it; the next step needs the row itself.
        add(kit_.playQuiz("GamePlay: rows answered up to the wrong one", options,
                          [this] { return kit_.lastGame.deliberateWrong == 1 && struckRow(); }));
        RoadStep struck = RoadKit::waitFor("GamePlay: the wrong answer struck through", [this] {
            const QuestionItem* row = struckRow();
            // A strike sprite can be shown while its width is still 0, which would leave no line
            // to see in the picture.
            return row && row->strikeThroughSprite->width() > 0;
        });
        add(RoadKit::withPicture(std::move(struck), "quiz-play", "The quiz in play with a struck-through row",
                                 [this] {
                                     const QuestionItem* row = struckRow();
                                     Widgets out = kit_.quizScreen();
                                     // The labels of the struck row are added when it is no longer
                                     // the focus row; for the focus row the list from quizScreen()
                                     // stands as it is.
                                     if (row != kit_.focusRow())
                                         for (const ui::Label* label : row->labels()) out.push_back(label);
                                     out.push_back(row->strikeThroughSprite.get());
                                     out.push_back(RoadKit::widgetOf(quiz()->btnRightObj));
                                     out.push_back(RoadKit::widgetOf(quiz()->btnWrongObj));
                                     return out;
                                 }));
        // Carries on the game already begun, this time without a condition to stop early. The two
        // calls that resume a game, this one and the one in timeAttack(), pass false as the last
        // argument; calls that begin a game leave it out.
        add(kit_.playQuiz("GamePlay: every row read and answered", options, {}, false));
        RoadStep end = RoadKit::waitFor("GamePlay: the game-end overlay", [this] {
            return quiz() && RoadKit::shown(quiz()->gameEndObj.get());
        });
        add(RoadKit::withPicture(std::move(end), "quiz-end", "The game-end overlay", [this] {
            // The overlay has one object per language, and the list must name the one in use: with
            // language() at 0 that is the ZHTW object.
            return Widgets{RoadKit::widgetOf(zh() ? quiz()->gameEndTextZHTWObj : quiz()->gameEndTextENUSObj)};
        }));
        // Waits for results() as well as the scene, since the steps that follow use its touch area
        // without a null test in their targets.
        add(RoadKit::waitFor("GameMenu: back on the hub after the game",
                             [this] { return kit_.sceneSettled(CONST::SCENE_MENU) && results(); }));
    }

    // The countdown's number once it has grown to nearly its full size (its bounce settles within the
    // picture's wait).
    const eng::Object* countdownNumber() const {
        // A number at scale 0.5 is passed over and one at 0.95 is taken. When none is large enough
        // the result is null. The quiz scene must be loaded, as quiz() is used untested.
        for (const eng::Ref<eng::Object>& o : quiz()->countdownNumberObjs)
            if (RoadKit::shown(o.get()) && o->transform().localScale().x >= 0.9f) return o.get();
        return nullptr;
    }

    // Finds the first shown row whose strike sprite exists and is shown, or null when no row is
    // struck. Callers that wait use the null; the picture's list relies on the wait having found a
    // row.
    QuestionItem* struckRow() const {
        for (QuestionItem* row : engine().findAll<QuestionItem>())
            if (RoadKit::shown(&row->object()) && row->strikeThroughSprite &&
                RoadKit::shown(&row->strikeThroughSprite->object()))
                return row;
        return nullptr;
    }

    // 5. The results: the stage panel and its guide, taps that skip its phases, the panel's end and the
    // BackMain guide (a tap does nothing under it, so Home as it asks), the world with MainButtons.
    void firstResults() {
        add(kit_.pressGuide(GuidesInfo::StageResult));
        RoadStep skipping =
            RoadKit::waitFor("MenuResult: the stage panel's phases skipped to its end", [this] {
                // The panel coming to rest is not the end by itself. The BackMain guide must be up
                // too, because the next tap presses Home under it.
                return stagePanel()->state() == ResultStage::STATE_NONE &&
                       GuidesInfo::IsGuideShowing(GuidesInfo::BackMain);
            });
        // The counter lives in the lambda, hence `mutable`. It taps on calls 30, 60, 90 and so on,
        // about twice a second at 60 Hz, and not on the first call.
        skipping.each = [this, frames = 0]() mutable {
            if (++frames % 30 == 0 && results()->fullscreenTouch)
                kit_.pointer.tap(results()->fullscreenTouch->object());
        };
        add(RoadKit::withHubPicture(std::move(skipping), "result-stage", "The stage results with their stars",
                                    [this] {
                                        const ResultStage* panel = stagePanel();
                                        Widgets out{panel->totalScoreLabel.get()};
                                        // Only the stars on show are listed, so the list fits
                                        // whatever result the game gave.
                                        for (const eng::Ref<eng::Object>* star :
                                             {&panel->star01Obj, &panel->star02Obj, &panel->star03Obj})
                                            if (RoadKit::shown(star->get()))
                                                out.push_back(RoadKit::widgetOf(*star));
                                        return out;
                                    }));
        add(kit_.checkpoint(RoadKit::kAfterReward));
        // No wait is needed, since the step that skipped the phases ended with the BackMain guide
        // showing.
        tap(
            "MenuResult: Home pressed under the BackMain guide", [] { return true; },
            [] { return GameMenu::Instance()->btnMenuHomeObj.get(); });
        RoadStep mainButtons = RoadKit::waitFor("MenuWorld: the world with the MainButtons guide", [this] {
            // The world can be in its main state while the hub has another menu as its current
            // one, so Current() is compared too.
            return world() && world()->state() == MenuWorld::WORLD_MAIN &&
                   GameMenu::Instance()->Current() == world() &&
                   GuidesInfo::IsGuideShowing(GuidesInfo::MainButtons);
        });
        add(RoadKit::withHubPicture(std::move(mainButtons), "world-guide",
                                    "The world with the main-buttons guide",
                                    [this] { return worldWidgets(); }));
    }

    // Taps the results' full screen now and then while `until` does not hold (a tap skips a phase).
    RoadStep skipping(std::string name, std::function<bool()> until) {
        // The step is returned, not queued, so a caller can wrap it with a picture or add it as it
        // is. Forgetting to add it would drop it from the road without a sign.
        RoadStep step = RoadKit::waitFor(std::move(name), std::move(until));
        step.each = [this, frames = 0]() mutable {
            // results() is tested on each tap, so the step can run while the results menu is
            // absent.
            if (++frames % 30 == 0 && results() && results()->fullscreenTouch)
                kit_.pointer.tap(results()->fullscreenTouch->object());
        };
        return step;
    }

    // 6. The second stage game: stage 2 without boosters, every answer right; its results without a guide,
    // a tap once the panel is done, the stage query and the stage list; parent 1's children once more.
    void secondGame() {
        // The road still stands under the MainButtons guide here; it is pressed first so that the
        // wait for an operable world can pass.
        add(kit_.pressGuide(GuidesInfo::MainButtons));
        tap(
            "MenuWorld: the stage button once the guides are done", [this] { return kit_.worldOperable(); },
            [this]() -> const eng::Object* { return world()->btnStageObj.get(); });
        tap(
            "MenuStage: the parent list without guides",
            [this] {
                return stage()->state() == MenuStage::STATE_PARENT_STAGE && !stage()->parentRows().empty();
            },
            [this]() -> const eng::Object* { return stage()->parentRows().front()->btnObj.get(); });
        tap(
            "MenuStage: stage 1 cleared and stage 2 new",
            [this] {
                // Two shown rows mean that stage 2 has joined stage 1. The target takes index 1,
                // the second row, so a shorter list must not pass.
                return stage()->state() == MenuStage::STATE_CHILD_STAGE &&
                       shownRows(stage()->childRows()) >= 2;
            },
            [this]() -> const eng::Object* { return stage()->childRows()[1]->btnObj.get(); });
        // No toggle is tapped on this page, so Play starts the stage as the page stands.
        tap(
            "MenuStage: the booster page, played without boosters",
            [this] { return stage()->state() == MenuStage::STATE_ITEM_PAGE; },
            [this]() -> const eng::Object* { return stage()->btnItemPlayObj.get(); });
        add(kit_.checkpoint(RoadKit::kAfterStart));
        add(kit_.playQuiz("GamePlay: stage 2, every answer right", {}));
        add(RoadKit::waitFor("GameMenu: back on the hub after the second game", [this] {
            // stagePanel() is required here because the condition of the next step uses it without
            // a null test.
            return kit_.sceneSettled(CONST::SCENE_MENU) && results() && stagePanel();
        }));
        add(skipping("MenuResult: the second stage panel done, no guide left", [this] {
            // The first game's results ended on a guide; here the end is the panel at rest with no
            // guide at all.
            return stagePanel()->state() == ResultStage::STATE_NONE && !GuidesInfo::IsAnyGuideShowing();
        }));
        add(kit_.checkpoint(RoadKit::kAfterReward));
        // The touch area that skipped phases leaves the results once the panel is done, so this
        // tap must come after the skipping step has ended.
        tap(
            "MenuResult: a tap once the panel is done", [] { return true; },
            [this]() -> const eng::Object* { return &results()->fullscreenTouch->object(); });
        RoadStep list = RoadKit::waitFor("MenuStage: the stage list after the second game", [this] {
            return stage() && GameMenu::Instance()->Current() == stage() &&
                   stage()->state() == MenuStage::STATE_PARENT_STAGE && shownRows(stage()->parentRows()) > 0;
        });
        add(RoadKit::withHubPicture(std::move(list), "stage-list", "The stage list after the second game",
                                    [this] { return listWidgets(stage()->parentRows(), false); }));
        tap(
            "MenuStage: parent 1 opened once more", [] { return true; },
            [this]() -> const eng::Object* { return stage()->parentRows().front()->btnObj.get(); });
        RoadStep children = RoadKit::waitFor("MenuStage: the child list after the second game", [this] {
            // The count grows by one with each cleared stage: two rows were enough after the first
            // game, and now a third must show.
            return stage()->state() == MenuStage::STATE_CHILD_STAGE && shownRows(stage()->childRows()) >= 3;
        });
        children.detail = [this] {
            return "stage select in state " + std::to_string(stage()->state()) + " with " +
                   std::to_string(shownRows(stage()->childRows())) + " child rows shown; stars of stage 1 " +
                   std::to_string(GameSystem::Sys()->GetStageStar(0, 0)) + ", of stage 2 " +
                   std::to_string(GameSystem::Sys()->GetStageStar(0, 1)) + "; the last game answered " +
                   std::to_string(kit_.lastGame.answered) + ", " +
                   std::to_string(kit_.lastGame.countedRight) + " right";
        };
        add(std::move(children));
        add(kit_.checkpoint(RoadKit::kChildList));
    }

    static int shownRows(const std::vector<eng::Ref<StructStageItem>>& rows) {
        int n = 0;
        // The && gives 0 or 1, which is added to the count: a null, a hidden and a shown row
        // together give 1.
        for (const eng::Ref<StructStageItem>& row : rows) n += row && RoadKit::shown(&row->object());
        return n;
    }

    // Gives null while there is no hub or the hub has no settings dialog, so a wait can test it
    // before the dialog exists.
    MenuSetting* settings() const {
        return GameMenu::Instance() ? GameMenu::Instance()->menuSetting.get() : nullptr;
    }

    // 7. Back to the world (the back button twice); the settings dialog from the bar, English, cancel.
    void settingsInEnglish() {
        // Starts without a wait because secondGame() ended on the child list. If that part ends
        // elsewhere, this step needs a real condition.
        tap(
            "MenuStage: back from the child list", [] { return true; },
            [this]() -> const eng::Object* { return stage()->btnBackObj.get(); });
        // Both presses go to the same back button, so the state is what tells them apart: the
        // second waits until the first has led to the parent list.
        tap(
            "MenuStage: back from the parent list",
            [this] { return stage()->state() == MenuStage::STATE_PARENT_STAGE; },
            [this]() -> const eng::Object* { return stage()->btnBackObj.get(); });
        tap(
            "GameMenu: the settings button on the world", [this] { return kit_.worldOperable(); },
            [] { return GameMenu::Instance()->btnMenuSettingObj.get(); });
        tap(
            "MenuSetting: the dialog open, English chosen",
            [this] { return settings() && settings()->state() == MenuSetting::STATE_SHOWING; },
            [this]() -> const eng::Object* {
                return settings()->englishToggle ? &settings()->englishToggle->object() : nullptr;
            });
        RoadStep english = kit_.tapWhen(
            "MenuSetting: the dialog in English",
            [this] {
                // Cancel is tapped only after language() has become 1, so the dialog is not closed
                // before the choice of English has taken effect.
                return GameSystem::Sys()->language() == 1 &&
                       settings()->state() == MenuSetting::STATE_SHOWING;
            },
            [this]() -> const eng::Object* { return settings()->btnCancelObj.get(); });
        add(RoadKit::withHubPicture(
            std::move(english), "settings-language", "The settings dialog switched to English", [this] {
                const MenuSetting* dialog = settings();
                return Widgets{dialog->soundTitleLabel.get(), dialog->languageLabel.get(),
                               dialog->leaveLabel.get(), dialog->cancelLabel.get()};
            }));
        // timeAttack() goes on with a tap on the world, so the dialog must be gone first.
        add(RoadKit::waitFor("MenuSetting: the dialog closed",
                             [this] { return settings()->state() == MenuSetting::STATE_READY; }));
    }

    PopupModeInfo* modePopup() const {
        return GameMenu::Instance() ? GameMenu::Instance()->popupModeInfo.get() : nullptr;
    }
    ResultTimeAttack* timePanel() const { return engine().findFirst<ResultTimeAttack>(); }

    // 8. A ranked game, time attack: the mode popup in English, Play (the ticket charged), every answer
    // right, the time-attack panel with its ranking rows, and a tap back to the world.
    void timeAttack() {
        tap(
            "MenuWorld: the time-attack button", [this] { return kit_.worldOperable(); },
            [this]() -> const eng::Object* { return world()->btnTimeObj.get(); });
        RoadStep popup = kit_.tapWhen(
            "PopupModeInfo: the time-attack popup",
            [this] {
                // Being shown is not enough: while the popup animates, its Play button may still
                // be on the move, and the picture would catch it halfway.
                return modePopup() && RoadKit::shown(&modePopup()->object()) && !modePopup()->animating();
            },
            [this]() -> const eng::Object* { return modePopup()->btnPlayObj.get(); });
        add(RoadKit::withHubPicture(std::move(popup), "mode-time-attack", "The time-attack popup", [this] {
            const PopupModeInfo* p = modePopup();
            return Widgets{p->titleLabel.get(), p->playInfoLabel.get(), p->costLabel.get(),
                           RoadKit::widgetOf(p->btnPlayObj)};
        }));
        add(kit_.checkpoint(RoadKit::kAfterStart));
        // Plays three answers and stops, which leaves the game running for the picture of the quiz
        // in play.
        add(kit_.playQuiz("GamePlay: time attack, the first rows answered", {},
                          [this] { return kit_.lastGame.answered >= 3; }));
        // A row must be in focus before the picture is taken, as there may be none for a moment
        // between two questions.
        RoadStep inPlay =
            RoadKit::waitFor("GamePlay: time attack in play", [this] { return kit_.focusRow() != nullptr; });
        add(RoadKit::withPicture(std::move(inPlay), "quiz-time-attack", "The time-attack quiz in play",
                                 [this] {
                                     Widgets out = kit_.quizScreen();
                                     out.push_back(RoadKit::widgetOf(quiz()->btnRightObj));
                                     out.push_back(RoadKit::widgetOf(quiz()->btnWrongObj));
                                     return out;
                                 }));
        // Resumes the stopped game and plays it out; false marks it as a continuation, as in
        // firstQuiz().
        add(kit_.playQuiz("GamePlay: time attack, every answer right", {}, {}, false));
        add(RoadKit::waitFor("GameMenu: back on the hub after time attack", [this] {
            return kit_.sceneSettled(CONST::SCENE_MENU) && results() && timePanel();
        }));
        // back() is the step queued just above, so this line has to stay directly after that
        // add().
        road_.back().detail = [this] { return kit_.gameReport(); };
        RoadStep panel = skipping("MenuResult: the time-attack panel done", [this] {
            // The panel and the menu around it keep separate states, and both must be at rest
            // before the picture and the closing tap.
            return timePanel()->state() == ResultRankedPanel::STATE_NONE &&
                   results()->state() == MenuResult::STATE_NONE;
        });
        add(RoadKit::withHubPicture(
            std::move(panel), "result-time-attack", "The time-attack results with the ranking", [this] {
                const ResultTimeAttack* p = timePanel();
                Widgets out{results()->clearTitleLabel.get(), p->currentTimeLabel.get()};
                // Up to three ranking rows are listed, each with three labels when shown: two
                // shown rows make 2 + 2 * 3 = 8 widgets with the title and the time.
                for (const ResultTimeAttack::RankContent* row :
                     {&p->previousContent, &p->selfContent, &p->nextContent})
                    if (RoadKit::shown(row->contentObj.get()))
                        for (const ui::Label* label :
                             {row->rankLabel.get(), row->nameLabel.get(), row->timeLable.get()})
                            out.push_back(label);
                return out;
            }));
        add(kit_.checkpoint(RoadKit::kAfterReward));
        add(kit_.checkpoint(RoadKit::kTimeAttackRanking));
        tap(
            "MenuResult: a tap back to the world", [] { return true; },
            [this]() -> const eng::Object* { return &results()->fullscreenTouch->object(); });
        // Ends the road on a world that takes input again, so it does not finish while the results
        // are still closing.
        add(RoadKit::waitFor("MenuWorld: the world after time attack",
                             [this] { return kit_.worldOperable(); }));
    }

    // Held by reference, so the kit must outlive this object and the steps that use it.
    RoadKit& kit_;
    std::vector<RoadStep> road_;
};

std::vector<RoadStep> firstGame(RoadKit& kit) { return kit.build(&MainRoad::firstGame); }

std::vector<RoadStep> mainRoad(RoadKit& kit) { return kit.build(&MainRoad::main); }

// These objects are built during static initialisation, with no call from elsewhere in this file.
// The name "main" is also GameOptions::kDefaultRoad, so the two must be changed together.
const Roads::Entry firstGameEntry("first-game", firstGame);
const Roads::Entry mainEntry("main", mainRoad);

} // namespace

} // namespace quiz
