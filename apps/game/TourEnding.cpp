/*
 * Builds the closing stretch of the tour as a list of steps and plays nothing itself: the methods
 * run in a fixed order and append steps whose lambdas look at the game later, when the run reaches
 * them. Stretches hand over with the world operable, save that networkError leaves the challenge
 * card open for refusal, and exitGame ends in the quit request. A failure is armed on the server
 * in the step before the tap that causes its request.
 */
#include "apps/game/TourEnding.h"

#include "apps/game/OpenPopup.h"
#include "core/CONST.h"
#include "core/GameRules.h"
#include "core/GameSystem.h"
#include "core/MenuPopup.h"
#include "core/Networking.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameplay/PopupModeInfo.h"
#include "menus/GameHome.h"
#include "menus/GameMenu.h"
#include "menus/MenuSetting.h"
#include "menus/MenuWorld.h"

#include <memory>

namespace quiz {

namespace {

using Widgets = RoadKit::Widgets;

// Looked up afresh at each use: the steps are built before the run reaches them, and the leave to
// the title changes the scene, so a pointer taken while building could be null or stale.
GameSystem& sys() { return *GameSystem::Sys(); }
GameMenu* hub() { return GameMenu::Instance(); }
MenuWorld* world(const RoadKit& kit) { return kit.engine.findFirst<MenuWorld>(); }

Widgets popupWidgets() { return OpenPopup::find().widgets(); }

// False when there is no current popup, which lets spinnerShown dereference Current() after this
// test.
bool masked() {
    const MenuPopup* p = MenuPopup::Current();
    return p && p->isLoading();
}

// The connecting mask's spinner shown, once the request has lasted past the spinner's delay (its
// picture waits out its growth).
bool spinnerShown() { return masked() && RoadKit::shown(MenuPopup::Current()->loadingObj.get()); }

PopupModeInfo* modeCard() { return hub() ? hub()->popupModeInfo.get() : nullptr; }

// The ranked mode's card opened in full.
bool cardShown() {
    // A card still animating does not count, so that a tap on its buttons waits until it has come
    // to rest.
    const PopupModeInfo* card = modeCard();
    return card && RoadKit::shown(&card->object()) && !card->animating();
}

MenuSetting* settings() { return hub() ? hub()->menuSetting.get() : nullptr; }

// The header's head icon as it should show for the icon type: the player's own picture for the network
// type when there is one, else the heroine's portrait of her rank.
bool headerShowsIcon(int iconType) {
    const GameMenu* h = hub();
    if (!h) return false;
    const bool picture = iconType == CONST::HEAD_NETWORK && Networking::GetPlayerImage();
    const bool rendererShown = h->headIconRenderer && RoadKit::shown(&h->headIconRenderer->object());
    if (picture) return rendererShown;
    // Ranks count from 1, sprites from 0: at rank 3 the portrait is index 2 and the other sprites
    // must be hidden. A picture renderer still shown beside the portrait fails the check too.
    const size_t portrait = static_cast<size_t>(sys().gameSylaRank - 1);
    for (size_t i = 0; i < h->headIconSprites.size(); ++i)
        if (RoadKit::shown(&h->headIconSprites[i]->object()) != (i == portrait)) return false;
    return !rendererShown;
}

// The part common to the failures; the caller adds what the kind needs, "seconds" for a hold or
// "code" for a refusal.
eng::Json failureOf(const char* kind, const char* action) {
    eng::Json f = eng::Json::object();
    f.set("kind", kind);
    f.set("action", action);
    return f;
}

} // namespace

std::vector<RoadStep> TourEnding::steps() {
    // Together with the move at the end, this lets a second call start from an empty list, since a
    // moved-from vector has no promised content.
    road_.clear();
    connecting();
    networkError();
    refusal();
    headIcon();
    settingsLeave();
    exitGame();
    return std::move(road_);
}

RoadStep TourEnding::armFailure(std::string what, eng::Json failure) const {
    return kit_.serverControl("armed " + std::move(what), "/_fixture/fail", std::move(failure));
}

void TourEnding::holdThenTap(std::string hold, const char* action, double seconds, std::string button,
                             eng::Ref<eng::Object> MenuWorld::*field) {
    // The lambdas capture this reference and so bind to the kit itself; naming kit_ in them would
    // capture this object, which may be gone when they run.
    RoadKit& kit = kit_;
    eng::Json failure = failureOf("hold", action);
    failure.set("seconds", seconds);
    add(armFailure(std::move(hold), std::move(failure)));
    // The button is passed as a pointer to member and resolved on the MenuWorld found when the tap
    // is due.
    add(kit.tapWhen(
        "MenuWorld: " + button + " on the operable world", [&kit] { return kit.worldOperable(); },
        [&kit, field]() -> const eng::Object* { return (world(kit)->*field).get(); }));
}

// A query the world's time-attack button makes, held 1.5 s: the connecting mask over the hub; the card
// the query brings, closed.
void TourEnding::connecting() {
    RoadKit& kit = kit_;
    holdThenTap("a 1.5 s hold of the time-attack query", Networking::ACTION_TIME_ATK_INFO, kMaskHoldSeconds,
                "the time-attack button", &MenuWorld::btnTimeObj);
    RoadStep mask =
        RoadKit::waitFor("MenuPopup: the connecting mask's spinner under the held query", spinnerShown);
    add(RoadKit::withHubPicture(std::move(mask), "connecting",
                                "The connecting mask over the hub while a query is held",
                                [] { return Widgets{MenuPopup::Current()->loadingLabel.get()}; }));
    add(kit.tapWhen("PopupModeInfo: the time-attack card the held query brought", cardShown,
                    [] { return modeCard()->btnCloseObj.get(); }));
    add(RoadKit::waitFor("MenuWorld: the world operable once the card has closed",
                         [&kit] { return kit.worldOperable(); }));
}

// The challenge query held past the client's time-out: the popup with Retry and Cancel; Retry, and the
// card the query brings.
void TourEnding::networkError() {
    RoadKit& kit = kit_;
    holdThenTap("a hold of the challenge query past the client's time-out", Networking::ACTION_CHALLENGE_INFO,
                kTimeOutHoldSeconds, "the challenge button", &MenuWorld::btnChallengeObj);
    // The last two arguments are the number of buttons and the index pressed: 2, 0 is Retry of
    // Retry and Cancel, while a lone OK is 1, 0. The text is a lambda because the language can
    // still change between building and playing the steps.
    RoadStep timeOut = OpenPopup::answer(
        kit, "MenuPopup: the time-out popup with Retry and Cancel, Retry",
        [] { return sys().getText(CONST::TEXT_TIME_OUT); }, 2, 0);
    add(RoadKit::withHubPicture(std::move(timeOut), "network-error",
                                "The time-out popup with Retry and Cancel", popupWidgets));
    // The card is left open on purpose: refusal starts by pressing its Play.
    add(RoadKit::waitFor("PopupModeInfo: the challenge card the retried query brought", cardShown));
}

// The challenge started from its card and refused for want of coins: the server's message, OK, and the
// world again.
void TourEnding::refusal() {
    RoadKit& kit = kit_;
    eng::Json refuse = failureOf("code", Networking::ACTION_NEW_CHALLENGE);
    refuse.set("code", kNoCoinCode);
    add(armFailure(std::string("the challenge start's refusal ") + kNoCoinCode, std::move(refuse)));
    add(kit.tapWhen("PopupModeInfo: the challenge card's Play", cardShown,
                    [] { return modeCard()->btnPlayObj.get(); }));
    // The expected message is the text with its "[value]" tag replaced by the armed code, so a
    // popup about another error does not match.
    RoadStep refused = OpenPopup::answer(
        kit, "MenuPopup: the refusal popup TEXT_NO_COIN, OK",
        [] { return GameRules::ReplaceTag(sys().getText(CONST::TEXT_NO_COIN), "[value]", kNoCoinCode); }, 1,
        0);
    add(RoadKit::withHubPicture(std::move(refused), "refusal", "A challenge start refused for want of coins",
                                popupWidgets));
    add(RoadKit::waitFor("MenuWorld: the world operable after the refusal",
                         [&kit] { return kit.worldOperable(); }));
}

// The header's head icon button switches between the heroine's portrait and the player's own picture;
// the server keeps the choice and the header shows it.
void TourEnding::headIcon() {
    RoadKit& kit = kit_;
    // Shared by the two steps, which outlive this method: the tap writes the choice and the wait
    // reads it. It stays -1 until the tap.
    auto chosen = std::make_shared<int>(-1);
    RoadStep tap = kit.tapWhen(
        "GameMenu: the head icon in the header of the operable world", [&kit] { return kit.worldOperable(); },
        [] { return hub()->btnHeadIconObj.get(); });
    // Wraps the tap's own action, so the target is worked out from the type in use before the tap
    // changes it: from HEAD_DEFAULT the choice is HEAD_NETWORK, from anything else HEAD_DEFAULT.
    tap.then = [chosen, tap = tap.then] {
        *chosen = sys().useingHeadIcon() == CONST::HEAD_DEFAULT ? CONST::HEAD_NETWORK : CONST::HEAD_DEFAULT;
        tap();
    };
    add(std::move(tap));
    RoadStep shown = RoadKit::waitFor("GameMenu: the header showing the head icon chosen", [&kit, chosen] {
        // The stored type alone is not enough: the header must have been redrawn and the
        // connecting mask gone before the next stretch taps the world.
        return sys().useingHeadIcon() == *chosen && headerShowsIcon(*chosen) && kit.worldOperable() &&
               !masked();
    });
    shown.detail = [chosen] {
        return "the icon type " + std::to_string(sys().useingHeadIcon()) + ", chosen " +
               std::to_string(*chosen);
    };
    add(std::move(shown));
}

void TourEnding::settingsLeave() {
    for (RoadStep& step : leaveAndReturn(kit_)) add(std::move(step));
}

// Static, with a list of its own, because the tour also plays these steps right after loading the
// rich profile, to have the hub opened anew.
std::vector<RoadStep> TourEnding::leaveAndReturn(RoadKit& kit) {
    std::vector<RoadStep> steps;
    steps.push_back(kit.tapWhen(
        "GameMenu: the settings button on the operable world", [&kit] { return kit.worldOperable(); },
        [] { return hub()->btnMenuSettingObj.get(); }));
    steps.push_back(kit.tapWhen(
        "MenuSetting: the dialog open, Leave",
        [] { return settings() && settings()->state() == MenuSetting::STATE_SHOWING; },
        [] { return settings()->btnLeaveObj.get(); }));
    auto home = [&kit] { return kit.engine.findFirst<GameHome>(); };
    RoadStep prompt = kit.tapWhen(
        "GameHome: the title at its prompt after the leave",
        [&kit, home] {
            return kit.sceneSettled(CONST::SCENE_HOME) && home() && home()->state() == GameHome::STATE_NONE;
        },
        [home]() -> const eng::Object* { return home()->startObj.get(); });
    // A tap skips the title's fades.
    prompt.each = [&kit, home, frames = 0]() mutable {
        // The state is tested before the counter moves, so only fade-in frames count: taps fall on
        // the 30th, 60th and so on, and none reaches the prompt from here.
        if (home() && home()->state() == GameHome::STATE_FADE_IN && ++frames % 30 == 0)
            kit.pointer.tap(eng::Vec2(360, 640));
    };
    steps.push_back(std::move(prompt));
    steps.push_back(kit.hubLoaded());
    steps.push_back(RoadKit::waitFor("MenuWorld: the world operable on the hub again",
                                     [&kit] { return kit.worldOperable(); }));
    steps.push_back(kit.checkpoint(RoadKit::kHeader));
    return steps;
}

// The back key on the world: the exit popup, Yes, and the game asks the platform to quit.
void TourEnding::exitGame() {
    RoadKit& kit = kit_;
    RoadStep back = RoadKit::waitFor("MenuWorld: the back key on the operable world",
                                     [&kit] { return kit.worldOperable(); });
    back.then = [&kit] { kit.pointer.pressEscape(); };
    add(std::move(back));
    RoadStep exit = OpenPopup::answer(
        kit, "MenuPopup: the exit popup TEXT_EXIT_GAME, Yes",
        [] { return sys().getText(CONST::TEXT_EXIT_GAME); }, 2, 0);
    add(RoadKit::withHubPicture(std::move(exit), "exit", "The back key's exit popup on the world",
                                popupWidgets));
    // Has to remain the last step, as the game is asked to quit here and no later step could count
    // on the world.
    add(RoadKit::waitFor("the game's quit request after Yes",
                         [&kit] { return kit.engine.platform().quitRequested(); }));
}

} // namespace quiz
