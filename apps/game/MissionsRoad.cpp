// The roads "missions" and "missions-daily": from a fresh install to the mission menu opened from the
// hub's bar, ending on the achievements page, or the daily missions' page, at rest with its rows.
#include "apps/game/Roads.h"
#include "engine/desktop/UiDrawer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "menus/GameMenu.h"
#include "menus/MenuMission.h"
#include "menus/MenuWorld.h"
#include "menus/StructProgressItem.h"

namespace quiz {

namespace {

MenuMission* missions(const RoadKit& kit) { return kit.engine.findFirst<MenuMission>(); }

std::vector<StructProgressItem*> shownRows(const eng::Ref<WidgetScrollView>& list) {
    std::vector<StructProgressItem*> rows;
    if (!list) return rows;
    for (WidgetScrollView::ScrollItem* item : list->getVisualItems())
        if (auto* row = dynamic_cast<StructProgressItem*>(item); row && RoadKit::shown(&row->object()))
            rows.push_back(row);
    return rows;
}

// The labels of a row that are shown and hold text.
std::vector<const ui::Label*> rowLabels(const StructProgressItem& row) {
    std::vector<const ui::Label*> out;
    for (const eng::Ref<ui::Label>* label : {&row.nameLabel, &row.titleZHTWLabel, &row.titleENUSLabel,
                                             &row.progressLabel, &row.amount01Label, &row.amount02Label})
        if (*label && RoadKit::shown(&(*label)->object()) && !(*label)->text().empty())
            out.push_back(label->get());
    return out;
}

// Whether every label of the row lies inside the list's clip: a row shown whole.
bool whole(const StructProgressItem& row) {
    for (const ui::Label* label : rowLabels(row)) {
        const ui::UICamera* eye = ui::UICamera::forObject(label->object());
        if (!eye || !eye->camera()) return false;
        const eng::Rect clip = eng::UiDrawer::clipFor(*label, *eye->camera());
        for (const eng::Vec3 corner : label->worldCorners())
            if (!clip.contains(eng::Vec2(eye->camera()->worldToScreenPoint(corner)))) return false;
    }
    return true;
}

// From the world to the mission menu's main page, then its button to a page, and that page with its
// rows at rest, pictured with the title and every whole row's labels.
std::vector<RoadStep> missionPage(RoadKit& kit, const std::string& page,
                                  eng::Ref<eng::Object> MenuMission::*button, int state,
                                  eng::Ref<WidgetScrollView> MenuMission::*list, std::string id,
                                  std::string caption) {
    std::vector<RoadStep> road;
    road.push_back(kit.tapWhen(
        "GameMenu: the mission button on the world",
        [&kit] {
            const GameMenu* hub = GameMenu::Instance();
            const MenuWorld* world = kit.engine.findFirst<MenuWorld>();
            return world && world->state() == MenuWorld::WORLD_MAIN && hub->Current() == world &&
                   !hub->isLocked();
        },
        [] { return GameMenu::Instance()->btnMenuMissionObj.get(); }));
    road.push_back(kit.tapWhen(
        "MenuMission: the main page, " + page + " chosen",
        [&kit] { return missions(kit) && missions(kit)->state() == MenuMission::STATE_MAIN; },
        [&kit, button]() -> const eng::Object* { return (missions(kit)->*button).get(); }));
    RoadStep shown = RoadKit::waitFor(
        "MenuMission: the " + page + " page with its rows at rest",
        [&kit, state, rest = RoadKit::atRest([&kit, list] {
                          std::vector<const eng::Object*> rows;
                          for (const StructProgressItem* row : shownRows(missions(kit)->*list))
                              rows.push_back(&row->object());
                          return rows;
                      })] { return missions(kit)->state() == state && rest(); });
    road.push_back(RoadKit::withHubPicture(std::move(shown), std::move(id), std::move(caption), [&kit, list] {
        const MenuMission& menu = *missions(kit);
        RoadKit::Widgets out{menu.titleLabel.get()};
        for (const StructProgressItem* row : shownRows(menu.*list))
            if (whole(*row))
                for (const ui::Label* label : rowLabels(*row)) out.push_back(label);
        return out;
    }));
    return road;
}

std::vector<RoadStep> missionsRoad(RoadKit& kit) {
    return missionPage(kit, "achievements", &MenuMission::achieveItemObj, MenuMission::STATE_ACHIEVE,
                       &MenuMission::achieveScrollView, "missions-achievements", "The achievements page");
}

std::vector<RoadStep> dailyMissions(RoadKit& kit) {
    return missionPage(kit, "daily missions", &MenuMission::dailyItemObj, MenuMission::STATE_MISSION,
                       &MenuMission::dailyScrollView, "missions-daily", "The daily missions page");
}

const Roads::HubEntry missionsEntry("missions", missionsRoad);
const Roads::HubEntry dailyMissionsEntry("missions-daily", dailyMissions);

} // namespace

} // namespace quiz
