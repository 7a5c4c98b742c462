// The roads through the entertainment menu's pages that the mail and wheel roads leave: "entertainment"
// (its main page), "sign-in" (today signed, then an earlier day re-signed for coins), "gift" (the gift
// box opened) and "pool" (the magic pool's deal and its fountain). Each goes from the world to its
// page; the account must be past the page's level (the gift box and the pool open with the level).
#include "apps/game/EntertainmentSteps.h"
#include "apps/game/OpenPopup.h"
#include "apps/game/Roads.h"
#include "core/CONST.h"
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "menus/MenuEntertainment.h"

namespace quiz {

namespace {

using Widgets = RoadKit::Widgets;
using S = MenuEntertainment;

MenuEntertainment& menu() { return *EntertainmentSteps::menu(); }
GameSystem& sys() { return *GameSystem::Sys(); }
std::function<std::string()> text(const char* key) {
    return [key] { return sys().getText(key); };
}

bool labelShown(const eng::Ref<ui::Label>& label) { return label && RoadKit::shown(&label->object()); }

bool at(int state) { return EntertainmentSteps::menu() && menu().state() == state; }

// The main page: its five buttons' names and the counts shown on them.
std::vector<RoadStep> mainPage(RoadKit& kit) {
    std::vector<RoadStep> road{EntertainmentSteps::openMenu(kit)};
    RoadStep page = RoadKit::waitFor("MenuEntertainment: the main page", EntertainmentSteps::onMainPage);
    road.push_back(
        RoadKit::withHubPicture(std::move(page), "entertainment", "The entertainment menu's main page", [] {
            const S& m = menu();
            Widgets out{m.titleLabel.get(),
                        m.mailItemNameLabel.get(),
                        m.presentItemNameLabel.get(),
                        m.rouletteItemNameLabel.get(),
                        m.magicPoolItemNameLabel.get(),
                        m.signItemNameLabel.get()};
            for (const eng::Ref<ui::Label>* count :
                 {&m.mailCountLabel, &m.presentCountLabel, &m.signCountLabel})
                if (*count && RoadKit::shown(&(*count)->object())) out.push_back(count->get());
            return out;
        }));
    return road;
}

const eng::Object* day(const std::vector<eng::Ref<eng::Object>>& marks, int index) {
    return index >= 0 && index < static_cast<int>(marks.size()) ? marks[static_cast<size_t>(index)].get()
                                                                : nullptr;
}

// The earliest day of this week left unsigned before today, or -1.
int missedDay() {
    for (int d = 0; d < sys().gameTodayIndex; ++d)
        if (!sys().gameWeekSigned[static_cast<size_t>(d)]) return d;
    return -1;
}

// The server's clock moved on a day when today is the week's first (no earlier day to re-sign).
RoadStep pastTheWeeksFirstDay(RoadKit& kit) {
    return RoadKit::once("server: the clock past the week's first day", [&kit] {
        const eng::Json clock = kit.askServer("/_fixture/clock");
        const eng::Json* now = clock.find("now");
        if (!now) return std::string("the test control /_fixture/clock failed");
        constexpr long long kDay = 86400;
        // 1970-01-01 was a Thursday: a Monday is 4 days on from a multiple of a week.
        if (((now->asLong() / kDay) + 3) % 7 != 0) return std::string();
        eng::Json advance = eng::Json::object();
        advance.set("advance", static_cast<double>(kDay));
        return kit.askServer("/_fixture/clock", advance).isNull() ? "the clock could not be advanced"
                                                                  : std::string();
    });
}

// The sign-in page: today's mark tapped and its reward popup answered, then the earliest missed day
// re-signed (its cost confirmed, its reward answered); the page with both days signed.
std::vector<RoadStep> signIn(RoadKit& kit) {
    std::vector<RoadStep> road{pastTheWeeksFirstDay(kit)};
    for (RoadStep& step :
         EntertainmentSteps::toPage(kit, "the sign-in", [](const S& m) { return m.signItemObj.get(); }))
        road.push_back(std::move(step));
    road.push_back(kit.tapWhen(
        "MenuEntertainment: the sign-in page, today's mark",
        [] { return at(S::STATE_SIGN) && !sys().gameWeekSigned[static_cast<size_t>(sys().gameTodayIndex)]; },
        [] { return day(menu().signButtonObjs, sys().gameTodayIndex); }));
    road.push_back(
        OpenPopup::answer(kit, "MenuPopup: today's reward, OK", text(CONST::TEXT_SIGN_REWARD), 1, 0));
    road.push_back(kit.tapWhen(
        "MenuEntertainment: today signed, the earliest missed day",
        [] {
            return at(S::STATE_SIGN) && sys().gameWeekSigned[static_cast<size_t>(sys().gameTodayIndex)] &&
                   missedDay() >= 0;
        },
        [] { return day(menu().signButtonObjs, missedDay()); }));
    road.back().detail = [] {
        return "today is day " + std::to_string(sys().gameTodayIndex + 1) + " with " +
               std::to_string(sys().gameResignCount) + " re-signs left";
    };
    auto resigned = std::make_shared<int>(-1);
    RoadStep cost = OpenPopup::answer(kit, "MenuPopup: the re-sign's cost, Yes",
                                      text(CONST::TEXT_SIGN_RESIGN_WARNING), 2, 0);
    cost.then = [resigned, tap = cost.then] {
        *resigned = missedDay();
        tap();
    };
    road.push_back(std::move(cost));
    road.push_back(OpenPopup::answer(kit, "MenuPopup: the re-signed day's reward, OK",
                                     text(CONST::TEXT_SIGN_REWARD), 1, 0));
    RoadStep page = RoadKit::waitFor(
        "MenuEntertainment: the sign-in page with today and the missed day signed", [resigned] {
            return at(S::STATE_SIGN) && *resigned >= 0 &&
                   sys().gameWeekSigned[static_cast<size_t>(*resigned)] && !OpenPopup::find();
        });
    road.push_back(RoadKit::withHubPicture(
        std::move(page), "sign-in", "The sign-in page: today signed, an earlier day re-signed", [resigned] {
            const S& m = menu();
            Widgets out{m.titleLabel.get(), m.signInfoLabel.get()};
            for (const int d : {*resigned, sys().gameTodayIndex})
                out.push_back(RoadKit::widgetOf(day(m.signAlreadyObjs, d)));
            return out;
        }));
    road.push_back(kit.checkpoint(RoadKit::kHeader));
    return road;
}

const eng::Object* shownIcon(std::initializer_list<const eng::Object*> icons) {
    for (const eng::Object* icon : icons)
        if (RoadKit::shown(icon)) return icon;
    return nullptr;
}

// The gift box: its page once it may be opened, a tap, and the opened gift with what it held.
std::vector<RoadStep> gift(RoadKit& kit) {
    std::vector<RoadStep> road =
        EntertainmentSteps::toPage(kit, "the gift box", [](const S& m) { return m.presentItemObj.get(); });
    road.push_back(kit.tapWhen(
        "MenuEntertainment: the gift box ready to open",
        [] { return at(S::STATE_PRESENT) && labelShown(menu().presentClickLabel); },
        [] { return menu().btnClickDetectObj.get(); }));
    RoadStep opened = RoadKit::waitFor("MenuEntertainment: the gift opened", [] {
        return RoadKit::shown(menu().presentOpenObj.get()) && labelShown(menu().presentValueLabel);
    });
    road.push_back(RoadKit::withHubPicture(std::move(opened), "gift", "The gift box opened", [] {
        const S& m = menu();
        return Widgets{m.presentNameLabel.get(), m.presentValueLabel.get(),
                       RoadKit::widgetOf(shownIcon({m.presentDiamondIconObj.get(), m.presentCoinIconObj.get(),
                                                    m.presentHeartIconObj.get()}))};
    }));
    road.push_back(RoadKit::waitFor("MenuEntertainment: the gift box closed again",
                                    [] { return at(S::STATE_PRESENT); }));
    road.push_back(kit.checkpoint(RoadKit::kHeader));
    return road;
}

bool fountainPlaying() {
    const eng::ParticleSystem* fountain = menu().magicPoolFountainParticle.get();
    return fountain && RoadKit::shown(&fountain->object()) && fountain->isPlaying();
}

// The magic pool: a tap, its deal confirmed, the fountain with the diamonds it gives.
std::vector<RoadStep> pool(RoadKit& kit) {
    std::vector<RoadStep> road = EntertainmentSteps::toPage(
        kit, "the magic pool", [](const S& m) { return m.magicPoolItemObj.get(); });
    road.push_back(kit.tapWhen(
        "MenuEntertainment: the magic pool's page", [] { return at(S::STATE_MAGIC_POOL); },
        [] { return menu().btnClickDetectObj.get(); }));
    road.push_back(OpenPopup::answer(
        kit, "MenuPopup: the pool's deal, Yes",
        [] {
            return Networking::replaced(sys().getText(CONST::TEXT_POOL_INFO),
                                        std::to_string(sys().gameMagicPoolCost));
        },
        2, 0));
    RoadStep fountain = RoadKit::waitFor("MenuEntertainment: the fountain playing", [] {
        return fountainPlaying() && labelShown(menu().magicPoolValueLabel);
    });
    road.push_back(RoadKit::withHubPicture(std::move(fountain), "pool", "The magic pool's fountain", [] {
        const S& m = menu();
        return Widgets{m.magicPoolCongratulationLabel.get(), m.magicPoolValueLabel.get()};
    }));
    road.push_back(RoadKit::waitFor("MenuEntertainment: the pool's page again",
                                    [] { return at(S::STATE_MAGIC_POOL) && !fountainPlaying(); }));
    road.push_back(kit.checkpoint(RoadKit::kHeader));
    return road;
}

const Roads::HubEntry entertainmentEntry("entertainment", mainPage);
const Roads::HubEntry signInEntry("sign-in", signIn);
const Roads::HubEntry giftEntry("gift", gift);
const Roads::HubEntry poolEntry("pool", pool);

} // namespace

} // namespace quiz
