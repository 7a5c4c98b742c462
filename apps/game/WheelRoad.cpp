// The road "wheel": a player's start up to the hub, the entertainment menu's lucky wheel, a spin (its
// confirmation answered OK), a tap that lets the disc slow down, and the result panel. The picture there
// holds the panel's texts and icon and the icon and value of the slot under the pointer (the highest).
#include "apps/game/EntertainmentSteps.h"
#include "apps/game/Roads.h"
#include "core/MenuPopup.h"
#include "engine/ui/Label.h"
#include "menus/MenuEntertainment.h"

namespace quiz {

namespace {

constexpr int kSlots = 8;
// The popup's opening, at 60 Hz.
constexpr int kPopupFrames = 40;
// The result panel's fade, in game time: the panel shows for under three seconds, so a wait counted in
// frames would outlast it in a slow window.
constexpr double kPanelFadeSeconds = 0.8;

MenuEntertainment& menu() { return *EntertainmentSteps::menu(); }

const eng::Object* shownOf(std::initializer_list<const eng::Object*> icons) {
    for (const eng::Object* o : icons)
        if (RoadKit::shown(o)) return o;
    return nullptr;
}

// The slot the pointer stands over: its value label is the highest on screen.
size_t slotUnderPointer() {
    const MenuEntertainment& m = menu();
    size_t highest = 0;
    for (size_t k = 1; k < m.rouletteValueLabel.size(); ++k)
        if (m.rouletteValueLabel[k]->transform().position().y >
            m.rouletteValueLabel[highest]->transform().position().y)
            highest = k;
    return highest;
}

std::vector<const ui::Widget*> resultWidgets() {
    const MenuEntertainment& m = menu();
    const size_t slot = slotUnderPointer();
    return {m.rouletteCongratulationLabel.get(), m.rouletteGetValueLabel.get(),
            RoadKit::widgetOf(shownOf(
                {m.rouletteGetIconDiamond.get(), m.rouletteGetIconCoin.get(), m.rouletteGetIconHeart.get()})),
            RoadKit::widgetOf(shownOf({m.rouletteIconDiamond[slot].get(), m.rouletteIconCoin[slot].get(),
                                       m.rouletteIconHeart[slot].get()})),
            m.rouletteValueLabel[slot].get()};
}

// Waits `frames` frames once `until` holds, then taps the target.
RoadStep tapAfter(RoadKit& kit, std::string name, int frames, std::function<bool()> until,
                  std::function<const eng::Object*()> target) {
    auto held = std::make_shared<int>(0);
    return kit.tapWhen(
        std::move(name),
        [until = std::move(until), held, frames] {
            *held = until() ? *held + 1 : 0;
            return *held > frames;
        },
        std::move(target));
}

// The result panel has shown for its fade's length of game time.
std::function<bool()> resultFadedIn(eng::Engine& engine) {
    return [&engine, since = -1.0]() mutable {
        const double now = engine.clock().realtimeSinceStartup;
        if (!RoadKit::shown(menu().rouletteGetObj.get()))
            since = -1;
        else if (since < 0)
            since = now;
        return since >= 0 && now - since >= kPanelFadeSeconds;
    };
}

const eng::Object* popupOk() {
    const MenuPopup* p = MenuPopup::Current();
    if (!p) return nullptr;
    return shownOf({p->btnOKObjM.get(), p->btnYesObjM.get()});
}

std::vector<RoadStep> wheelRoad(RoadKit& kit) {
    std::vector<RoadStep> road;
    for (RoadStep& step : EntertainmentSteps::toPage(
             kit, "the lucky wheel", [](const MenuEntertainment& m) { return m.rouletteItemObj.get(); }))
        road.push_back(std::move(step));
    road.push_back(kit.tapWhen(
        "MenuEntertainment: the wheel page, its start button",
        [] {
            return menu().state() == MenuEntertainment::STATE_ROULETTE &&
                   menu().rouletteValueLabel.size() == kSlots;
        },
        [] { return menu().btnRouletteStartObj.get(); }));
    road.push_back(tapAfter(
        kit, "MenuPopup: the spin's cost confirmed", kPopupFrames,
        [] { return MenuPopup::Current() && MenuPopup::Current()->isOpening() && popupOk(); }, popupOk));
    road.push_back(tapAfter(
        kit, "MenuEntertainment: the disc turning, a tap to stop it", kPopupFrames,
        [] { return menu().state() == MenuEntertainment::STATE_ROULETTE_ROTATING; },
        [] { return menu().btnClickDetectObj.get(); }));
    RoadStep result = RoadKit::waitFor("MenuEntertainment: the result panel shown, its fade done",
                                       resultFadedIn(kit.engine));
    result.detail = [] { return "the menu in state " + std::to_string(menu().state()); };
    road.push_back(RoadKit::withHubPicture(std::move(result), "wheel",
                                           "The lucky wheel's result after a spin", resultWidgets));
    return road;
}

const Roads::HubEntry wheelEntry("wheel", wheelRoad);

} // namespace

} // namespace quiz
