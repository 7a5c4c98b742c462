// The road "tour": the whole game in one run from a fresh install. The road "main" with the title's exit
// popup, the loading view and the settings dialog over a running quiz where it meets them; the rich
// profile loaded into the account through the server's test controls and the hub reopened from the
// title to show it; the run's own language; a challenge into fever and a survival ended by a wrong
// answer; a notice on the hub; the menus' roads one after the other, back to the world between them;
// and the tour's ending (the armed failures, the head icon, the settings' leave, the exit).
#include "apps/game/OpenPopup.h"
#include "apps/game/Roads.h"
#include "apps/game/TourEnding.h"
#include "apps/game/TourMenus.h"
#include "core/CONST.h"
#include "core/GameLoading.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "core/StructLoading.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "gameplay/GamePlay.h"
#include "gameplay/PopupModeInfo.h"
#include "gameplay/results/MenuResult.h"
#include "gameplay/results/ResultChallenge.h"
#include "gameplay/results/ResultSurvival.h"
#include "menus/GameHome.h"
#include "menus/GameMenu.h"
#include "menus/MenuSetting.h"
#include "menus/MenuWorld.h"
#include "menus/StructNoticeItem.h"
#include "toolkit/GTouch.h"

#include <algorithm>

namespace quiz {

namespace {

using Widgets = RoadKit::Widgets;

GameSystem& sys() { return *GameSystem::Sys(); }
GameMenu* hub() { return GameMenu::Instance(); }

class TourRoad {
public:
    // The view of the loader is held this long on the way to the hub (its first query held).
    static constexpr double kLoadingHoldSeconds = 1.5;
    // Right answers before the survival's wrong one.
    static constexpr int kSurvivalRights = 10;

    explicit TourRoad(RoadKit& kit) : kit_(kit) {}

    std::vector<RoadStep> road() {
        mainRoad();
        richProfile();
        runLanguage();
        challenge();
        survival();
        for (RoadStep& step : kit_.build(&TourMenus::steps)) add(std::move(step));
        for (RoadStep& step : kit_.build(&TourEnding::steps)) add(std::move(step));
        return std::move(road_);
    }

private:
    eng::Engine& engine() const { return kit_.engine; }
    MenuWorld* world() const { return engine().findFirst<MenuWorld>(); }
    GameHome* home() const { return engine().findFirst<GameHome>(); }
    GamePlay* quiz() const { return engine().findFirst<GamePlay>(); }
    MenuResult* results() const { return engine().findFirst<MenuResult>(); }
    MenuSetting* hubSettings() const { return hub() ? hub()->menuSetting.get() : nullptr; }
    PopupModeInfo* modeCard() const { return hub() ? hub()->popupModeInfo.get() : nullptr; }
    int runLanguage_() const {
        return engine().platform().systemLanguage == eng::SystemLanguage::ChineseTraditional ? 0 : 1;
    }

    void add(RoadStep step) { road_.push_back(std::move(step)); }
    void tap(std::string name, std::function<bool()> until, std::function<const eng::Object*()> target) {
        add(kit_.tapWhen(std::move(name), std::move(until), std::move(target)));
    }

    // ---- the road "main", with what the tour adds where it meets it ----

    void mainRoad() {
        std::vector<RoadStep> main = (*Roads::find("main"))(kit_);
        splice(main, "GameHome: the title waiting at its prompt", titleExit(), false);
        splice(main, "GameHome: the title waiting at its prompt", loading(), true);
        splice(main, "GamePlay: time attack, every answer right", quizSettings(), false);
        for (RoadStep& step : main) add(std::move(step));
    }

    // Puts `extra` before (or after) the step of `road` named `anchor`; a road without it fails at once,
    // naming the step it missed.
    static void splice(std::vector<RoadStep>& road, const std::string& anchor, std::vector<RoadStep> extra,
                       bool after) {
        auto at = std::find_if(road.begin(), road.end(), [&](const RoadStep& s) { return s.name == anchor; });
        if (at == road.end()) {
            RoadStep missing =
                RoadKit::waitFor("tour: the step \"" + anchor + "\" of the road main", [] { return false; });
            missing.maxFrames = 1;
            road.insert(road.begin(), std::move(missing));
            return;
        }
        if (after) ++at;
        road.insert(at, std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
    }

    // The back key on the title at its prompt: the exit popup, No; the title at its prompt again. The
    // loader's first query on the way to the hub is then held, so that its view can be seen.
    std::vector<RoadStep> titleExit() {
        std::vector<RoadStep> steps;
        RoadStep back = RoadKit::waitFor("GameHome: the title at its prompt, the back key", [this] {
            return home() && home()->state() == GameHome::STATE_NONE && !OpenPopup::find();
        });
        back.then = [this] { kit_.pointer.pressEscape(); };
        steps.push_back(std::move(back));
        RoadStep popup = OpenPopup::answer(
            kit_, "MenuPopup: the exit popup TEXT_EXIT_GAME on the title, No",
            [] { return sys().getText(CONST::TEXT_EXIT_GAME); }, 2, 1);
        steps.push_back(RoadKit::withPicture(std::move(popup), "title-exit",
                                             "The back key's exit popup on the title",
                                             [] { return OpenPopup::find().widgets(); }));
        steps.push_back(RoadKit::waitFor("GameHome: the exit popup closed, the game still on", [this] {
            return !OpenPopup::find() && !engine().platform().quitRequested();
        }));
        eng::Json hold = eng::Json::object();
        hold.set("kind", "hold");
        hold.set("action", Networking::ACTION_DAILY_MISSION);
        hold.set("seconds", kLoadingHoldSeconds);
        steps.push_back(
            kit_.serverControl("the loader's first query held", "/_fixture/fail", std::move(hold)));
        return steps;
    }

    StructLoading* loadingView() const { return engine().findFirst<StructLoading>(); }

    // The loading view between the title and the hub, its picture popped in in full.
    std::vector<RoadStep> loading() {
        RoadStep view = RoadKit::waitFor("GameLoading: the loading view on the way to the hub", [this] {
            const StructLoading* v = loadingView();
            return engine().sceneName() == CONST::SCENE_LOADING && v && v->imageObj &&
                   v->imageObj->transform().localScale().x >= 0.999f;
        });
        return {RoadKit::withPicture(
            std::move(view), "loading", "The loading view on the way to the hub", [this] {
                const StructLoading* v = loadingView();
                return Widgets{v->loadTextLabel.get(), RoadKit::widgetOf(v->imageObj)};
            })};
    }

    MenuSetting* quizSettingsDialog() const { return quiz() ? quiz()->menuSetting.get() : nullptr; }

    // The settings dialog over the running quiz, cancelled: the clock ran on under it.
    std::vector<RoadStep> quizSettings() {
        std::vector<RoadStep> steps;
        auto clock = std::make_shared<std::string>();
        steps.push_back(kit_.tapWhen(
            "GamePlay: the settings button over the running quiz", [this] { return quiz() != nullptr; },
            [this]() -> const eng::Object* { return quiz()->btnSettingObj.get(); }));
        RoadStep dialog = kit_.tapWhen(
            "MenuSetting: the dialog over the quiz, Cancel",
            [this] {
                return quizSettingsDialog() && quizSettingsDialog()->state() == MenuSetting::STATE_SHOWING;
            },
            [this]() -> const eng::Object* { return quizSettingsDialog()->btnCancelObj.get(); });
        dialog.then = [this, clock, tap = dialog.then] {
            *clock = quiz()->timeLabel->text();
            tap();
        };
        steps.push_back(RoadKit::withPicture(
            std::move(dialog), "quiz-settings", "The settings dialog over a running quiz", [this] {
                const MenuSetting* d = quizSettingsDialog();
                return Widgets{d->soundTitleLabel.get(), d->languageLabel.get(), d->leaveLabel.get(),
                               d->cancelLabel.get()};
            }));
        RoadStep closed =
            RoadKit::waitFor("GamePlay: the dialog closed, the clock running on", [this, clock] {
                return quizSettingsDialog()->state() == MenuSetting::STATE_READY &&
                       quiz()->timeLabel->text() != *clock;
            });
        closed.detail = [this, clock] {
            return "the clock showed " + *clock + " when the dialog was cancelled, now " +
                   quiz()->timeLabel->text();
        };
        steps.push_back(std::move(closed));
        return steps;
    }

    // ---- after "main" ----

    // The rich profile loaded into the account; the player leaves to the title from the settings and
    // comes back, and the hub shows the account as the server has it.
    void richProfile() {
        add(richProfileStep());
        for (RoadStep& step : TourEnding::leaveAndReturn(kit_)) add(std::move(step));
    }

    RoadStep richProfileStep() {
        return kit_.serverControl("the rich profile loaded into the account", "/_fixture/profile", [] {
            eng::Json body = eng::Json::object();
            body.set("uid", Networking::GetPlayerUID().value_or(""));
            body.set("preset", "rich");
            return body;
        });
    }

    // The settings dialog: the run's language chosen (the English run goes to Chinese and back), Cancel.
    void runLanguage() {
        tap(
            "GameMenu: the settings button for the run's language", [this] { return kit_.worldOperable(); },
            [] { return hub()->btnMenuSettingObj.get(); });
        auto toggle = [this](int language) -> const eng::Object* {
            const ui::Toggle* t =
                language == 0 ? hubSettings()->chineseToggle.get() : hubSettings()->englishToggle.get();
            return t ? &t->object() : nullptr;
        };
        auto showing = [this] {
            return hubSettings() && hubSettings()->state() == MenuSetting::STATE_SHOWING;
        };
        std::vector<int> languages{0};
        if (runLanguage_() != 0) languages.push_back(runLanguage_());
        int before = -1;
        for (int language : languages) {
            tap(
                std::string("MenuSetting: ") + (language == 0 ? "Chinese" : "English") + " chosen",
                [showing, before] { return showing() && (before < 0 || sys().language() == before); },
                [toggle, language] { return toggle(language); });
            before = language;
        }
        tap(
            "MenuSetting: the dialog in the run's language, Cancel",
            [this, showing] { return showing() && sys().language() == runLanguage_(); },
            [this] { return hubSettings()->btnCancelObj.get(); });
        add(RoadKit::waitFor("MenuSetting: the dialog closed in the run's language", [this] {
            return hubSettings()->state() == MenuSetting::STATE_READY && kit_.worldOperable();
        }));
    }

    // ---- the other two ranked modes ----

    bool cardShown() const {
        const PopupModeInfo* card = modeCard();
        return card && RoadKit::shown(&card->object()) && !card->animating();
    }

    // The mode's button on the world, its card (pictured), Play.
    void modeCardPlay(const std::string& mode, std::function<const eng::Object*()> button) {
        tap(
            "MenuWorld: the " + mode + " button", [this] { return kit_.worldOperable(); }, std::move(button));
        RoadStep card = kit_.tapWhen(
            "PopupModeInfo: the " + mode + " card, Play", [this] { return cardShown(); },
            [this]() -> const eng::Object* { return modeCard()->btnPlayObj.get(); });
        add(RoadKit::withHubPicture(std::move(card), "mode-" + mode, "The " + mode + " card", [this] {
            const PopupModeInfo* p = modeCard();
            return Widgets{p->titleLabel.get(), p->playInfoLabel.get(), p->costLabel.get(),
                           RoadKit::widgetOf(p->btnPlayObj)};
        }));
    }

    // The results' panel shown for the mode: its steps skipped with taps to its end.
    template <class Panel>
    Panel* shownPanel() const {
        for (Panel* panel : engine().findAll<Panel>())
            if (RoadKit::shown(&panel->object()) && typeid(*panel) == typeid(Panel)) return panel;
        return nullptr;
    }

    template <class Panel>
    void resultsPanel(const std::string& id, const std::string& caption,
                      std::function<Widgets(const Panel&)> widgets, std::function<void()> meanwhile = {}) {
        add(RoadKit::waitFor("GameMenu: back on the hub after the " + id, [this] {
            return kit_.sceneSettled(CONST::SCENE_MENU) && results() && shownPanel<Panel>();
        }));
        road_.back().detail = [this] { return kit_.gameReport(); };
        if (meanwhile) meanwhile();
        RoadStep panel = RoadKit::waitFor("MenuResult: the " + id + " panel done", [this] {
            const Panel* p = shownPanel<Panel>();
            return p && p->state() == ResultRankedPanel::STATE_NONE &&
                   results()->state() == MenuResult::STATE_NONE;
        });
        panel.each = [this, frames = 0]() mutable {
            if (++frames % 30 == 0 && results() && results()->fullscreenTouch)
                kit_.pointer.tap(results()->fullscreenTouch->object());
        };
        add(RoadKit::withHubPicture(std::move(panel), "result-" + id, caption,
                                    [this, widgets] { return widgets(*shownPanel<Panel>()); }));
        add(kit_.checkpoint(RoadKit::kHeader));
        tap(
            "MenuResult: a tap back to the world after the " + id, [] { return true; },
            [this]() -> const eng::Object* { return &results()->fullscreenTouch->object(); });
        add(RoadKit::waitFor("MenuWorld: the world after the " + id,
                             [this] { return kit_.worldOperable(); }));
    }

    static Widgets challengeWidgets(const ResultChallenge& p) {
        Widgets out{p.totalScoreLabel.get(), p.bestScoreLabel.get()};
        for (const ResultChallenge::RankContent* row : {&p.previousContent, &p.selfContent, &p.nextContent})
            if (RoadKit::shown(row->contentObj.get()))
                for (const ui::Label* label :
                     {row->rankLabel.get(), row->nameLabel.get(), row->scoreLable.get()})
                    out.push_back(label);
        return out;
    }

    bool feverPulsing() const {
        const GamePlay* play = quiz();
        return play && play->feverOn() && kit_.focusRow() &&
               play->feverValueSprite->fillAmount() > RoadKit::kGaugeCheckedFrom;
    }

    // A challenge answered right until fever is on (its picture, the gauge pulsing), then to its end.
    void challenge() {
        modeCardPlay("challenge", [this]() -> const eng::Object* { return world()->btnChallengeObj.get(); });
        add(kit_.playQuiz("GamePlay: challenge, right answers until fever", {},
                          [this] { return feverPulsing(); }));
        RoadStep fever =
            RoadKit::waitFor("GamePlay: the challenge in fever", [this] { return feverPulsing(); });
        add(RoadKit::withPicture(std::move(fever), "quiz-fever", "The quiz in fever, the gauge pulsing",
                                 [this] {
                                     Widgets out = kit_.quizScreen();
                                     out.push_back(RoadKit::widgetOf(quiz()->btnRightObj));
                                     out.push_back(RoadKit::widgetOf(quiz()->btnWrongObj));
                                     return out;
                                 }));
        add(kit_.playQuiz("GamePlay: challenge, every answer right to the end", {}, {}, false));
        resultsPanel<ResultChallenge>("challenge", "The challenge results with the ranking",
                                      challengeWidgets);
    }

    // A survival ended by a wrong answer after ten right ones.
    void survival() {
        modeCardPlay("survival", [this]() -> const eng::Object* { return world()->btnSurvivalObj.get(); });
        QuizPlayer::Options options;
        options.wrongAt = kSurvivalRights;
        add(kit_.playQuiz("GamePlay: survival, ten right and then a wrong one", options));
        resultsPanel<ResultSurvival>(
            "survival", "The survival results with the time lasted",
            [](const ResultSurvival& p) {
                Widgets out = challengeWidgets(p);
                out.push_back(p.timeSpentLabel.get());
                return out;
            },
            [this] { hubNotice(); });
    }

    const StructNoticeItem* shownNotice() const {
        if (!hub()) return nullptr;
        for (const eng::Ref<StructNoticeItem>& row : hub()->noticeRows())
            if (row && RoadKit::shown(&row->object()) && row->messageLabel &&
                !row->messageLabel->text().empty())
                return row.get();
        return nullptr;
    }

    // The first notice row on the hub after these games: the survival's end brings one (its daily
    // mission done), shown over its results panel while the panel counts up.
    void hubNotice() {
        RoadStep notice =
            RoadKit::waitFor("GameMenu: a notice row on the hub", [this] { return shownNotice(); });
        notice.detail = [] {
            return hub() ? std::to_string(hub()->pendingNotices()) + " notices waiting" : "no hub";
        };
        add(RoadKit::withHubPicture(std::move(notice), "hub-notice", "A notice row over the hub",
                                    [this] { return Widgets{shownNotice()->messageLabel.get()}; }));
    }

    RoadKit& kit_;
    std::vector<RoadStep> road_;
};

std::vector<RoadStep> tourRoad(RoadKit& kit) { return kit.build(&TourRoad::road); }

const Roads::Entry tourEntry("tour", tourRoad);

} // namespace

} // namespace quiz
